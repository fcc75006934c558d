// The saved game: the layout line by line, a played game back as it was, the
// damaged files the reader meets, and saves that fail without harm.
#include "persist/saved_game.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/game_files.h"
#include "persist/temp_folder.h"
#include "support/recording_screen.h"
#include "support/scripted_random.h"
#include "world/sections.h"

namespace tovk {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// A file's text from its lines, each ending CR LF.
std::string FileText(const std::vector<std::string>& lines) {
  // Each line ends CR LF, the ending the first test checks on every written line.
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// The 28 values of a hand-written file, a few of them noticeable.
std::vector<std::string> Values() {
  // The values follow the windows in file order. Index 14 is the day, 19 the operating minutes, 20
  // the hour, 21 the minute, 22 Mynumber and 24 the station state, as the tests below change them.
  // The first value, " 12", keeps its leading blank.
  return {" 12", "B",  "K9XYZ", "59", "IL", "T",               // exchange, Operating
          "T",   "T",  "T",     "F",  "T",  "F",  "F",         // PartReceived 0..6
          "2",   "19", "3",     "4",  "30", "5",  "45",  "2",  // CallAttempts..Hour
          "15",  "42", "3",     "1",  "7",  "20", "1234"};     // Minute..ElapsedMinutes
}

// Builds one "name,letter" line per section in table order: W at index worked, H at index heard, N
// elsewhere. Passing -1 for both gives all N.
std::vector<std::string> SectionLines(int worked, int heard) {
  std::vector<std::string> lines;
  for (int i = 0; i < kSectionCount; ++i) {
    const char* letter = i == worked ? "W" : i == heard ? "H" : "N";
    lines.push_back(std::string(kSectionNames[i]) + "," + letter);
  }
  return lines;
}

// Concatenates any number of string vectors in argument order through a fold expression.
template <class... Parts>
std::vector<std::string> Join(const Parts&... parts) {
  std::vector<std::string> all;
  (all.insert(all.end(), parts.begin(), parts.end()), ...);
  return all;
}

class SavedGameTest : public ::testing::Test {
 protected:
  testing::RecordingScreen screen;
  testing::ScriptedRandom random;
  Game g{screen, random};
  testing::TempFolder folder;

  // StationMax 2 makes stations 0 to 2 part of the game, so a written file has three station
  // lines. The calls K0AA to K2AA and band 99 show which stations a read replaced.
  void SetUp() override {
    g.folder = folder.path();
    g.pool.StationMax = 2;
    for (int i = 0; i <= 2; ++i) {
      g.pool.stations[i].call = "K" + std::to_string(i) + "AA";
      g.pool.stations[i].band = "99";
    }
  }

  // Parses into the game only; Restore also refreshes the window fields, such as qsoNumberText and
  // bandBox.
  LineCount Read(const std::string& text) {
    std::istringstream in(text);
    return ReadSavedGameFrom(g, in);
  }

  // Read and shown in the window, as the game restores it.
  LineCount Restore(const std::string& text) {
    std::istringstream in(text);
    return RestoreSavedGameFrom(g, in);
  }

  // Writes to memory and fails the test if the write reports an error.
  std::string Written(const Game& game) {
    std::ostringstream out;
    EXPECT_TRUE(WriteSavedGameTo(game, out).ok);
    return out.str();
  }

  // Builds the given windows, the 28 values, sections with index 4 worked and 9 heard, then
  // station lines. These set station 0 to W1AW on 20 worked, station 1 not worked and station 2
  // heard.
  std::string HandWritten(const std::vector<std::string>& windows) {
    return FileText(Join(windows, Values(), SectionLines(4, 9),
                         std::vector<std::string>{"# End of sections", "0,W1AW,20,W", "1,K1AA,99,N",
                                                  "2,K2AA,99,H", "# End of call states"}));
  }
};

// The count is four window markers, 28 values, 75 section lines, the section marker, a line for
// each of stations 0 to 2, and the closing marker. The last 22 bytes are that marker with its CR
// LF.
TEST_F(SavedGameTest, emptyWindowsStartWithTheFourMarkersAndEveryLineEndsCrLf) {
  const std::string text = Written(g);
  EXPECT_EQ(text.rfind("#Memo1\r\n#Memo2\r\n#Memo3\r\n# End of Memos\r\n", 0), 0u);
  std::istringstream in(text);
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '\r');
    ++lines;
  }
  EXPECT_EQ(lines, 4 + 28 + 75 + 1 + 3 + 1);
  EXPECT_EQ(text.substr(text.size() - 22), "# End of call states\r\n");
}

