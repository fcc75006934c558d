// The settings table: every front-end finds each setting on a page the
// dialog has, by a name of its own, with a range or choices it can show.
#include "app/settings_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "world/text.h"

namespace tovk {
namespace {

TEST(SettingsTableTest, rowsSitOnTheDialogsPagesWithUniqueNamesAndUsableRanges) {
  std::set<std::string> names;
  std::set<std::string> words;
  std::set<int> colours;
  int page = 0;
  for (const SettingRow& row : SettingRows()) {
    SCOPED_TRACE(row.name);
    // The rows go page by page, in the order of the notebook's tabs.
    EXPECT_GE(static_cast<int>(row.page), page);
    page = static_cast<int>(row.page);
    EXPECT_LT(page, static_cast<int>(SettingsPageCaptions().size()));
    EXPECT_TRUE(names.insert(row.name).second);
    if (row.word != nullptr) {
      EXPECT_TRUE(words.insert(ToLower(row.word)).second);
      EXPECT_EQ(SettingRowOfWord(ToLower(row.word)), &row);
    }
    if (row.kind == SettingKind::Number || row.kind == SettingKind::Level) {
      EXPECT_LT(row.minimum, row.maximum);
      EXPECT_TRUE(row.start == 0 || (row.start >= row.minimum && row.start <= row.maximum));
    }
    if (row.kind == SettingKind::Choice) {
      EXPECT_GE(row.choices.size(), 2u);
    }
    if (row.kind == SettingKind::Colour) {
      EXPECT_TRUE(colours.insert(static_cast<int>(row.colour)).second);
    }
  }
  // One label per colour item; tovk-term's `set` knows eighteen settings.
  EXPECT_EQ(static_cast<int>(colours.size()), kColourItemCount);
  EXPECT_EQ(words.size(), 18u);
  EXPECT_EQ(ChoiceOf(SettingRowOf(Setting::SectionPosition), "r"), 1);
  EXPECT_EQ(ChoiceOf(SettingRowOf(Setting::Filter), "3"), -1);
}

}  // namespace
}  // namespace tovk
