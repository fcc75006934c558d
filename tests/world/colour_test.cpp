// The desktop colours as the window draws them, and colours as 0xRRGGBB.
#include "world/colour.h"

#include <gtest/gtest.h>

namespace tovk {
namespace {

TEST(ColourTest, desktopColoursAreDrawnInTheirFixedRgb) {
  const std::pair<int, std::uint32_t> cases[] = {
      {0, 0xEFEFEF},  {1, 0x008080},  {2, 0x308CC6},  {5, 0xFFFFFF},   {6, 0x767676},
      {8, 0x000000},  {10, 0xB4B4B4}, {11, 0xF4F7FC}, {15, 0xEFEFEF},  {16, 0x9F9F9F},
      {17, 0xBEBEBE}, {20, 0xFFFFFF}, {24, 0xFFFFDC}, {200, 0xEFEFEF},
  };
  for (const auto& [number, rgb] : cases) {
    EXPECT_EQ(DesktopColour(number).Hex(), rgb) << number;
    EXPECT_EQ(DesktopColour(number).desktop, number);
  }
  EXPECT_EQ(Colour::FromHex(0x123456), Colour::Rgb(0x12, 0x34, 0x56));
  EXPECT_NE(kButtonFace, Colour::FromHex(0xEFEFEF));  // the same RGB, kept as the desktop's
}

}  // namespace
}  // namespace tovk
