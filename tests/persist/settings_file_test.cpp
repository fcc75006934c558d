// The settings file: every key in its place and form, what a hand-edited file
// gives, and that writing keeps the rest of a file and never half-writes it.
#include "persist/settings_file.h"

#include <gtest/gtest.h>

#include "persist/temp_folder.h"

namespace tovk {
namespace {

// This is the whole text written for a start GameState over an empty file. Sections come in table
// order, each followed by a blank line except the last, and the logbook height key has two blanks
// between its words.
constexpr const char* kNewFileText =
    "[Forms]\n"
    "Terminal width=621\n"
    "Terminal height=600\n"
    "Terminal top=97\n"
    "Terminal left=268\n"
    "Incoming color=15793151\n"
    "Incoming Font.name=Courier New\n"
    "Incoming Font.color=-16777208\n"
    "Incoming Font.height=-13\n"
    "Incoming Wordwrap=1\n"
    "Logbook color=-16777211\n"
    "Logbook Font.name=Courier New\n"
    "Logbook Font.color=-16777208\n"
    "Logbook  Font.height=-11\n"
    "Outgoing color=15780518\n"
    "Outgoing Font.name=Courier New\n"
    "Outgoing Font.color=255\n"
    "Outgoing Font.height=-13\n"
    "Incoming Font.Style=0\n"
    "Outgoing Font.Style=0\n"
    "\n"
    "[Controls]\n"
    "Debug=0\n"
    "Silent mode=0\n"
    "AutoClear=1\n"
    "AutoDetect=1\n"
    "Assist=1\n"
    "AutoSave=0\n"
    "\n"
    "[Panels]\n"
    "Radio color=12639424\n"
    "Macros color=-16777206\n"
    "Data color=15780518\n"
    "Misc color=15793151\n"
    "Section Position=L\n"
    "\n"
    "[Calls]\n"
    "Mycall=Q1AAA\n"
    "Myprec=A\n"
    "Mycheck=68\n"
    "\n"
    "[Colours]\n"
    "Needed=$00D0E2E8\n"
    "Heard=clYellow\n"
    "Worked=clLime\n"
    "Sections=65535\n"
    "\n"
    "[Files]\n"
    "Saved game=tovk.sav\n"
    "\n"
    "[Sound]\n"
    "Sound=1\n"
    "Volume=80\n"
    "Noise=30\n"
    "Filter=2.7\n"
    "Speech rate=100\n"
    "Copy by ear=0\n"
    "Monitor=0\n";

// Reads over a start GameState, so any key that is missing or rejected keeps its start value.
GameState Read(const std::string& text) {
  GameState s;
  ReadSettingsText(s, text);
  return s;
}

// With no existing text, the whole file is new.
TEST(SettingsFileTest, newFileHoldsEveryKeyInOrderWithItsStartValue) {
  EXPECT_EQ(SettingsFileText(GameState{}, ""), kNewFileText);
}

// Reading the new file and writing it again gives the same text, so every start value survives its
// written form.
TEST(SettingsFileTest, startValuesReadBackUnchanged) {
  const GameState s = Read(kNewFileText);
  const GameState start;
  EXPECT_EQ(SettingsFileText(s, ""), SettingsFileText(start, ""));
}

// Any nonzero Wordwrap reads as on, and 1 and 0 read as true and false for Debug and AutoClear.
TEST(SettingsFileTest, readsEveryFormOfValue) {
  const GameState s = Read(
      "[Forms]\nTerminal width=700\nIncoming Font.name=Fixed\nIncoming Wordwrap=7\n"
      "Logbook  Font.height=-20\n"
      "[Controls]\nDebug=1\nAutoClear=0\n"
      "[Calls]\nMycall=K9XYZ\nMyprec=B\nMycheck=77\n"
      "[Files]\nSaved game=/home/op/contest.sav\n");
  EXPECT_EQ(s.options.Look.width, 700);
  EXPECT_EQ(s.options.Look.incomingFont.name, "Fixed");
  EXPECT_TRUE(s.options.Look.incomingWordwrap);
  EXPECT_EQ(s.options.Look.logFont.height, -20);
  EXPECT_TRUE(s.options.Debug);
  EXPECT_FALSE(s.options.AutoClear);
  EXPECT_EQ(s.own.Mycall, "K9XYZ");
  EXPECT_EQ(s.own.Myprec, "B");
  EXPECT_EQ(s.own.Mycheck, "77");
  EXPECT_EQ(s.options.SavedGameFile, "/home/op/contest.sav");
}

// A file without a [Sound] section leaves every sound option at its default: sound on, copy by ear
// off. The SoundOptions values follow the key order of the section.
TEST(SettingsFileTest, soundSectionIsReadInsideItsRangesAndAFileWithoutItKeepsTheDefaults) {
  const GameState old = Read("[Calls]\nMycall=K9XYZ\n");
  EXPECT_EQ(old.options.Sound, SoundOptions{});
  EXPECT_TRUE(old.options.Sound.on);
  EXPECT_FALSE(old.options.Sound.copyByEar);

  const GameState s = Read(
      "[Sound]\nSound=0\nVolume=55\nNoise=12\nFilter=2.4\nSpeech rate=150\n"
      "Copy by ear=1\nMonitor=1\n");
  EXPECT_EQ(s.options.Sound, (SoundOptions{false, 55, 12, "2.4", 150, true, true}));
  const std::string written = SettingsFileText(s, "");
  EXPECT_NE(written.find("[Sound]\nSound=0\nVolume=55\nNoise=12\nFilter=2.4\nSpeech rate=150\n"
                         "Copy by ear=1\nMonitor=1\n"),
            std::string::npos);

  // Out of range: kept at the nearest end; no filter of the receiver: ignored.
  const GameState wild = Read("[Sound]\nVolume=400\nNoise=-3\nSpeech rate=20\nFilter=5.0\n");
  // In these cases volume stops at 100, noise at 0 and speech rate at 50. The filter 5.0 is not
  // accepted, so it stays 2.7.
  EXPECT_EQ(wild.options.Sound.volume, 100);
  EXPECT_EQ(wild.options.Sound.noise, 0);
  EXPECT_EQ(wild.options.Sound.speechRate, 50);
  EXPECT_EQ(wild.options.Sound.filter, "2.7");
}

// Section and key names both ignore case.
TEST(SettingsFileTest, sectionAndKeyNamesMatchWithoutRegardToCase) {
  const GameState s = Read("[forms]\nterminal WIDTH=700\n[CALLS]\nmycall=K9XYZ\n");
  EXPECT_EQ(s.options.Look.width, 700);
  EXPECT_EQ(s.own.Mycall, "K9XYZ");
}

// Named, "$" hex and decimal forms agree. In numbers the low byte is red, so $000000FF and 255
// both give Rgb(255, 0, 0).
TEST(SettingsFileTest, heardColourAsIdentifierHexOrDecimalGivesTheSameRed) {
  for (const char* text : {"clRed", "CLRED", "$000000FF", "255"}) {
    EXPECT_EQ(Read(std::string("[Colours]\nHeard=") + text + "\n").options.HeardColour,
              Colour::Rgb(255, 0, 0))
        << text;
  }
}

// A Needed value that is no colour ends the read. Mycall, before it, is taken, while Heard,
// Worked, Sections and the saved-game file, after it, keep their start values.
TEST(SettingsFileTest, neededThatIsNoColourStopsReadingThere) {
  const GameState s = Read(
      "[Calls]\nMycall=K9XYZ\n"
      "[Colours]\nNeeded=Purplish\nHeard=clRed\nWorked=clRed\nSections=1\n"
      "[Files]\nSaved game=other.sav\n");
  const GameState start;
  EXPECT_EQ(s.own.Mycall, "K9XYZ");
  EXPECT_EQ(s.options.NeededColour, start.options.NeededColour);
  EXPECT_EQ(s.options.HeardColour, start.options.HeardColour);
  EXPECT_EQ(s.options.WorkedColour, start.options.WorkedColour);
  EXPECT_EQ(s.options.SectionsColour, start.options.SectionsColour);
  EXPECT_EQ(s.options.SavedGameFile, "tovk.sav");
}

// Each bad value keeps the start value. 99999999999 and -2147483649 lie outside 32 bits, 12abc has
// trailing letters, yes is no number, and $1FFFFFFFF has nine hex digits. -2147483648 fits and is
// taken, and the start Sections value 65535 is Rgb(255, 255, 0).
TEST(SettingsFileTest, valuesThatAreNoNumberOrDoNotFitIn32BitsAreMissing) {
  const GameState s = Read(
      "[Forms]\nTerminal width=99999999999\nTerminal height=-2147483649\nTerminal top=12abc\n"
      "Terminal left=-2147483648\n[Controls]\nAutoClear=yes\n[Colours]\nSections=$1FFFFFFFF\n");
  EXPECT_EQ(s.options.Look.width, 621);
  EXPECT_EQ(s.options.Look.height, 600);
  EXPECT_EQ(s.options.Look.top, 97);
  EXPECT_EQ(s.options.Look.left, INT32_MIN);
  EXPECT_TRUE(s.options.AutoClear);
  EXPECT_EQ(s.options.SectionsColour, Colour::Rgb(255, 255, 0));
}

// Any Style other than 1 reads as not bold. On writing, a font that is both bold and italic gives
// 0, and one that is only bold gives 1.
TEST(SettingsFileTest, onlyFontStyleOneMakesTheFontBold) {
  EXPECT_FALSE(Read("[Forms]\nIncoming Font.Style=2\n").options.Look.incomingFont.bold);
  EXPECT_TRUE(Read("[Forms]\nIncoming Font.Style=1\n").options.Look.incomingFont.bold);

  GameState s;
  s.options.Look.incomingFont.bold = true;
  s.options.Look.incomingFont.italic = true;
  s.options.Look.outgoingFont.bold = true;
  const std::string text = SettingsFileText(s, "");
  EXPECT_NE(text.find("Incoming Font.Style=0\n"), std::string::npos);
  EXPECT_NE(text.find("Outgoing Font.Style=1\n"), std::string::npos);
}

// Mycall keeps its first 10 characters, and Section Position keeps its first one.
TEST(SettingsFileTest, textsAreCutToTheirVariables) {
  const GameState s = Read("[Calls]\nMycall=K9ABCDEFGHIJ\n[Panels]\nSection Position=Right\n");
  EXPECT_EQ(s.own.Mycall, "K9ABCDEFGH");
  EXPECT_EQ(s.options.SectionPosition, "R");
}

// A CR LF or a lone CR ends a line, and the unclosed "[Calls" still opens its section.
TEST(SettingsFileTest, sectionLineWithoutItsBracketEndsAtItsLineEnd) {
  const GameState s = Read("[Calls\r\nMycall=K9XYZ\r\n[Panels]\rSection Position=R\r");
  EXPECT_EQ(s.own.Mycall, "K9XYZ");
  EXPECT_EQ(s.options.SectionPosition, "R");
}

// With one blank the key is not recognised, so the height stays at its start value -11.
TEST(SettingsFileTest, logbookHeightKeyNeedsItsTwoBlanks) {
  EXPECT_EQ(Read("[Forms]\nLogbook Font.height=-30\n").options.Look.logFont.height, -11);
}

// Radio color also sets the band box colour, and Data color the QSO number box; 65280 is 0x00FF00,
// green.
TEST(SettingsFileTest, bandAndQsoNumberBoxesFollowTheirGroups) {
  const GameState s = Read("[Panels]\nRadio color=255\nData color=65280\n");
  EXPECT_EQ(s.options.Look.bandColour, Colour::Rgb(255, 0, 0));
  EXPECT_EQ(s.options.Look.qsoNumberColour, Colour::Rgb(0, 255, 0));
}

// The Latin-1 byte C4 becomes the UTF-8 bytes C3 84.
TEST(SettingsFileTest, latinOneLineIsReadAsUtf8) {
  EXPECT_EQ(Read("[Calls]\nMycall=K9\xC4Z\n").own.Mycall, "K9\xC3\x84Z");
}

// The existing file carries comments, an unknown key in a known section, and an unknown section.
TEST(SettingsFileTest, writingKeepsTheRestOfTheFile) {
  const std::string existing =
      "; my settings\n"
      "[Calls]\n"
      "Mycheck=12\n"
      "Nickname=Bob\n"
      "[Mine]\n"
      "; keep me\n"
      "Answer=42\n"
      "; last words\n";
  GameState s;
  s.own.Mycheck = "55";
  const std::string text = SettingsFileText(s, existing);
  // The known key keeps its place with its new value; the missing keys of
  // the section follow the unknown one; other sections and comments stay.
  EXPECT_NE(text.find("[Calls]\nMycheck=55\nNickname=Bob\nMycall=Q1AAA\nMyprec=A\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("; my settings"), std::string::npos);
  EXPECT_NE(text.find("; keep me\nAnswer=42\n"), std::string::npos) << text;
  EXPECT_NE(text.find("; last words"), std::string::npos) << text;
  // Missing sections go to the end, in the order of the table.
  EXPECT_LT(text.find("[Mine]"), text.find("[Forms]"));
  EXPECT_LT(text.find("[Forms]"), text.find("[Files]"));
  // Writing the result once more changes nothing.
  EXPECT_EQ(SettingsFileText(s, text), text);
}

// The old section is kept, followed by a blank line and the new text, and only tovk.ini remains in
// the folder.
TEST(SettingsFileTest, writeReplacesTheFileAndLeavesNothingBehind) {
  testing::TempFolder folder;
  const auto file = folder / "tovk.ini";
  testing::WriteBytes(file, "[Other]\nKey=1\n");
  ASSERT_TRUE(WriteSettings(GameState{}, file));
  EXPECT_EQ(testing::ReadBytes(file), std::string("[Other]\nKey=1\n\n") + kNewFileText);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"tovk.ini"});
}

// This write fails because its folder is missing.
TEST(SettingsFileTest, failedWriteLeavesTheOldFileAndNoTemporaryFile) {
  testing::TempFolder folder;
  EXPECT_FALSE(WriteSettings(GameState{}, folder / "missing" / "tovk.ini"));
  // A target that cannot be replaced: the rename fails after the write.
  const auto blocked = folder / "tovk.ini";
  std::filesystem::create_directories(blocked / "inside");
  // The blocking directory and its contents survive, and the folder holds nothing else.
  EXPECT_FALSE(WriteSettings(GameState{}, blocked));
  EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"tovk.ini"});
}

