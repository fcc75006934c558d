// The practice history file: the line a finished contest adds, keeping what
// was there, and reading the last runs back from any file.
#include "persist/practice_history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "persist/temp_folder.h"
#include "support/recording_screen.h"
#include "support/scripted_random.h"

namespace tovk {
namespace {

// Reads in binary so every byte, line ends included, is compared exactly as it was written.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Members are built in declaration order. Screen and random therefore exist before g, which is
// built on them, and temp exists before folder takes its path.
class PracticeHistoryTest : public ::testing::Test {
 protected:
  testing::RecordingScreen screen;
  testing::ScriptedRandom random;
  Game g{screen, random};
  // A folder of its own: ctest runs the tests of this fixture side by side.
  testing::TempFolder temp;
  // Each test writes into this fixture's own folder, so the history file is absent unless a test
  // creates it.
  std::filesystem::path folder = temp.path();
  std::filesystem::path file = folder / "tovk-history.csv";

  // These values produce the expected line below. Myprec B writes power 1000, Mynumber 101 writes
  // 100 contacts, DupeCount and ErrorCount fill dupes and lids, and 23 hours 5 minutes is written
  // as 23:05. The expected score 8000 matches 100 contacts × 2 × 40 sections.
  PracticeHistoryTest() {
    g.own.Mycall = "Q1AAA";
    g.own.Myprec = "B";
    g.log.Mynumber = 101;
    g.log.SectionsWorked = 40;
    g.log.DupeCount = 3;
    g.log.ErrorCount = 7;
    g.clock.OpHours = 23;
    g.clock.OpMinutes = 5;
  }
};

// The history file sits in the settings file's folder. A first run writes the 11-column header,
// then a 9-field line: with no log check, accuracy and checked score are left off.
TEST_F(PracticeHistoryTest, firstRunCreatesHeaderAndLineBesideTheSettingsFile) {
  EXPECT_EQ(PracticeHistoryPath("/opt/tovk/tovk.ini"),
            std::filesystem::path("/opt/tovk/tovk-history.csv"));
  ASSERT_TRUE(AppendPracticeHistory(file, g, "2024-11-16T21:30:00"));
  EXPECT_EQ(ReadAll(file),
            "run,call,power,contacts,sections,score,dupes,lids,operating time,accuracy,"
            "checked score\n"
            "2024-11-16T21:30:00,Q1AAA,1000,100,40,8000,3,7,23:05\n");
  // Only the history file is in the folder afterwards, so no temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

// The earlier text ends without a newline and holds damaged lines. The append adds a line break
// first and keeps every earlier byte, header included, instead of rewriting them.
TEST_F(PracticeHistoryTest, laterRunsKeepEarlierLinesByteForByte) {
  std::string earlier = "run,call\n2024-01-01T00:00:00,\"Q1,AAA\",100,1,1,2,0,0,00:10\ngarbage";
  std::ofstream(file, std::ios::binary) << earlier;
  // Myprec A writes power 100 where B writes 1000.
  g.own.Myprec = "A";
  ASSERT_TRUE(AppendPracticeHistory(file, g, "2024-11-17T10:00:00"));
  EXPECT_EQ(ReadAll(file), earlier + "\n2024-11-17T10:00:00,Q1AAA,100,100,40,8000,3,7,23:05\n");
}

// A directory sits at the file's path. The append fails and leaves the directory as it was, and
// the reader returns no runs.
TEST_F(PracticeHistoryTest, aFileThatCannotBeReplacedIsLeftAlone) {
  std::filesystem::create_directories(file);  // a folder where the file should be
  EXPECT_FALSE(AppendPracticeHistory(file, g, "2024-11-17T10:00:00"));
  EXPECT_TRUE(std::filesystem::is_directory(file));
  EXPECT_TRUE(ReadPracticeHistory(file, 10).empty());
}

// Only well-formed runs are kept: the non-numeric contacts, the unclosed quote, the binary line
// and the time without a colon are passed over, and the header does not become a run. That leaves
// 1, 2 and 6 January; a limit of 2 keeps the last two, oldest first.
TEST_F(PracticeHistoryTest, readerKeepsTheLastRunsAndPassesOverDamage) {
  std::istringstream in(
      "run,call,power,contacts,sections,score,dupes,lids,operating time\n"
      "2024-01-01T00:00:00,Q1AAA,100,1,1,2,0,0,00:10\r\n"
      "2024-01-02T00:00:00,\"Q1,\"\"A\",1000,5,2,20,1,1,01:00\n"
      "2024-01-03T00:00:00,Q1AAA,100,x,1,2,0,0,00:10\n"
      "2024-01-04T00:00:00,\"Q1AAA,100,1,1,2,0,0,00:10\n"
      "\x01\xFF\xFE,,,,\n"
      "2024-01-05T00:00:00,Q1AAA,100,1,1,2,0,0,0010\n"
      "2024-01-06T00:00:00,Q1AAA,100,9,3,54,0,2,02:15\n");
  std::vector<PracticeRun> runs = ReadPracticeHistory(in, 2);
  ASSERT_EQ(runs.size(), 2u);
  // A quoted call keeps its comma, and a doubled quote reads as one quote.
  EXPECT_EQ(runs[0].call, "Q1,\"A");
  EXPECT_EQ(runs[0].power, 1000);
  EXPECT_EQ(runs[1].when, "2024-01-06T00:00:00");
  EXPECT_EQ(runs[1].score, 54);
  EXPECT_EQ(runs[1].operatingTime, "02:15");
}

// The call holds a comma and a quote, so it reads back equal only if the writer quotes it. The
// second append takes a ready PracticeRun and writes accuracy and checked score after the
// operating time.
TEST_F(PracticeHistoryTest, whatIsAppendedReadsBackWithOrWithoutALogCheck) {
  g.own.Mycall = "Q1,\"AA";
  ASSERT_TRUE(AppendPracticeHistory(file, g, "2024-11-16T21:30:00"));
  PracticeRun checked = PracticeRunOf(g, "2024-11-17T21:30:00");
  checked.accuracy = 93;
  checked.checkedScore = 6400;
  ASSERT_TRUE(AppendPracticeHistory(file, checked));
  EXPECT_NE(ReadAll(file).find(",23:05,93,6400\n"), std::string::npos);
  std::vector<PracticeRun> runs = ReadPracticeHistory(file, 10);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0], PracticeRunOf(g, "2024-11-16T21:30:00"));
  EXPECT_EQ(runs[1], checked);
  // A file that does not exist reads as no runs.
  EXPECT_TRUE(ReadPracticeHistory(folder / "none.csv", 10).empty());
}

}  // namespace
}  // namespace tovk