// After the memo marker come the exchange start values and Operating as T. Then come the seven
// PartReceived flags with Part::Call third, CallAttempts 0, and the negative day written as it is.
TEST_F(SavedGameTest, writesValuesAndMarksInTheirForms) {
  g.clock.Operating = true;
  g.contact.PartReceived[Part::Call] = true;
  g.clock.Day = -3;
  g.map.SectionStatus[0] = SectionState::Worked;
  g.map.SectionStatus[1] = SectionState::Heard;
  g.pool.stations[0].worked = StationLogState::Worked;
  g.pool.stations[0].band = "20";
  g.pool.stations[1].worked = StationLogState::Heard;
  g.pool.stations[2].worked = static_cast<StationLogState>(3);  // no such state: written as X
  const std::string text = Written(g);
  EXPECT_NE(text.find("# End of Memos\r\n99999999\r\nZ\r\nQ2BBB\r\nXX\r\nNONE\r\nT\r\n"
                      "F\r\nF\r\nT\r\nF\r\nF\r\nF\r\nF\r\n0\r\n-3\r\n"),
            std::string::npos);
  // Sections are written by name with W, H or N, in table order.
  EXPECT_NE(text.find(std::string("\r\n") + kSectionNames[0] + ",W\r\n" + kSectionNames[1] +
                      ",H\r\n" + kSectionNames[2] + ",N\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("# End of sections\r\n0,K0AA,20,W\r\n1,K1AA,99,H\r\n2,K2AA,99,X\r\n"
                      "# End of call states\r\n"),
            std::string::npos);
}

// The "*" line in the first window is dropped while the empty line is kept. The count of 116 stops
// short of the closing station marker, though the file holds 117 lines.
TEST_F(SavedGameTest, handWrittenFileReadsIntoTheGameAndTheWindow) {
  const auto count =
      Restore(HandWritten({"#Memo1", "QRZ de K9XYZ", "", "*", "#Memo2", "1977/11/18|21:05 QRV",
                           "#Memo3", "CQ SS", "# End of Memos"}));
  ASSERT_TRUE(count.ok);
  EXPECT_EQ(count.lines, 9 + 28 + 75 + 1 + 3);
  EXPECT_EQ(g.Lines(TextWindow::Incoming), (std::vector<std::string>{"QRZ de K9XYZ", ""}));
  EXPECT_EQ(g.Lines(TextWindow::Log), std::vector<std::string>{"1977/11/18|21:05 QRV"});
  EXPECT_EQ(g.Lines(TextWindow::Outgoing), std::vector<std::string>{"CQ SS"});
  EXPECT_EQ(g.contact.Hisnumber, " 12");
  EXPECT_EQ(g.contact.Hiscall, "K9XYZ");
  EXPECT_EQ(g.contact.Hissection, "IL");
  EXPECT_TRUE(g.clock.Operating);
  // Seven flags come from the file; the eighth stays false.
  EXPECT_EQ(g.contact.PartReceived.entries(),
            (std::array<bool, 8>{true, true, true, false, true, false, false, false}));
  EXPECT_EQ(g.clock.Day, 19);
  EXPECT_EQ(g.clock.DayText, "19");
  EXPECT_EQ(g.clock.Hour, 2);
  EXPECT_EQ(g.clock.Minute, 15);
  EXPECT_EQ(g.log.Mynumber, 42);
  // The value "1" at index 24 gives ssCalledMe, and "20" at index 26 gives the band.
  EXPECT_EQ(g.contact.StationState, ssCalledMe);
  EXPECT_EQ(g.radio.Band, "20");
  EXPECT_EQ(g.clock.ElapsedMinutes, 1234);
  EXPECT_EQ(g.map.SectionStatus[4], SectionState::Worked);
  EXPECT_EQ(g.map.SectionStatus[9], SectionState::Heard);
  EXPECT_EQ(g.map.SectionStatus[0], SectionState::Needed);
  EXPECT_EQ(g.pool.stations[0].call, "W1AW");
  EXPECT_EQ(g.pool.stations[0].band, "20");
  EXPECT_EQ(g.pool.stations[0].worked, StationLogState::Worked);
  EXPECT_EQ(g.pool.stations[1].worked, StationLogState::NotWorked);
  EXPECT_EQ(g.pool.stations[2].worked, StationLogState::Heard);
  // The window: QSO number, band box, section cells and the received parts.
  EXPECT_EQ(g.qsoNumberText, "42");
  EXPECT_EQ(g.bandBox, "20");
  EXPECT_EQ(g.sectionCellColour[4], g.options.WorkedColour);
  EXPECT_EQ(g.fieldText[static_cast<int>(Field::Call)], "K9XYZ");
  EXPECT_EQ(g.fieldText[static_cast<int>(Field::Check)], "59");
  EXPECT_EQ(g.fieldText[static_cast<int>(Field::Section)], "");
  // A good file shows no message.
  EXPECT_TRUE(screen.messages.empty());
}

