// Reading input lines into the terminal front-end's commands.
#include "term/command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "term/help_text.h"

namespace tovk::term {
namespace {

// Words match in any case and with any spacing between or around them; "CALL" alone is the
// station's call button, not CQ. The kept text is the line trimmed, in its own case.
TEST(ParseCommand, theGamesCommandsMatchTheirWordsInAnyCaseAndSpacing) {
  const std::pair<const char*, Command> cases[] = {
      {"Call CQ", Command::CallCq},   {"  call    cq ", Command::CallCq},
      {"CALL", Command::CallStation}, {"send msg", Command::SendMessage},
      {"qrv", Command::Qrv},          {" Enter ", Command::NextStep},
      {"results", Command::Results},  {"clr xchg", Command::ClearContact},
  };
  for (const auto& [line, command] : cases) {
    const TermCommand parsed = ParseCommand(line);
    EXPECT_EQ(parsed.kind, CommandKind::Run) << line;
    EXPECT_EQ(parsed.command, command) << line;
  }
  EXPECT_EQ(ParseCommand("  Call CQ ").text, "Call CQ");
}

// Extra words after a command make the whole line unknown rather than being ignored, and
// "settings" alone is not a command.
TEST(ParseCommand, unknownWordsAndExtraArgumentsAreUnknown) {
  for (const char* line : {"jump", "Call CQ now", "status please", "enter now", "settings"})
    EXPECT_EQ(ParseCommand(line).kind, CommandKind::Unknown) << line;
}

// Seconds become milliseconds, decimals and a leading dot allowed: 2.5 gives 2500 and .25 gives
// 250; 0.0019 gives 1, and 86400 seconds is the largest wait accepted.
TEST(ParseCommand, waitTakesSecondsWithDecimalsAndTimedRunItsMinutesOrStop) {
  const std::pair<const char*, int> waits[] = {{"wait 2.5", 2500},
                                               {"wait 3", 3000},
                                               {"wait 0.0019", 1},
                                               {"WAIT .25", 250},
                                               {"wait 86400", 86400000}};
  for (const auto& [line, milliseconds] : waits) {
    const TermCommand parsed = ParseCommand(line);
    EXPECT_EQ(parsed.kind, CommandKind::Wait) << line;
    EXPECT_EQ(parsed.number, milliseconds) << line;
  }
  // Invalid: no number, a negative or malformed one, a wait over 86400 seconds, timed run minutes
  // outside the range 4 and 121 fall out of, a missing value and a wrong second word.
  for (const char* line : {"wait", "wait x", "wait -1", "wait 1.2.3", "wait 86401", "timed run 4",
                           "timed run 121", "timed run", "timed walk 30"})
    EXPECT_EQ(ParseCommand(line).kind, CommandKind::Invalid) << line;
  // Timed run keeps its argument as text: the minutes as typed, or "stop" lowered from any case.
  for (const auto& [line, text] :
       {std::pair<const char*, const char*>{"timed run 30", "30"}, {"Timed Run STOP", "stop"}}) {
    const TermCommand parsed = ParseCommand(line);
    EXPECT_EQ(parsed.command, Command::TimedRun) << line;
    EXPECT_EQ(parsed.input.text, text) << line;
  }
  EXPECT_EQ(ParseCommand("history").kind, CommandKind::History);
}

// Empty, whitespace-only and "#" lines all parse as Empty, so scripts can hold notes.
TEST(ParseCommand, blankLinesAndCommentsDoNothing) {
  EXPECT_EQ(ParseCommand("").kind, CommandKind::Empty);
  EXPECT_EQ(ParseCommand(" \t").kind, CommandKind::Empty);
  EXPECT_EQ(ParseCommand("# a note").kind, CommandKind::Empty);
}

// Show keeps the variable name with its index and inner spaces exactly as typed; show with no name
// is invalid.
TEST(ParseCommand, readOutsAndTick) {
  EXPECT_EQ(ParseCommand("tick").kind, CommandKind::Tick);
  EXPECT_EQ(ParseCommand("STATUS").kind, CommandKind::Status);
  EXPECT_EQ(ParseCommand("fields").kind, CommandKind::Fields);
  const TermCommand show = ParseCommand("show PartText[ 2 ]");
  EXPECT_EQ(show.kind, CommandKind::Show);
  EXPECT_EQ(show.value, "PartText[ 2 ]");
  EXPECT_EQ(ParseCommand("show").kind, CommandKind::Invalid);
}

// Only the five bands are taken: anything else, a missing band or an extra word is invalid, and
// the error quotes the whole input.
TEST(ParseCommand, bandTakesOnlyTheFiveBands) {
  const TermCommand band = ParseCommand("BAND 15");
  EXPECT_EQ(band.command, Command::ChooseBand);
  EXPECT_EQ(band.input.text, "15");
  const TermCommand wrong = ParseCommand("band 160");
  EXPECT_EQ(wrong.kind, CommandKind::Invalid);
  EXPECT_EQ(wrong.error, "band must be one of 80 40 20 15 10: band 160");
  EXPECT_EQ(ParseCommand("band").kind, CommandKind::Invalid);
  EXPECT_EQ(ParseCommand("band 20 m").kind, CommandKind::Invalid);
}

// The field name matches in any case while the text keeps its own case; the text is trimmed but
// keeps inner spaces, a missing text types an empty field, and an unknown field name or no field
// is invalid.
TEST(ParseCommand, typeNamesAFieldAndKeepsTheRestAsTyped) {
  const TermCommand call = ParseCommand("type CALL k1abc");
  EXPECT_EQ(call.command, Command::TypeField);
  EXPECT_EQ(call.input.field, Field::Call);
  EXPECT_EQ(call.input.text, "k1abc");
  EXPECT_EQ(ParseCommand("type section  e mass ").input.text, "e mass");
  const TermCommand empty = ParseCommand("type number");
  EXPECT_EQ(empty.command, Command::TypeField);
  EXPECT_EQ(empty.input.field, Field::Number);
  EXPECT_EQ(empty.input.text, "");
  EXPECT_EQ(ParseCommand("type name Bob").kind, CommandKind::Invalid);
  EXPECT_EQ(ParseCommand("type").kind, CommandKind::Invalid);
}

// Clear takes only in or out, in any case; any other window or none is invalid.
TEST(ParseCommand, clearTakesInOrOut) {
  EXPECT_EQ(ParseCommand("clear in").command, Command::ClearIncoming);
  EXPECT_EQ(ParseCommand("Clear OUT").command, Command::ClearOutgoing);
  EXPECT_EQ(ParseCommand("clear log").kind, CommandKind::Invalid);
  EXPECT_EQ(ParseCommand("clear").kind, CommandKind::Invalid);
}

// A callsign is put in capitals and may be empty, as the dialog allows; the check is kept exactly
// as typed, so "7a" stays lower case.
TEST(ParseCommand, setOwnStationTakesTheTextTheCallsignInCapitals) {
  const TermCommand call = ParseCommand("set mycall k1abc");
  EXPECT_EQ(call.kind, CommandKind::Set);
  EXPECT_EQ(call.setting, Setting::Mycall);
  EXPECT_EQ(call.value, "K1ABC");
  EXPECT_EQ(ParseCommand("set Mycall").value, "");  // the dialog takes an empty callsign
  const TermCommand check = ParseCommand("set Mycheck 7a");
  EXPECT_EQ(check.setting, Setting::Mycheck);
  EXPECT_EQ(check.value, "7a");
}

// SectionPosition R sets on and L clears it; on and off match in any case; a bad on/off value
// names the setting in its error, and Mynumber is not a setting at all.
TEST(ParseCommand, setChoicesAreCheckedAndMapToTheDialogItems) {
  EXPECT_EQ(ParseCommand("set power 100").power, Power::Low100);
  EXPECT_EQ(ParseCommand("set POWER 1000").power, Power::High1000);
  EXPECT_EQ(ParseCommand("set power 500").kind, CommandKind::Invalid);
  EXPECT_TRUE(ParseCommand("set SectionPosition r").on);
  EXPECT_FALSE(ParseCommand("set sectionposition L").on);
  EXPECT_EQ(ParseCommand("set SectionPosition middle").kind, CommandKind::Invalid);

  const TermCommand assist = ParseCommand("set Assist OFF");
  EXPECT_EQ(assist.kind, CommandKind::Set);
  EXPECT_EQ(assist.setting, Setting::Assist);
  EXPECT_FALSE(assist.on);
  EXPECT_TRUE(ParseCommand("set autosave on").on);

  const TermCommand maybe = ParseCommand("set Assist maybe");
  EXPECT_EQ(maybe.kind, CommandKind::Invalid);
  EXPECT_EQ(maybe.error, "Assist must be on or off: set Assist maybe");
  EXPECT_EQ(ParseCommand("set Mynumber 5").kind, CommandKind::Invalid);
}

// Every command --help lists is one the terminal reads: the words as shown,
// with sample arguments for the placeholders.
TEST(HelpText, everyCommandListedIsRead) {
  // Skips the help up to the "Commands:" line, then takes each line's command words from the third
  // character up to the first double space; a line with no words there continues the description
  // above it.
  std::istringstream help(HelpText());
  std::string line;
  while (std::getline(help, line) && line != "Commands:") {
  }
  int listed = 0;
  while (std::getline(help, line)) {
    std::string words = line.substr(2, line.find("  ", 2) - 2);
    if (words.empty()) continue;  // a description's second line
    for (const auto& [placeholder, sample] :
         {std::pair<std::string, std::string>{"band B", "band 40"},
          {"type FIELD TEXT", "type call K1ABC"},
          {"clear in|out", "clear in"},
          {"show NAME[i]", "show PartText[2]"},
          {"set NAME VALUE", "set Assist on"},
          {"export cabrillo FILE", "export cabrillo k.log"},
          {"export adif FILE", "export adif k.adi"},
          {"export check FILE", "export check k.txt"},
          {"timed run M", "timed run 30"},
          {"wait S", "wait 2.5"}}) {
      // Commands shown with placeholders are swapped for sample arguments, so each listed line
      // must parse as neither Unknown nor Invalid, and more than 30 must be listed.
      if (words == placeholder) words = sample;
    }
    const CommandKind kind = ParseCommand(words).kind;
    EXPECT_NE(kind, CommandKind::Unknown) << words;
    EXPECT_NE(kind, CommandKind::Invalid) << words;
    ++listed;
  }
  EXPECT_GT(listed, 30);
}

}  // namespace
}  // namespace tovk::term
