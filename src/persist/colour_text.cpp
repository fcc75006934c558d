// The colours as the settings file writes them: numbers laid out 0x00BBGGRR
// (desktop colours 0xFF000000 plus their number), and the colour text of the
// section-map colours, an identifier or "$" and eight hexadecimal digits.
#include <array>
#include <cstdint>
#include <cstdio>

#include "persist/file_text.h"
#include "persist/settings_file.h"
#include "world/text.h"

namespace tovk {
namespace {

// A desktop colour's number in the file.
constexpr std::int32_t DesktopNumber(int number) {
  // The top byte becomes FF and the number sits in the low bits: DesktopNumber(8) gives
  // 0xFF000008, a negative value as int32.
  return static_cast<std::int32_t>(0xFF000000u | static_cast<std::uint32_t>(number));
}

struct NamedColour {
  const char* name;
  std::int32_t number;
};

// Searched in order by both directions: ColourToText takes the first entry whose number matches,
// and TextToColour takes the first name that matches.
constexpr std::array<NamedColour, 45> kNamedColours{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clScrollBar", DesktopNumber(0)},
    {"clBackground", DesktopNumber(1)},
    {"clActiveCaption", DesktopNumber(2)},
    {"clInactiveCaption", DesktopNumber(3)},
    {"clMenu", DesktopNumber(4)},
    {"clWindow", DesktopNumber(5)},
    {"clWindowFrame", DesktopNumber(6)},
    {"clMenuText", DesktopNumber(7)},
    {"clWindowText", DesktopNumber(8)},
    {"clCaptionText", DesktopNumber(9)},
    {"clActiveBorder", DesktopNumber(10)},
    {"clInactiveBorder", DesktopNumber(11)},
    {"clAppWorkSpace", DesktopNumber(12)},
    {"clHighlight", DesktopNumber(13)},
    {"clHighlightText", DesktopNumber(14)},
    {"clBtnFace", DesktopNumber(15)},
    {"clBtnShadow", DesktopNumber(16)},
    {"clGrayText", DesktopNumber(17)},
    {"clBtnText", DesktopNumber(18)},
    {"clInactiveCaptionText", DesktopNumber(19)},
    {"clBtnHighlight", DesktopNumber(20)},
    {"cl3DDkShadow", DesktopNumber(21)},
    {"cl3DLight", DesktopNumber(22)},
    {"clInfoText", DesktopNumber(23)},
    {"clInfoBk", DesktopNumber(24)},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    // Only A to Z are lowered, by adding 32. Bytes from 0x80 up are compared unchanged.
    const auto lx = (x >= 'A' && x <= 'Z') ? x + 32 : x;
    const auto ly = (y >= 'A' && y <= 'Z') ? y + 32 : y;
    if (lx != ly) return false;
  }
  return true;
}

}  // namespace

std::int32_t ColourToNumber(Colour colour) {
  if (colour.desktop >= 0) return DesktopNumber(colour.desktop);
  // Blue goes to bits 16-23, green to bits 8-15 and red to bits 0-7. Red 0x12, green 0x34 and blue
  // 0x56 give 0x00563412.
  return static_cast<std::int32_t>((std::uint32_t{colour.blue} << 16) |
                                   (std::uint32_t{colour.green} << 8) | colour.red);
}

Colour NumberToColour(std::int32_t number) {
  const auto value = static_cast<std::uint32_t>(number);
  // Any number with a top byte of FF is read as a desktop colour, and only its low byte is kept,
  // so 0xFF000108 reads as desktop 8. Any other top byte is dropped for an RGB colour.
  if ((value & 0xFF000000u) == 0xFF000000u) return DesktopColour(static_cast<int>(value & 0xFFu));
  return Colour::Rgb(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                     static_cast<int>((value >> 16) & 0xFFu));
}

std::string ColourToText(Colour colour) {
  const std::int32_t number = ColourToNumber(colour);
  for (const auto& named : kNamedColours) {
    if (named.number == number) return named.name;
  }
  // A colour without a name is written as "$" and eight upper-case hexadecimal digits. The RGB
  // example above gives "$00563412", and desktop colour 30 gives "$FF00001E".
  char text[16];
  std::snprintf(text, sizeof text, "$%08X",
                static_cast<unsigned>(static_cast<std::uint32_t>(number)));
  return text;
}

std::optional<Colour> TextToColour(std::string_view text) {
  // Blanks and tabs are trimmed and names match in any case. Anything else goes to ParseInt32,
  // which takes decimal, "$" or "0x" hexadecimal, so both "clWindowText" and "$FF000008" give
  // desktop colour 8.
  const std::string_view trimmed = Trim(text, kBlanksAndTabs);
  for (const auto& named : kNamedColours) {
    if (SameIgnoringCase(trimmed, named.name)) return NumberToColour(named.number);
  }
  const auto number = ParseInt32(trimmed);
  if (!number) return std::nullopt;
  return NumberToColour(*number);
}

}  // namespace tovk