// The log section reads back as the logbook's records in every layout the
// game has written: a line in an older layout or edited by hand keeps its
// text, so the file is written again as it was.
TEST_F(SavedGameTest, logSectionReadsBackAsRecordsInEveryLayout) {
  // The second line is in the current columns, the third in older ones, and the fourth was edited
  // by hand. An empty line and three events follow, the last with a blank before its dash.
  const std::vector<std::string> logLines = {
      "1977/11/18|21:00|- Start of operation",
      "1977/11/18|21:05|K1A       | 40|  012| B | 69| CT  |    1",
      "1977/11/18|21:06|K2B      | 40|   12| B | 69| Z  |    2",  // the older columns
      "1977/11/18|21:09|N2EQ  edited by hand",
      "",
      "1977/11/19|00:10|- Timeout for 2 Hours, and 30 minutes",
      "1977/11/19|03:00|- Timeout for 45 minutes",
      "1977/11/20|09:12| - End of operation",
  };
  const std::string file = HandWritten(Join(std::vector<std::string>{"#Memo1", "#Memo2"}, logLines,
                                            std::vector<std::string>{"#Memo3", "# End of Memos"}));
  ASSERT_TRUE(Read(file).ok);

  using Kind = LogbookEntryKind;
  // Each pair is a kind and whether text is kept. Lines that cannot be rebuilt exactly from a
  // record keep their text, so writing reproduces them; current-layout contacts and events keep
  // none.
  const std::vector<std::pair<Kind, bool>> kinds = {
      {Kind::Event, false}, {Kind::Contact, false}, {Kind::Contact, true}, {Kind::Unread, true},
      {Kind::Blank, false}, {Kind::Event, false},   {Kind::Event, false},  {Kind::Event, false}};
  ASSERT_EQ(g.log.book.size(), kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    EXPECT_EQ(g.log.book[i].kind, kinds[i].first) << logLines[i];
    EXPECT_EQ(g.log.book[i].text.empty(), !kinds[i].second) << logLines[i];
  }
  // Day, hour and minute come from the date and time, and serial 1 from the last column. No
  // ear-copied exchange is attached yet.
  EXPECT_EQ(g.log.book[1].contact,
            (LoggedContact{18, 21, 5, "K1A", "40", "012", "B", "69", "CT", 1, std::nullopt}));
  EXPECT_EQ(g.log.book[2].contact.call, "K2B");
  // "2 Hours, and 30 minutes" reads as a 2 h 30 timeout, while "45 minutes" with no hours reads as
  // OffTheAir with 0 h 45.
  EXPECT_EQ(g.log.book[5].event, (LoggedEvent{19, 0, 10, LogbookEvent::Timeout, 2, 30}));
  EXPECT_EQ(g.log.book[6].event, (LoggedEvent{19, 3, 0, LogbookEvent::OffTheAir, 0, 45}));
  EXPECT_EQ(g.log.book[7].event.what, LogbookEvent::EndOfOperation);
  // Only the hand-edited line counts as unread.
  EXPECT_EQ(ReadableContacts(g.log.book).unread, 1);
  // Without a copied-by-ear section, no contact has a real exchange.
  EXPECT_TRUE(EarCopiedContacts(g.log.book).empty());
  EXPECT_EQ(g.Lines(TextWindow::Log), logLines);
  // Kept text plus rebuilt records give back the file byte for byte.
  EXPECT_EQ(Written(g), file);

  // The copied-by-ear section joins each contact's real exchange to it by
  // serial number; a line for a contact the log does not hold is passed over.
  const std::string ear =
      FileText({"# Copied by ear", "S| 12|B|K9XYZ|59|IL", "C|1|012|B|K1A|69|CT|12|B|K1AB|69|CT",
                "C|7|3|A|W1AW|50|CT|3|A|W1AW|50|CT", "# End of copied by ear"});
  // A fresh game gets the same StationMax, so the station lines read as they did into g.
  Game restored{screen, random};
  restored.pool.StationMax = g.pool.StationMax;
  std::istringstream in(file + ear);
  ASSERT_TRUE(ReadSavedGameFrom(restored, in).ok);
  // The log holds only serial 1. The C line for serial 7 is dropped, and contact 1 carries the
  // copied exchange beside the real one.
  EXPECT_EQ(EarCopiedContacts(restored.log.book),
            (std::vector<EarCopiedContact>{
                {1, {"012", "B", "K1A", "69", "CT"}, {"12", "B", "K1AB", "69", "CT"}}}));
  // The kept ear-copied line is written again, just before the section's end marker.
  EXPECT_NE(Written(restored).find("\r\nC|1|012|B|K1A|69|CT|12|B|K1AB|69|CT\r\n# End"),
            std::string::npos);
}

