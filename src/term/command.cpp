// Reading a line of input into a command.
#include "term/command.h"

#include <charconv>

#include <array>
#include <optional>
#include <tuple>
#include <utility>

#include "app/settings_table.h"
#include "app/timed_run.h"
#include "term/term_text.h"
#include "world/text.h"

namespace tovk::term {
namespace {

// The field words the "type" command accepts; ParseType lowers the typed name before comparing, so
// each word here must stay in lower case.
constexpr std::array<std::pair<std::string_view, Field>, 5> kFields{{
    {"number", Field::Number},
    {"prec", Field::Precedence},
    {"call", Field::Call},
    {"check", Field::Check},
    {"section", Field::Section},
}};

// The first word of `text` and the rest after it, without blanks at either end.
std::pair<std::string, std::string> SplitFirstWord(std::string_view text) {
  // Trimmed once up front, so the word can never be empty while the line has text, and the rest
  // loses blanks at its ends but keeps those inside: "set Mycall  w1aw" gives "set" and "Mycall
  // w1aw".
  const std::string trimmed(Trim(text));
  const auto blank = trimmed.find_first_of(" \t");
  // With no blank or tab, the whole text is the word and the rest is empty.
  if (blank == std::string::npos) return {trimmed, ""};
  return {trimmed.substr(0, blank), std::string(Trim(std::string_view(trimmed).substr(blank)))};
}

// The words of `text` in lower case, joined by single blanks.
std::string NormalWords(std::string_view text) {
  std::string result;
  // Splits off one word at a time until the rest is used up; an empty word means nothing is left,
  // since SplitFirstWord only returns one for blank text.
  auto [word, rest] = SplitFirstWord(text);
  while (!word.empty()) {
    if (!result.empty()) result += ' ';
    result += ToLower(word);
    std::tie(word, rest) = SplitFirstWord(rest);
  }
  return result;
}

// A known command with a wrong argument: the reason, then the line as typed.
TermCommand Invalid(TermCommand command, std::string_view reason) {
  // Only the kind and the error change, so whatever the parser had already filled in (a setting, a
  // value) stays on the invalid command.
  command.kind = CommandKind::Invalid;
  command.error = std::string(reason) + ": " + command.text;
  return command;
}

TermCommand ParseBand(TermCommand command, const std::string& band) {
  // The rest must equal a band exactly, so "80m" is refused; the band's text goes to the command
  // as is.
  for (const char* item : {"80", "40", "20", "15", "10"}) {
    if (band != item) continue;
    command.kind = CommandKind::Run;
    command.command = Command::ChooseBand;
    command.input.text = band;
    return command;
  }
  return Invalid(std::move(command), "band must be one of 80 40 20 15 10");
}

TermCommand ParseType(TermCommand command, const std::string& arguments) {
  // The field word is matched without regard to case, but the text after it is passed as typed and
  // may be empty, so "type call" types an empty call.
  auto [name, text] = SplitFirstWord(arguments);
  for (const auto& [fieldName, field] : kFields) {
    if (ToLower(name) != fieldName) continue;
    command.kind = CommandKind::Run;
    command.command = Command::TypeField;
    command.input.field = field;
    command.input.text = text;
    return command;
  }
  return Invalid(std::move(command), "type needs a field (number, prec, call, check, section)");
}

TermCommand ParseClear(TermCommand command, const std::string& window) {
  const std::string which = ToLower(window);
  // The whole rest must be the window word, so "clear in now" is refused.
  if (which != "in" && which != "out") return Invalid(std::move(command), "clear needs in or out");
  command.kind = CommandKind::Run;
  command.command = which == "in" ? Command::ClearIncoming : Command::ClearOutgoing;
  return command;
}

std::optional<bool> OnOff(const std::string& value) {
  const std::string word = ToLower(value);
  if (word == "on") return true;
  if (word == "off") return false;
  return std::nullopt;
}

// "A, B or C": the values a choice takes.
std::string ChoiceValues(const SettingRow& row) {
  std::string text;
  for (std::size_t i = 0; i < row.choices.size(); ++i) {
    // Before each value after the first: " or " before the last one, ", " otherwise, so three
    // choices A, B, C give "A, B or C" and two give "A or B".
    if (i > 0) text += i + 1 == row.choices.size() ? " or " : ", ";
    text += row.choices[i].value;
  }
  return text;
}

// A setting by its word in the settings table, its value checked against the
// row's range or choices.
TermCommand ParseSet(TermCommand command, const std::string& arguments) {
  auto [name, value] = SplitFirstWord(arguments);
  // The kind and the raw value are set before the lookup, so even an invalid set carries them.
  command.kind = CommandKind::Set;
  command.value = value;
  const SettingRow* row = SettingRowOfWord(name);
  if (row == nullptr) {
    return Invalid(std::move(command),
                   "set takes Mycall, Mycheck, power, AutoDetect, AutoClear, Assist, SilentMode, "
                   "AutoSave, Debug, SectionPosition, Filter, Noise, Sound, CopyByEar, Monitor, "
                   "Difficulty, Callers or AskOnePart");
  }
  command.setting = row->setting;
  switch (row->kind) {
    case SettingKind::Check: {
      const auto on = OnOff(value);
      if (!on) return Invalid(std::move(command), name + " must be on or off");
      command.on = *on;
      return command;
    }
    case SettingKind::Choice: {
      // ChoiceOf gives the matching choice's index, or a negative number when none matches.
      const int choice = ChoiceOf(*row, value);
      if (choice < 0) {
        return Invalid(std::move(command),
                       std::string(row->word) + " must be " + ChoiceValues(*row));
      }
      // The value becomes the choice's own spelling; power and on are derived from the same index
      // for every choice row: index 0 means Low100, any other High1000, and on is true only for
      // the value "R".
      command.value = row->choices[choice].value;
      command.power = choice == 0 ? Power::Low100 : Power::High1000;
      command.on = command.value == "R";  // the section panel on the right
      return command;
    }
    case SettingKind::Number:
    case SettingKind::Level: {
      // The number must use up the whole value and lie inside the row's range, ends included:
      // "12x", "" and a number too big for an int are all refused.
      const auto [stop, error] =
          std::from_chars(value.data(), value.data() + value.size(), command.number);
      if (error == std::errc() && stop == value.data() + value.size() && !value.empty() &&
          command.number >= row->minimum && command.number <= row->maximum)
        return command;
      return Invalid(std::move(command), std::string(row->word) + " must be a whole number " +
                                             std::to_string(row->minimum) + ".." +
                                             std::to_string(row->maximum));
    }
    // Text settings are taken without any check.
    case SettingKind::Text:
      // The callsign box writes capitals.
      if (row->setting == Setting::Mycall) command.value = ToUpper(value);
      return command;
    // File and colour settings are returned as set commands with the value unchecked.
    case SettingKind::File:
    case SettingKind::Colour:
      break;
  }
  return command;
}

// "export cabrillo FILE" / "export adif FILE" / "export check FILE": the
// file name as typed.
TermCommand ParseExport(TermCommand command, const std::string& arguments) {
  // The file name is the rest after the format word, so a name with blanks inside it is kept
  // whole.
  auto [format, file] = SplitFirstWord(arguments);
  const std::string which = ToLower(format);
  const std::optional<Command> exported = which == "cabrillo" ? Command::ExportCabrillo
                                          : which == "adif"   ? Command::ExportAdif
                                          : which == "check"  ? Command::ExportCheckReport
                                                              : std::optional<Command>();
  if (!exported || file.empty())
    return Invalid(std::move(command), "export needs cabrillo, adif or check and a file name");
  command.kind = CommandKind::Run;
  command.command = *exported;
  command.input.file = file;
  return command;
}

// Seconds with decimals as milliseconds ("2.5" is 2500; digits past the
// thousandth are dropped); none when it is not such a number.
std::optional<long long> Milliseconds(const std::string& text) {
  long long whole = 0;
  long long thousandths = 0;
  int decimals = 0;
  bool point = false;
  bool digits = false;
  for (char c : text) {
    // Only the first point is taken as the decimal point; a second one falls to the digit check
    // and fails.
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    // Any other character fails; so does a whole part already over a million, which keeps the
    // result far below the range of long long.
    if (c < '0' || c > '9' || whole > 1'000'000) return std::nullopt;
    digits = true;
    if (!point) {
      whole = whole * 10 + (c - '0');
    } else if (decimals < 3) {
      thousandths = thousandths * 10 + (c - '0');
      ++decimals;
    }
  }
  if (!digits) return std::nullopt;
  // Pads the decimals to thousandths: "2.5" has 5 with one decimal, padded to 500, giving 2500;
  // ".5" gives 500 and "5." gives 5000.
  for (; decimals < 3; ++decimals) thousandths *= 10;
  return whole * 1000 + thousandths;
}

// "wait S": S seconds, decimals allowed, up to a day.
TermCommand ParseWait(TermCommand command, const std::string& seconds) {
  const std::optional<long long> time = Milliseconds(seconds);
  // At most a day, 86,400,000 ms, which fits the int field below.
  if (!time || *time > 86'400'000LL)
    return Invalid(std::move(command), "wait needs seconds 0..86400");
  command.kind = CommandKind::Wait;
  command.number = static_cast<int>(*time);
  return command;
}

// "timed run M" / "timed run stop": the Timed run command with its minutes.
TermCommand ParseTimedRun(TermCommand command, const std::string& rest) {
  auto [run, what] = SplitFirstWord(rest);
  if (ToLower(run) != "run")
    return Invalid(std::move(command), "timed needs run M (minutes 5..120) or run stop");
  const std::string word = ToLower(what);
  int minutes = 0;
  // Parsed from the lower-cased word; the number is only checked here, and the word itself, digits
  // or "stop", is what reaches the command.
  const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), minutes);
  const bool isMinutes = error == std::errc() && stop == word.data() + word.size() &&
                         !word.empty() && minutes >= kShortestRunMinutes &&
                         minutes <= kLongestRunMinutes;
  if (word != "stop" && !isMinutes)
    return Invalid(std::move(command), "timed run needs minutes 5..120 or stop");
  command.kind = CommandKind::Run;
  command.command = Command::TimedRun;
  command.input.text = word;
  return command;
}

}  // namespace

