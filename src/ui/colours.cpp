// Conversions between the game's colours and fonts and Qt's.
#include "ui/colours.h"

#include <cmath>

namespace tovk::ui {

QColor ToQColor(Colour colour) {
  return QColor(colour.red, colour.green, colour.blue);
}

Colour FromQColor(const QColor& colour) {
  return Colour::Rgb(colour.red(), colour.green(), colour.blue());
}

QFont ToQFont(const FontLook& look) {
  QFont font(QString::fromStdString(look.name));
  font.setStyleHint(QFont::TypeWriter);
  // A positive height counts the internal leading as well; about a fifth.
  const int pixels = look.height < 0 ? -look.height : std::max(1, look.height * 4 / 5);
  font.setPixelSize(std::max(1, pixels));
  font.setBold(look.bold);
  font.setItalic(look.italic);
  font.setUnderline(look.underline);
  font.setStrikeOut(look.strikeOut);
  return font;
}

FontLook ToFontLook(const QFont& font, Colour colour) {
  FontLook look;
  look.name = font.family().toStdString();
  look.colour = colour;
  int pixels = font.pixelSize();
  if (pixels <= 0) pixels = static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0));
  look.height = -pixels;
  look.bold = font.bold();
  look.italic = font.italic();
  look.underline = font.underline();
  look.strikeOut = font.strikeOut();
  return look;
}

}  // namespace tovk::ui
