// Reading the settings dialog's answer, line by line.
#include "settings_answer.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "app/settings_table.h"

namespace tovk::web {
namespace {

// The next word of `rest`, which loses it and the blank after it.
std::string_view NextWord(std::string_view& rest) {
  // Splits at the first blank: for "1 50 x" it returns "1" and leaves "50 x". With no blank, the
  // whole of `rest` is the word and `rest` becomes empty. Two blanks in a row give an empty word,
  // which the number readers reject.
  const std::size_t end = rest.find(' ');
  const std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return word;
}

// The whole word must be a base-10 number, checked by comparing `end` with the word's end. The
// range is inclusive. An empty word, "12a" or "+5" gives nothing; "-5" passes only where `lowest`
// allows it.
std::optional<long long> NumberIn(std::string_view word, long long lowest, long long highest) {
  long long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

// Only "0" and "1" are accepted, giving false and true.
std::optional<bool> Switch(std::string_view word) {
  const auto value = NumberIn(word, 0, 1);
  if (!value) return std::nullopt;
  return *value == 1;
}

// A check box or a pair of items of the page's dialog, by its word in the
// settings table: "autodetect 1", "power 1000", "sectionposition R". The
// page has no Debug box; its Sound page answers with "sound" lines.
std::optional<SettingsChange> OptionChange(std::string_view key, std::string_view value) {
  // Rows that are hidden or on the Sound page are refused here, since sound settings arrive only
  // as a whole "sound" line.
  const SettingRow* row = SettingRowOfWord(key);
  if (row == nullptr || !row->shown || row->page == SettingsPage::Sound) return std::nullopt;
  SettingsChange change;
  // Callers is handled before the kind test, as a number within the row's own minimum and maximum.
  if (row->setting == Setting::Callers) {
    const auto callers = NumberIn(value, row->minimum, row->maximum);
    if (!callers) return std::nullopt;
    change.callers = static_cast<int>(*callers);
    return change;
  }
  if (row->kind == SettingKind::Choice) {
    const int choice = ChoiceOf(*row, value);
    // The page sends the value as the table gives it.
    if (choice < 0 || value != row->choices[choice].value) return std::nullopt;
    if (row->setting == Setting::Difficulty) change.difficulty = static_cast<Difficulty>(choice);
    // Choice index 0 becomes Low100 and any other index becomes High1000.
    if (row->setting == Setting::Power)
      change.power = choice == 0 ? Power::Low100 : Power::High1000;
    // Choice index 1 means the map is on the right.
    if (row->setting == Setting::SectionPosition) change.sectionMapRight = choice == 1;
    return change;
  }
  // The value is read before the kind test. So a Check row needs exactly 0 or 1, and a check
  // setting not listed below reaches `default` and changes nothing.
  const std::optional<bool> on = Switch(value);
  if (row->kind != SettingKind::Check || !on) return std::nullopt;
  switch (row->setting) {
    case Setting::AutoDetect:
      change.autoDetect = on;
      break;
    case Setting::AutoClear:
      change.autoClear = on;
      break;
    case Setting::Assist:
      change.assist = on;
      break;
    case Setting::SilentMode:
      change.silentMode = on;
      break;
    case Setting::AutoSave:
      change.autoSave = on;
      break;
    case Setting::AskOnePart:
      change.askOnePart = on;
      break;
    default:
      return std::nullopt;
  }
  return change;
}

// The Sound page as it stands: "sound ON VOLUME NOISE FILTER RATE
// COPYBYEAR MONITOR", the filter by its value in the settings table.
std::optional<SettingsChange> SoundChange(std::string_view rest) {
  // All seven words must read correctly and the filter must match the Filter row's own value, or
  // the whole line changes nothing.
  SoundOptions sound;
  const auto on = Switch(NextWord(rest));
  const auto volume = NumberIn(NextWord(rest), 0, 100);
  const auto noise = NumberIn(NextWord(rest), 0, 100);
  const std::string_view filter = NextWord(rest);
  const auto rate = NumberIn(NextWord(rest), 50, 200);
  const auto copyByEar = Switch(NextWord(rest));
  // The monitor switch takes the whole remainder, so any word after it makes the line fail.
  const auto monitor = Switch(rest);
  const SettingRow* filters = SettingRowOfWord("Filter");
  if (!on || !volume || !noise || !rate || !copyByEar || !monitor || filters == nullptr)
    return std::nullopt;
  const int choice = ChoiceOf(*filters, filter);
  if (choice < 0 || filter != filters->choices[choice].value) return std::nullopt;
  sound.on = *on;
  sound.volume = static_cast<int>(*volume);
  sound.noise = static_cast<int>(*noise);
  sound.filter = std::string(filter);
  sound.speechRate = static_cast<int>(*rate);
  sound.copyByEar = *copyByEar;
  sound.monitor = *monitor;
  SettingsChange change;
  change.sound = sound;
  return change;
}

// The name is everything after the six numbers, so it may contain blanks; it must not be empty. A
// height of zero is refused. "font 0 -12 1 0 0 0 Courier New" gives window 0, height -12, bold,
// and the name "Courier New". Starting from the window's current font keeps its colour.
std::optional<SettingsChange> FontChange(std::string_view rest, const WindowLook& look) {
  const auto textWindow = NumberIn(NextWord(rest), 0, kTextWindowCount - 1);
  const auto height = NumberIn(NextWord(rest), -200, 200);
  std::optional<bool> styles[4];
  for (auto& style : styles) style = Switch(NextWord(rest));
  if (!textWindow || !height || *height == 0 || rest.empty()) return std::nullopt;
  for (const auto& style : styles) {
    if (!style) return std::nullopt;
  }
  const auto window = static_cast<TextWindow>(*textWindow);
  FontLook font = FontOf(look, window);
  font.name = std::string(rest);
  font.height = static_cast<int>(*height);
  font.bold = *styles[0];
  font.italic = *styles[1];
  font.underline = *styles[2];
  font.strikeOut = *styles[3];
  SettingsChange change;
  change.font = {window, font};
  return change;
}

std::optional<SettingsChange> LineChange(std::string_view line, const WindowLook& look) {
  std::string_view rest = line;
  const std::string_view key = NextWord(rest);
  SettingsChange change;
  if (key == "colour") {
    const auto item = NumberIn(NextWord(rest), 0, kColourItemCount - 1);
    // The value is read in decimal, so red 0xFF0000 arrives as "colour ITEM 16711680".
    const auto value = NumberIn(rest, 0, 0xFFFFFF);
    if (!item || !value) return std::nullopt;
    change.colour = {static_cast<ColourItem>(*item),
                     Colour::FromHex(static_cast<std::uint32_t>(*value))};
    return change;
  }
  if (key == "font") return FontChange(rest, look);
  if (key == "sound") return SoundChange(rest);
  if (key == "station") {
    // Splits at the first tab only. The call may be empty, and the check keeps any later tabs.
    const std::size_t tab = rest.find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    change.ownStation =
        OwnStationChange{std::string(rest.substr(0, tab)), std::string(rest.substr(tab + 1))};
    return change;
  }
  if (key == "timeout") {
    // Hours run from 0 to 60 and minutes from 0 to 59, both inclusive.
    const auto hours = NumberIn(NextWord(rest), 0, 60);
    const auto minutes = NumberIn(rest, 0, 59);
    if (!hours || !minutes) return std::nullopt;
    change.timeout = TimeoutLength{static_cast<int>(*hours), static_cast<int>(*minutes)};
    return change;
  }
  // Any other word is looked up in the settings table.
  return OptionChange(key, rest);
}

}  // namespace

// Splits on '\n', so a final newline adds no empty line. The changes keep the order of the lines,
// and an unreadable line is skipped without stopping the rest.
SettingsAnswer ReadSettingsAnswer(std::string_view text, const WindowLook& look) {
  SettingsAnswer answer;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Matched as the whole line, before any word parsing.
    if (line == "choose-saved-game") {
      answer.chooseSavedGameFile = true;
      continue;
    }
    if (auto change = LineChange(line, look)) answer.changes.push_back(std::move(*change));
  }
  return answer;
}

}  // namespace tovk::web