TermCommand ParseCommand(std::string_view line) {
  TermCommand command;
  command.text = std::string(Trim(line));
  // A blank line or a comment line comes back with the kind it was built with.
  if (command.text.empty() || command.text.front() == '#') return command;

  const auto [first, rest] = SplitFirstWord(command.text);
  // The first word picks a command with arguments, matched without regard to case; the rest goes
  // to its parser as trimmed by SplitFirstWord.
  const std::string word = ToLower(first);
  if (word == "band") return ParseBand(std::move(command), rest);
  if (word == "type") return ParseType(std::move(command), rest);
  if (word == "clear") return ParseClear(std::move(command), rest);
  if (word == "set") return ParseSet(std::move(command), rest);
  if (word == "export") return ParseExport(std::move(command), rest);
  if (word == "wait") return ParseWait(std::move(command), rest);
  if (word == "timed") return ParseTimedRun(std::move(command), rest);
  if (word == "show") {
    if (rest.empty()) return Invalid(std::move(command), "show needs a variable name");
    command.kind = CommandKind::Show;
    // The name is kept as typed, not lower-cased.
    command.value = rest;
    return command;
  }

  // Commands without arguments are compared as normalised words, so "Timed   Run" and "timed run"
  // are the same.
  const std::string words = NormalWords(command.text);
  if (words == "tick") command.kind = CommandKind::Tick;
  if (words == "status") command.kind = CommandKind::Status;
  if (words == "fields") command.kind = CommandKind::Fields;
  if (words == "history") command.kind = CommandKind::History;
  // Checked after the fixed words, so a game command with the same words would take their place.
  if (const auto game = CommandOfWords(words)) {
    command.kind = CommandKind::Run;
    command.command = *game;
  }
  // Still Empty here means that no word matched.
  if (command.kind == CommandKind::Empty) command.kind = CommandKind::Unknown;
  return command;
}

}  // namespace tovk::term