// The game has 3200 stations with every third worked on 40, window lines that look like file
// markers, and UTF-8 text. All of it must survive a write and a read.
TEST_F(SavedGameTest, playedGameComesBackAsItWas) {
  testing::RecordingScreen screen2;
  Game played{screen2, random};
  played.pool.StationMax = 3199;
  for (int i = 0; i <= 3199; ++i) {
    played.pool.stations[i].call = "W" + std::to_string(i);
    played.pool.stations[i].band = i % 3 == 0 ? "40" : "99";
    played.pool.stations[i].worked =
        i % 3 == 0 ? StationLogState::Worked : StationLogState::NotWorked;
  }
  played.AppendLine(TextWindow::Incoming, "#$%&*  QRM  ##@$%&*");
  played.AppendLine(TextWindow::Incoming, "");
  played.AppendLine(TextWindow::Incoming, "#Memo");
  played.AppendLine(TextWindow::Log, "1977/11/18|21:05  K9XYZ  12 B 59 IL");
  played.AppendLine(TextWindow::Outgoing, "# End of sections");
  played.AppendLine(TextWindow::Outgoing, "Tovk de Q1AAA SS \xC3\xA9");
  played.contact.Hiscall = "K9XYZ";
  played.contact.Hisnumber = "  12";
  played.contact.PartReceived.entries() = {true, false, true, false, true, true, false, true};
  played.clock.Operating = true;
  played.contact.CallAttempts = 3;
  played.log.DupeCount = 2;
  played.log.ErrorCount = 5;
  played.clock.OpHours = 7;
  played.clock.OpMinutes = 59;
  played.clock.Hour = 23;
  played.clock.Minute = 1;
  played.clock.Second = 58;
  played.log.Mynumber = 321;
  played.radio.TenMetreZone = 4;
  played.contact.StationState = ssHeardSection;
  played.log.SectionsWorked = 61;
  played.radio.Band = "15";
  played.clock.ElapsedMinutes = 2000;
  for (int i = 0; i < kSectionCount; ++i)
    played.map.SectionStatus[i] = static_cast<SectionState>(i % 3);
  const std::string text = Written(played);

  Game back{screen, random};
  back.pool.StationMax = 3199;
  std::istringstream in(text);
  ASSERT_TRUE(ReadSavedGameFrom(back, in).ok);
  EXPECT_EQ(back.windowLines, played.windowLines);
  EXPECT_EQ(back.contact.Hiscall, "K9XYZ");
  EXPECT_EQ(back.contact.Hisnumber, "  12");
  // Signoff is set after the read so the remaining flags can be compared as a whole.
  EXPECT_FALSE(back.contact.PartReceived[Part::Signoff]);  // not kept in the file
  back.contact.PartReceived[Part::Signoff] = true;
  EXPECT_EQ(back.contact.PartReceived, played.contact.PartReceived);
  for (int i = 0; i < kPoolSize; ++i) {
    EXPECT_EQ(back.pool.stations[i].worked, played.pool.stations[i].worked) << "station " << i;
    EXPECT_EQ(back.pool.stations[i].call, played.pool.stations[i].call) << "station " << i;
  }
  EXPECT_EQ(back.map.SectionStatus, played.map.SectionStatus);
  EXPECT_EQ(back.contact.StationState, ssHeardSection);
  // Every value the file holds is back: writing again gives the same bytes.
  EXPECT_EQ(Written(back), text);
}

