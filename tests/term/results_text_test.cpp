// The results summary's lines in the terminal, the date and time of a run,
// and the after-the-contest commands: export, results and the end of the
// contest with its practice history line.
#include "term/results_text.h"

#include <fstream>
#include <regex>

#include "engine/actions.h"
#include "persist/practice_history.h"
#include "persist/temp_folder.h"
#include "support/logbook_lines.h"
#include "term/command.h"
#include "term/command_runner.h"
#include "term/term_fixture.h"

namespace tovk::term {
namespace {

// Each hour row holds twelve counts right-aligned in four columns, so the 54 hourly counts fill
// four rows of 12 and a last row of 6. Index 13 is the second entry of the second row, and index
// 53 is the sixth and last entry of the fifth row.
TEST(ResultsLines, laysOutFiguresBandsHoursNeededSectionsAndRuns) {
  ResultsSummary s;
  s.contacts = 12, s.sections = 3, s.scoreText = "72", s.rateText = "30";
  s.dupes = 1, s.lids = 2, s.operatingTime = "00:24";
  // The band counts are listed in the order 80, 40, 20, 15 and 10 m, which is the order the
  // expected Bands line prints them.
  s.contactsPerBand = {0, 10, 2, 0, 0};
  s.contactsPerHour[0] = 3, s.contactsPerHour[13] = 9, s.contactsPerHour[53] = 104;
  s.sectionsNeeded = {{"W1", {"CT", "EMA"}}, {"VE", {"NWT"}}};
  s.unreadLines = 2;
  // The run's fields appear in the Run line in the same order: time, call, power in W, QSOs,
  // sections, score, dupes, lids and operating time.
  const std::vector<PracticeRun> runs = {
      {"2024-11-16T14:05:09", "K1ABC", 100, 10, 3, 60, 0, 1, "00:20"}};
  // Ten "   0" columns fill the middle of a full twelve-hour row.
  std::string zeros10;
  for (int i = 0; i < 10; ++i) zeros10 += "   0";
  EXPECT_EQ(
      ResultsLines(s, runs),
      (Lines{"Contacts 12  Sections 3  Score 72  Q/hr 30", "Dupes 1  Lids 2  Operating time 00:24",
             "Log lines that could not be read 2", "Bands 80m 0  40m 10  20m 2  15m 0  10m 0",
             "Hours from Nov 18 21:00:   3" + zeros10 + "   0",
             "Hours from Nov 19 09:00:   0   9" + zeros10,
             "Hours from Nov 19 21:00:   0   0" + zeros10,
             "Hours from Nov 20 09:00:   0   0" + zeros10,
             "Hours from Nov 20 21:00:   0   0   0   0   0 104", "Needed W1: CT EMA",
             "Needed VE: NWT",
             "Run 2024-11-16T14:05:09  K1ABC  100 W  10 QSOs  3 sections  score 60  "
             "dupes 0  lids 1  op 00:20"}));

  // With nothing needed and no unread lines, the unread line disappears and the needed list
  // becomes one "none" line. With no runs the result is 2 figure lines, 1 band line, 5 hour rows
  // and 1 needed line, which makes 9.
  s.sectionsNeeded.clear();
  s.unreadLines = 0;
  const Lines lines = ResultsLines(s, {});
  EXPECT_EQ(lines.back(), "Needed none: every section worked");
  EXPECT_EQ(lines.size(), 9u);
}

// Only the shape is checked, four-digit year down to seconds with a literal T, since the value
// depends on the current local time.
TEST(LocalIsoTimestamp, isDateTeeTimeToTheSecond) {
  const std::string text = LocalIsoTimestamp(std::chrono::system_clock::now());
  EXPECT_TRUE(std::regex_match(text, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)"))) << text;
}

// The keyword and format match in any case. The file name is taken after the blanks that follow
// the format, keeps its inner blank and loses the trailing one. Each refused form echoes the whole
// input after the fixed error text.
TEST(ParseExport, takesAFormatAndAFileName) {
  const TermCommand cabrillo = ParseCommand("Export CABRILLO  my log.log ");
  EXPECT_EQ(cabrillo.kind, CommandKind::Run);
  EXPECT_EQ(cabrillo.command, Command::ExportCabrillo);
  EXPECT_EQ(cabrillo.input.file, "my log.log");
  EXPECT_EQ(ParseCommand("export adif k.adi").command, Command::ExportAdif);
  EXPECT_EQ(ParseCommand("export check k.txt").command, Command::ExportCheckReport);
  EXPECT_EQ(ParseCommand("results").command, Command::Results);
  for (const char* wrong : {"export", "export adif", "export csv k.csv"}) {
    const TermCommand command = ParseCommand(wrong);
    EXPECT_EQ(command.kind, CommandKind::Invalid) << wrong;
    EXPECT_EQ(command.error,
              std::string("export needs cabrillo, adif or check and a file name: ") + wrong);
  }
}

// The game folder and settings file sit in a fresh temporary folder, and the clock is fixed so run
// lines get a known timestamp. The logbook holds one readable contact and one line that cannot be
// read. The final Printed() drains the setup's output, so each test starts from empty.
class AfterContestTest : public TermFixture {
 protected:
  AfterContestTest() {
    g.folder = folder.path();
    g.settingsFile = folder / "tovk.ini";
    session.SetClock([] { return std::string("2024-11-16T14:05:09"); });
    g.own.Mycall = "K1ABC";
    g.log.Mynumber = 2;
    g.log.SectionsWorked = 1;
    testing::RestoreLogbook(g, {"1977/11/18|21:05|W1AW      | 40|   12| B | 69| CT  |    1",
                                "1977/11/18|21:09|N2EQ  edited by hand"});
    Printed();
  }
  // A line is run just as the terminal would run it after parsing.
  void Run(const std::string& line) { RunCommand(session, screen, ParseCommand(line)); }
  // Keeps only the printed lines that start with the tag; rfind with position 0 is a starts-with
  // test.
  Lines Tagged(const std::string& tag) {
    Lines lines;
    for (const std::string& line : Printed())
      if (line.rfind(tag, 0) == 0) lines.push_back(line);
    return lines;
  }

  tovk::testing::TempFolder folder;
};

// The unreadable logbook line is skipped and reported, so only one contact reaches the file.
// getline strips the LF but keeps the CR.
TEST_F(AfterContestTest, exportWritesBesideTheGameAndAsksBeforeReplacing) {
  Run("export cabrillo k.log");
  EXPECT_EQ(Printed(), (Lines{"msg | Wrote 1 contact to k.log",
                              "msg | Skipped 1 log line that could not be read"}));
  std::ifstream in(folder / "k.log");
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "START-OF-LOG: 3.0\r");  // Cabrillo lines end CR LF

  // The "n" answer is queued before the command so the overwrite question reads it; the question
  // is then the only output.
  Type("n\n");
  Run("export adif k.log");
  EXPECT_EQ(Printed(), (Lines{"ask | k.log exists, overwrite ?"}));

  // A path inside a folder that does not exist cannot be written, and the message names the full
  // path.
  Run("export adif " + (folder / "none" / "k.adi").string());
  EXPECT_EQ(Printed(), (Lines{"msg | Error writing file " + (folder / "none" / "k.adi").string()}));
}

// Setting the clock past the contest's last hour and refreshing makes the next action end the
// contest. The over message comes first, then the summary tagged res, ending with the one new
// history run stamped by the fixed clock.
TEST_F(AfterContestTest, contestEndAddsOneHistoryLineAndPrintsTheSummaryWithIt) {
  g.clock.Day = 21, g.clock.Hour = 3;
  RefreshDisplay(g);
  Run("tick");  // the session takes the contest's end up after the action
  const Lines printed = Printed();
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed.front(), "msg | Contest is over");
  EXPECT_EQ(printed[1], "res | Contacts 1  Sections 1  Score 2  Q/hr -");
  EXPECT_EQ(printed.back(),
            "res | Run 2024-11-16T14:05:09  K1ABC  100 W  1 QSOs  1 sections  score 2  dupes 0  "
            "lids 0  op 00:00");

  // A later refresh repeats only the over message, and results reprints the summary without adding
  // another history run.
  RefreshDisplay(g);
  EXPECT_EQ(Printed(), (Lines{"msg | Contest is over"}));
  Run("results");
  EXPECT_EQ(Tagged("res | Run ").size(), 1u);  // still the one run
}

// A directory at the history file's path makes the write fail. The error is printed between the
// over message and the summary, and the summary still follows.
TEST_F(AfterContestTest, aHistoryThatCannotBeWrittenIsReportedAndTheSummaryStillShown) {
  std::filesystem::create_directory(folder / "tovk-history.csv");  // a folder in its way
  g.clock.Day = 22;
  RefreshDisplay(g);
  Run("tick");
  const Lines printed = Printed();
  ASSERT_GE(printed.size(), 3u);
  EXPECT_EQ(printed[1], "msg | Error writing file " + (folder / "tovk-history.csv").string());
  EXPECT_EQ(printed[2], "res | Contacts 1  Sections 1  Score 2  Q/hr -");
}

}  // namespace
}  // namespace tovk::term
