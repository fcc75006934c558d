// The status bar's table: every front-end finds a panel at its own place.
#include "app/status_panels.h"

#include <gtest/gtest.h>

#include <string>

namespace tovk {
namespace {

TEST(StatusPanelsTest, eachRowSitsAtItsPanelsPlaceAndACaptionIsReadByItsText) {
  for (int i = 0; i < kStatusPanelCount; ++i) {
    const StatusPanelRow& row = StatusPanelRows()[i];
    EXPECT_EQ(static_cast<int>(row.panel), i);
    EXPECT_GT(row.width, 0);
    // A caption is read by its text, so the two must agree.
    if (row.caption) EXPECT_EQ(std::string(row.text), row.name);
    if (row.count) EXPECT_FALSE(row.caption);
  }
}

}  // namespace
}  // namespace tovk