// The three lines are counted, and the two window lines read stay in the window even though the
// read fails.
TEST_F(SavedGameTest, fileEndingInsideTheWindowsIsAReadErrorAfterTheLinesRead) {
  const auto count = Read(FileText({"#Memo1", "one", "two"}));
  EXPECT_FALSE(count.ok);
  EXPECT_EQ(count.lines, 3);
  EXPECT_EQ(g.Lines(TextWindow::Incoming), (std::vector<std::string>{"one", "two"}));
  EXPECT_TRUE(g.qsoNumberText.empty());  // no window refresh
}

// "XIX" is not a number, so the read fails after the 5 window lines and the 14 values before the
// day. The window line read earlier stays.
TEST_F(SavedGameTest, lettersForTheDayStopAtTheLineBeforeIt) {
  auto values = Values();
  values[14] = "XIX";
  const auto windows =
      std::vector<std::string>{"#Memo1", "hello", "#Memo2", "#Memo3", "# End of Memos"};
  const auto count = Read(FileText(Join(windows, values)));
  EXPECT_FALSE(count.ok);
  EXPECT_EQ(count.lines, 5 + 14);
  EXPECT_EQ(g.Lines(TextWindow::Incoming), std::vector<std::string>{"hello"});
}

// 4294967338 is 2^32 + 42, so wrapping it to 32 bits would give the 42 the file otherwise holds.
// Instead the read fails after 22 values, and Mynumber keeps its start value 0.
TEST_F(SavedGameTest, numberBeyond32BitsIsAReadError) {
  auto values = Values();
  values[22] = "4294967338";  // Mynumber
  const auto windows = std::vector<std::string>{"#Memo1", "#Memo2", "#Memo3", "# End of Memos"};
  const auto count = Read(FileText(Join(windows, values, SectionLines(-1, -1))));
  EXPECT_FALSE(count.ok);
  EXPECT_EQ(count.lines, 4 + 22);
  EXPECT_EQ(g.log.Mynumber, 0);
}

// A four-digit day is cut to three characters. Negative OpMinutes, Hour and Minute become 0, a
// negative Mynumber is kept, and an unknown station state leaves the one the game had. The file
// has only the station marker and no station lines, yet still reads.
TEST_F(SavedGameTest, valuesOutOfRangeAreTakenSafely) {
  auto values = Values();
  values[14] = "1234";  // Day
  values[19] = "-3";    // OpMinutes
  values[20] = "-5";    // Hour
  values[21] = "-7";    // Minute
  values[22] = "-3";    // Mynumber
  values[24] = "99";    // StationState
  g.contact.StationState = ssHeardCQ;
  const auto windows = std::vector<std::string>{"#Memo1", "#Memo2", "#Memo3", "# End of Memos"};
  ASSERT_TRUE(Read(FileText(Join(windows, values, SectionLines(-1, -1),
                                 std::vector<std::string>{"# End of sections"})))
                  .ok);
  EXPECT_EQ(g.clock.DayText, "123");
  EXPECT_EQ(g.clock.OpMinutes, 0);
  EXPECT_EQ(g.clock.Minute, 0);
  EXPECT_EQ(g.clock.Hour, 0);
  EXPECT_EQ(g.log.Mynumber, -3);
  EXPECT_EQ(g.contact.StationState, ssHeardCQ);
}

// Section 4 is left untouched and stays needed; each changed line marks its section heard or
// worked.
TEST_F(SavedGameTest, sectionLinesAreMatchedByNameAndLetter) {
  auto sections = SectionLines(-1, -1);
  sections[0] = std::string(kSectionNames[0]) + ", W";  // blank before the letter: heard
  sections[1] = std::string(kSectionNames[1]) + " ,W";  // blank before the comma: worked
  sections[2] = "XX,W";                                 // another section's name: heard
  sections[3] = "";                                     // nothing: heard
  const auto windows = std::vector<std::string>{"#Memo1", "#Memo2", "#Memo3", "# End of Memos"};
  ASSERT_TRUE(Read(FileText(Join(windows, Values(), sections,
                                 std::vector<std::string>{"# End of sections"})))
                  .ok);
  EXPECT_EQ(g.map.SectionStatus[0], SectionState::Heard);
  EXPECT_EQ(g.map.SectionStatus[1], SectionState::Worked);
  EXPECT_EQ(g.map.SectionStatus[2], SectionState::Heard);
  EXPECT_EQ(g.map.SectionStatus[3], SectionState::Heard);
  EXPECT_EQ(g.map.SectionStatus[4], SectionState::Needed);
}

