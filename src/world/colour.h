// The game's colours as red, green and blue, and the desktop colours (the
// window's own parts: button face, window background, text...) each drawn
// in one fixed colour, kept in one table.
#pragma once

#include <array>
#include <cstdint>

namespace tovk {

// A colour of the window, the section map or a text window's font.
struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  // The number of the desktop colour this is (see DesktopColour), or -1.
  // The page draws by the RGB; the window draws a desktop colour as the
  // running desktop does, so a dark theme still recolours the window's own
  // parts; the settings file writes a desktop colour back as one.
  std::int16_t desktop = -1;

  static constexpr Colour Rgb(int red, int green, int blue) {
    return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
            static_cast<std::uint8_t>(blue)};
  }
  // From 0xRRGGBB, as a web page writes #rrggbb.
  static constexpr Colour FromHex(std::uint32_t rrggbb) {
    return Rgb((rrggbb >> 16) & 0xFF, (rrggbb >> 8) & 0xFF, rrggbb & 0xFF);
  }
  // As 0xRRGGBB.
  constexpr std::uint32_t Hex() const {
    return (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue;
  }
  friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

// What each desktop colour is drawn in, by its number: 0 scroll bar,
// 1 desktop, 2 active caption, 3 inactive caption, 4 menu, 5 window
// background, 6 window frame, 7 menu text, 8 window text, 9 caption text,
// 10 active border, 11 inactive border, 12 application workspace,
// 13 highlight, 14 highlighted text, 15 button face, 16 button shadow,
// 17 grey text, 18 button text, 19 inactive caption text, 20 button
// highlight, 21 3-D dark shadow, 22 3-D light, 23 tooltip text, 24 tooltip
// background.
inline constexpr std::array<std::uint32_t, 25> kDesktopColourHex{
    0xEFEFEF, 0x008080, 0x308CC6, 0xEFEFEF, 0xEFEFEF, 0xFFFFFF, 0x767676, 0x000000, 0x000000,
    0xFFFFFF, 0xB4B4B4, 0xF4F7FC, 0xEFEFEF, 0x308CC6, 0xFFFFFF, 0xEFEFEF, 0x9F9F9F, 0xBEBEBE,
    0x000000, 0xEFEFEF, 0xFFFFFF, 0xEFEFEF, 0xEFEFEF, 0x000000, 0xFFFFDC};
// The colour any other desktop number is drawn in: the window's background.
inline constexpr std::uint32_t kOtherDesktopColourHex = 0xEFEFEF;

// The desktop colour numbered `number` (0..255), in the colour it is drawn in.
constexpr Colour DesktopColour(int number) {
  const std::size_t index = static_cast<std::size_t>(number);
  Colour colour = Colour::FromHex(index < kDesktopColourHex.size() ? kDesktopColourHex[index]
                                                                   : kOtherDesktopColourHex);
  colour.desktop = static_cast<std::int16_t>(number);
  return colour;
}

constexpr Colour kButtonFace = DesktopColour(15);
constexpr Colour kWindowBackground = DesktopColour(5);
constexpr Colour kWindowText = DesktopColour(8);
constexpr Colour kActiveBorder = DesktopColour(10);

}  // namespace tovk