// Colours with a name are written by name. Others are written as "$00" followed by blue, green and
// red in hex, so Rgb(0x56, 0x34, 0x12) gives $00123456.
TEST(ColourTextTest, startColoursAndSystemColoursHaveTheirNames) {
  const GameState s;
  EXPECT_EQ(ColourToText(s.options.NeededColour), "$00D0E2E8");
  EXPECT_EQ(ColourToText(s.options.HeardColour), "clYellow");
  EXPECT_EQ(ColourToText(s.options.WorkedColour), "clLime");
  EXPECT_EQ(ColourToText(kButtonFace), "clBtnFace");
  EXPECT_EQ(ColourToText(DesktopColour(24)), "clInfoBk");
  EXPECT_EQ(ColourToText(Colour::Rgb(0xA6, 0xCA, 0xF0)), "clSkyBlue");
  EXPECT_EQ(ColourToText(Colour::Rgb(0x56, 0x34, 0x12)), "$00123456");
}

// As a 32-bit value, -16777201 is 0xFF00000F, so the decimal and hex forms give the same colour.
// Names ignore case, while an unknown name, empty text or nine hex digits give no colour.
TEST(ColourTextTest, readsIdentifiersAndNumbers) {
  EXPECT_EQ(TextToColour("clbtnface"), kButtonFace);
  EXPECT_EQ(TextToColour("-16777201"), kButtonFace);
  EXPECT_EQ(TextToColour("$FF00000F"), kButtonFace);
  EXPECT_EQ(TextToColour("cl3DLight"), DesktopColour(22));
  EXPECT_EQ(TextToColour("clNothing"), std::nullopt);
  EXPECT_EQ(TextToColour(""), std::nullopt);
  EXPECT_EQ(TextToColour("$123456789"), std::nullopt);
}