// The file stops after station 0, so stations 1 and 2 keep their values. The read still counts as
// good, and the restore refreshes the window with QSO number 42.
TEST_F(SavedGameTest, fileEndingInsideTheStationLinesKeepsTheRestAndRefreshes) {
  g.pool.stations[2].worked = StationLogState::Worked;
  g.pool.stations[2].band = "80";
  const auto windows = std::vector<std::string>{"#Memo1", "#Memo2", "#Memo3", "# End of Memos"};
  const auto count =
      Restore(FileText(Join(windows, Values(), SectionLines(-1, -1),
                            std::vector<std::string>{"# End of sections", "0,W1AW,20,W"})));
  ASSERT_TRUE(count.ok);
  EXPECT_EQ(g.pool.stations[0].call, "W1AW");
  EXPECT_EQ(g.pool.stations[2].call, "K2AA");
  EXPECT_EQ(g.pool.stations[2].worked, StationLogState::Worked);
  EXPECT_EQ(g.pool.stations[2].band, "80");
  EXPECT_EQ(g.qsoNumberText, "42");
}

// The station list grew after the save: the end marker ends the station
// lines and is never taken for the next station.
TEST_F(SavedGameTest, shortGameOverALargerPoolStopsAtTheEndMarker) {
  // Station 2 must stay as it was, because the marker after station 1 ends the station lines.
  g.pool.stations[2].worked = StationLogState::NotWorked;
  const auto windows = std::vector<std::string>{"#Memo1", "#Memo2", "#Memo3", "# End of Memos"};
  const auto count =
      Read(FileText(Join(windows, Values(), SectionLines(-1, -1),
                         std::vector<std::string>{"# End of sections", "0,W1AW,20,W", "1,K1AA,99,N",
                                                  "# End of call states"})));
  ASSERT_TRUE(count.ok);
  EXPECT_EQ(g.pool.stations[0].worked, StationLogState::Worked);
  EXPECT_EQ(g.pool.stations[2].call, "K2AA");
  EXPECT_EQ(g.pool.stations[2].band, "99");
  EXPECT_EQ(g.pool.stations[2].worked, StationLogState::NotWorked);
}

// The section lines are all there but the section marker is not, so the read fails after 4 + 28 +
// 75 lines.
TEST_F(SavedGameTest, fileEndingBeforeTheSectionMarkerIsAReadError) {
  const auto windows = std::vector<std::string>{"#Memo1", "#Memo2", "#Memo3", "# End of Memos"};
  const auto count = Read(FileText(Join(windows, Values(), SectionLines(-1, -1))));
  EXPECT_FALSE(count.ok);
  EXPECT_EQ(count.lines, 4 + 28 + 75);
}

// The single byte E9 in the file becomes the two UTF-8 bytes C3 A9.
TEST_F(SavedGameTest, latinOneWindowLineIsReadAsUtf8) {
  ASSERT_TRUE(Read(HandWritten({"#Memo1", "Caf\xE9", "#Memo2", "#Memo3", "# End of Memos"})).ok);
  EXPECT_EQ(g.Lines(TextWindow::Incoming), std::vector<std::string>{"Caf\xC3\xA9"});
}

// No line is written, no message is shown, and no file or folder is created.
TEST_F(SavedGameTest, saveIntoAMissingFolderFailsInLineZeroAndLeavesNothing) {
  g.options.SavedGameFile = (folder / "gone" / "game.sav").string();
  const LineCount count = WriteSavedGameFile(g);
  EXPECT_FALSE(count.ok);
  EXPECT_EQ(count.lines, 0);
  EXPECT_TRUE(screen.messages.empty());
  EXPECT_TRUE(folder.Names().empty());
}

// The relative file name is taken inside g.folder. The hook receives the count of lines written
// and stops the save when it returns true, here at 40. The old file keeps its bytes and no other
// file is left.
TEST_F(SavedGameTest, interruptedSaveLeavesTheOldFileByteForByte) {
  g.options.SavedGameFile = "game.sav";
  const std::string old = "an old game\r\n";
  WriteBytes(folder / "game.sav", old);
  g.AppendLine(TextWindow::Log, "a contact");
  const LineCount count = WriteSavedGameFile(g, [](int written) { return written == 40; });
  EXPECT_FALSE(count.ok);
  EXPECT_EQ(count.lines, 40);
  EXPECT_EQ(ReadBytes(folder / "game.sav"), old);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"game.sav"});
}

}  // namespace
}  // namespace tovk
