// The help text of tovk-term, built from the command table.
#include "term/help_text.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "app/commands.h"

namespace tovk::term {
namespace {

// The commands with arguments, or that only the terminal has.
constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kTerminalCommands{{
    {"band B", "choose band B: 80, 40, 20, 15 or 10"},
    {"type FIELD TEXT", "type into number, prec, call, check or section"},
    {"clear in|out", "clear the incoming or outgoing window"},
    {"tick", "one tick of the Auto CQ timer"},
    {"status", "the status bar's panels"},
    {"fields", "the five entry fields"},
    {"show NAME[i]", "a variable of the game by its name"},
    {"set NAME VALUE", "Mycall, Mycheck, power, AutoDetect, AutoClear, Assist, SilentMode,"},
    {"", "AutoSave, Debug, SectionPosition, Filter, Noise, Sound, CopyByEar, Monitor"},
    {"", "Difficulty, Callers, AskOnePart"},
    {"export cabrillo FILE", "write the log as a Cabrillo file"},
    {"export adif FILE", "write the log as an ADIF file"},
    {"export check FILE", "write the log check report of a contest copied by ear"},
    {"timed run M", "a timed run of M minutes (5..120) in real time"},
    {"timed run stop", "end the timed run early"},
    {"wait S", "let S seconds pass (--clock virtual), decimals allowed"},
    {"show RunLeft", "the whole seconds left in the timed run"},
    {"history", "the timed runs of the practice history"},
}};

// The width of the words column, counted after the two leading blanks.
constexpr std::size_t kWordsWidth = 22;

void AddLine(std::string& text, std::string_view words, std::string_view what) {
  text += "  ";
  text += words;
  // The padding is 22 less the words' length, but never less than one blank: "tick" gets 18
  // blanks, "export cabrillo FILE" (20) gets 2, and any words of 21 characters or more get 1.
  // Empty words get 22, so a continuation row lines up under the description above it.
  text.append(kWordsWidth - std::min(words.size(), kWordsWidth - 1), ' ');
  text += what;
  text += '\n';
}

}  // namespace

std::string HelpText() {
  std::string text =
      "usage: tovk-term [--dir DIR] [--seed N] [--wav DIR] [--clock real|virtual]\n"
      "Plays the game in the terminal: one command per input line, what the game\n"
      "shows as tagged lines on the output.\n\nCommands:\n";
  for (const CommandRow& row : CommandRows()) {
    // Table rows with no words are skipped, having nothing to type.
    if (row.words != nullptr) AddLine(text, row.words, row.hint);
  }
  // The terminal's own commands follow the command table's, in the array's order.
  for (const auto& [words, what] : kTerminalCommands) AddLine(text, words, what);
  return text;
}

}  // namespace tovk::term