namespace tovk {
namespace {

// A file an earlier version wrote (a contest, one copied by ear) with a
// timed run after it: the old lines read as before, the timed run with its
// own fields, and a line of the future layout passed over.
TEST(PracticeHistoryTimedRuns, oldLinesReadAsBeforeBesideTimedRuns) {
  // A stopped value of true is written as "stopped". The last field, the largest unsigned 64-bit
  // value, is written in full.
  TimedRunRecord timed{30, 12, true, "-", 1, 18446744073709551615ull};
  PracticeRun run{"2026-12-13T09:00:00", "Q1AAA", 100, 20, 15, 600, 1, 2, "00:12", 93, 550, timed};
  const std::string timedLine = FormatPracticeRun(run);
  EXPECT_EQ(timedLine,
            "2026-12-13T09:00:00,Q1AAA,100,20,15,600,1,2,00:12,93,550,timed,30,12,stopped,-,1,"
            "18446744073709551615");
  // The lines are an old 9-field line, an 11-field checked line, the timed line, and a line that
  // ends right after "timed" with no timed fields. That last line is passed over, so three runs
  // come back.
  std::istringstream in(std::string(kPracticeHistoryHeader) + "\n" +
                        "2024-11-16T21:30:00,Q1AAA,1000,100,40,8000,3,7,23:05\n" +
                        "2024-11-17T21:30:00,Q1AAA,100,50,30,3000,0,1,10:00,88,2500\n" + timedLine +
                        "\n" + "2026-12-14T09:00:00,Q1AAA,100,1,1,2,0,0,00:01,,,timed\n");
  const std::vector<PracticeRun> runs = ReadPracticeHistory(in, 10);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].contacts, 100);
  // An old line leaves both accuracy and the timed record unset.
  EXPECT_FALSE(runs[0].accuracy || runs[0].timed);
  EXPECT_EQ(runs[1].checkedScore, std::optional<int>(2500));
  EXPECT_FALSE(runs[1].timed);
  EXPECT_EQ(runs[2], run);

  // Without a log check the two fields stay, empty.
  run.accuracy.reset();
  run.checkedScore.reset();
  run.timed->stopped = false;
  const std::string plain = FormatPracticeRun(run);
  EXPECT_NE(plain.find(",00:12,,,timed,30,12,full,"), std::string::npos);
  EXPECT_EQ(ParsePracticeRun(plain), std::optional<PracticeRun>(run));
}

}  // namespace
}  // namespace tovk
