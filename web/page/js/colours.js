// The game's colours and fonts as CSS. A colour comes as 0xRRGGBB.

const hex = (value) => value.toString(16).padStart(6, '0');

export function cssColour(colour) {
  return `#${hex(colour & 0xffffff)}`;
}

// '#rrggbb' as the game's colour.
export function gameColour(css) {
  return parseInt(css.slice(1), 16);
}

// A caption on this background is written in white.
export function isDark(css) {
  const value = parseInt(css.slice(1), 16);
  const parts = [(value >>> 16) & 0xff, (value >>> 8) & 0xff, value & 0xff];
  return (Math.max(...parts) + Math.min(...parts)) / 2 < 110;
}

// A text window's font: a negative height is the characters' height in
// pixels, a positive one counts the leading as well (about a fifth more).
export function applyFont(element, font) {
  const pixels = font.height < 0 ? -font.height : Math.max(1, Math.floor((font.height * 4) / 5));
  element.style.fontFamily = `"${font.name}", "Courier New", "Liberation Mono", monospace`;
  element.style.fontSize = `${pixels}px`;
  element.style.fontWeight = font.bold ? 'bold' : 'normal';
  element.style.fontStyle = font.italic ? 'italic' : 'normal';
  const lines = [font.underline && 'underline', font.strikeOut && 'line-through'].filter(Boolean);
  element.style.textDecoration = lines.length ? lines.join(' ') : 'none';
  element.style.color = cssColour(font.colour);
}