// Every form a colour takes in the file is read as the RGB it is drawn in and
// written back as it stood: numbers (desktop colours among them), names and
// "$" hexadecimal.
TEST(ColourTextTest, fileFormsReadAsTheirRgbAndAreWrittenBackAsTheyStood) {
  // Each case reads one line and checks the RGB it gives. It then writes over that same text and
  // expects the key line unchanged.
  struct Case {
    const char* line;
    Colour (*read)(const GameState&);
    std::uint32_t rgb;
  };
  const Case cases[] = {
      {"[Forms]\nIncoming Font.color=-16777208\n",
       [](const GameState& s) { return s.options.Look.incomingFont.colour; }, 0x000000},
      {"[Forms]\nLogbook color=-16777211\n",
       [](const GameState& s) { return s.options.Look.logColour; }, 0xFFFFFF},
      {"[Forms]\nOutgoing color=-16777201\n",
       [](const GameState& s) { return s.options.Look.outgoingColour; }, 0xEFEFEF},
      {"[Panels]\nMacros color=-16777206\n",
       [](const GameState& s) { return s.options.Look.macrosColour; }, 0xB4B4B4},
      {"[Panels]\nRadio color=12639424\n",
       [](const GameState& s) { return s.options.Look.radioColour; }, 0xC0DCC0},
      {"[Colours]\nNeeded=$00D0E2E8\n", [](const GameState& s) { return s.options.NeededColour; },
       0xE8E2D0},
      {"[Colours]\nHeard=clYellow\n", [](const GameState& s) { return s.options.HeardColour; },
       0xFFFF00},
      {"[Colours]\nWorked=clBtnFace\n", [](const GameState& s) { return s.options.WorkedColour; },
       0xEFEFEF},
      {"[Colours]\nSections=65535\n", [](const GameState& s) { return s.options.SectionsColour; },
       0xFFFF00},
  };
  for (const Case& c : cases) {
    const GameState s = Read(c.line);
    EXPECT_EQ(c.read(s).Hex(), c.rgb) << c.line;
    // Strips the section header so that only the key line is searched for.
    const std::string line = std::string(c.line).substr(std::string(c.line).find('\n') + 1);
    EXPECT_NE(SettingsFileText(s, c.line).find(line), std::string::npos) << c.line;
  }
}

}  // namespace
}  // namespace tovk
