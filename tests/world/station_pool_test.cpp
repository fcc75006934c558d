// Loading the station list: comments, trimming, the own callsign, the Debug
// listing, failing lines and input that must not upset the loader.
#include "world/station_pool.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/recording_screen.h"
#include "support/scripted_random.h"

namespace tovk {
namespace {

// Load feeds text through a string stream to the stream form of LoadStationPool, so these tests
// need no files.
class StationPoolTest : public ::testing::Test {
 protected:
  PoolLoad Load(const std::string& text) {
    std::istringstream in(text);
    return LoadStationPool(g, in);
  }

  testing::RecordingScreen screen;
  testing::ScriptedRandom random;
  Game g{screen, random};
};

TEST_F(StationPoolTest, ReadsStationsTrimmedAndSkipsComments) {
  // The comment line adds no station, and blanks around the comma are trimmed. StationMax holds
  // the last used index, so two stations give 1.
  EXPECT_EQ(Load("# the station list\nK1ABC, 0\nW6XYZ , 40\n"), PoolLoad::Loaded);
  EXPECT_EQ(g.pool.StationMax, 1);
  EXPECT_EQ(g.pool.stations[0].call, "K1ABC");
  EXPECT_EQ(g.pool.stations[0].section, 0);
  EXPECT_EQ(g.pool.stations[1].call, "W6XYZ");
  EXPECT_EQ(g.pool.stations[1].section, 40);
  EXPECT_TRUE(screen.messages.empty());
}

TEST_F(StationPoolTest, BlankLinesAndAnyLineEndAreSkippedUncounted) {
  // Lines ending in CR LF, in a bare CR or in nothing at all are all read, and lines of only
  // blanks or tabs are skipped.
  EXPECT_EQ(Load("K1ABC,0\r\n\r\n   \t\r\nW6XYZ,40\rN2EQ,14"), PoolLoad::Loaded);
  EXPECT_EQ(g.pool.StationMax, 2);
  EXPECT_EQ(g.pool.stations[1].call, "W6XYZ");
  EXPECT_EQ(g.pool.stations[2].call, "N2EQ");
  EXPECT_EQ(g.pool.stations[2].section, 14);
}

// A line whose callsign equals Mycall exactly is replaced by W3/Q3CCC in section 14, with its
// worked state reset. With Debug on, each station is also written to the Incoming window as index,
// call and section.
TEST_F(StationPoolTest, OwnCallsignBecomesTheFixedStationAndDebugListsEntries) {
  g.own.Mycall = "K1ABC";
  g.options.Debug = true;
  g.pool.stations[1].worked = StationLogState::Worked;
  EXPECT_EQ(Load("#\nN2EQ,7\nK1ABC, 3\nK1ABCD,3\n"), PoolLoad::Loaded);
  EXPECT_EQ(g.pool.stations[1].call, "W3/Q3CCC");
  EXPECT_EQ(g.pool.stations[1].section, 14);
  EXPECT_EQ(g.pool.stations[1].worked, StationLogState::NotWorked);
  EXPECT_EQ(g.pool.stations[2].call, "K1ABCD");  // only an exact match is replaced
  EXPECT_EQ(g.Lines(TextWindow::Incoming),
            (std::vector<std::string>{"0 | N2EQ, 7", "1 | W3/Q3CCC, 14", "2 | K1ABCD, 3"}));
}

// Callsigns keep their first ten characters. Sections take any signed whole number, a leading plus
// included, and are not checked against the section table here.
TEST_F(StationPoolTest, KeepsTenCharactersOfACallsignAndAnyWholeNumber) {
  EXPECT_EQ(Load("KA1ABCDEFGHIJ,5\nW1AW,-1\nW2AA,+12\nW3AA,99\n"), PoolLoad::Loaded);
  EXPECT_EQ(g.pool.stations[0].call, "KA1ABCDEFG");
  EXPECT_EQ(g.pool.stations[1].section, -1);
  EXPECT_EQ(g.pool.stations[2].section, 12);
  EXPECT_EQ(g.pool.stations[3].section, 99);
}

// A callsign that is not UTF-8 reads as Latin-1, as the settings file and
// the saved game read their lines; UTF-8 stays as it is, and the ten
// characters a callsign keeps are counted after decoding.
TEST_F(StationPoolTest, CallsignThatIsNotUtf8ReadsAsLatinOne) {
  const struct {
    std::string line;
    std::string call;
  } cases[] = {
      {"K1\xC4XY, 0", "K1\xC3\x84XY"},          // Latin-1 A umlaut
      {"K2\xC3\x84XY, 0", "K2\xC3\x84XY"},      // the same in UTF-8
      {"K3\xC3, 0", "K3\xC3\x83"},              // a cut-off sequence
      {"\xC0\x80K4, 0", "\xC3\x80\xC2\x80K4"},  // an overlong NUL
      {"\xE9\xE9\xE9\xE9\xE9K5XYZUV, 0", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9K5XYZ"},
  };
  // Every case loads into slot 0 of the same Game. In the last case, five Latin-1 bytes decode to
  // five two-byte characters, which with K5XYZ make the ten characters kept, so UV is dropped.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_EQ(Load(c.line + "\n"), PoolLoad::Loaded);
    EXPECT_EQ(g.pool.stations[0].call.str(), c.call);
  }
}

TEST_F(StationPoolTest, FailingLineReportsEntriesSoFarAndKeepsThem) {
  g.pool.StationMax = 7;
  // The failing line stops the load. The two stations read before it stay in slots 0 and 1, K9AA
  // is never stored, and StationMax keeps its old 7. The message counts the stations read (2), not
  // the file line (5).
  EXPECT_EQ(Load("# list\nK1ABC,0\n\nW6XYZ,40\nN2EQ,x\nK9AA,56\n"), PoolLoad::Failed);
  EXPECT_EQ(screen.messages, std::vector<std::string>{"Error reading file TOVK.SS in line 2"});
  EXPECT_EQ(g.pool.stations[1].call, "W6XYZ");
  EXPECT_TRUE(g.pool.stations[2].call.empty());
  EXPECT_EQ(g.pool.StationMax, 7);
}

TEST_F(StationPoolTest, NumbersThatAreNotWholeOrDoNotFitFailTheLine) {
  // Each bad line follows one good station, so every failure reports 1, and a fresh Game and
  // screen for each line keep the messages apart.
  for (const char* line :
       {"K1ABC", "K1ABC,", "K1ABC, ", "K1ABC,12abc", "K1ABC,1 2", "K1ABC,99999999999", "K1ABC,-",
        "K1ABC,0x1F", "K1ABC,+-3", "K1ABC,4294967296", ",,"}) {
    testing::RecordingScreen lineScreen;
    Game fresh(lineScreen, random);
    std::istringstream in(std::string("W1AW,0\n") + line + "\n");
    EXPECT_EQ(LoadStationPool(fresh, in), PoolLoad::Failed) << line;
    EXPECT_EQ(lineScreen.messages, std::vector<std::string>{"Error reading file TOVK.SS in line 1"})
        << line;
  }
}

TEST_F(StationPoolTest, StopsAtThePoolCapacity) {
  std::string text;
  // The last generated call, W3199AA, shows kPoolCapacity is 3200. W9ZZZ and the invalid line
  // after it are never read, so no error appears and the slot past the capacity stays empty.
  for (int i = 0; i < kPoolCapacity; ++i) text += "W" + std::to_string(i) + "AA,1\n";
  text += "W9ZZZ,2\nnot a station\n";
  EXPECT_EQ(Load(text), PoolLoad::Loaded);
  EXPECT_EQ(g.pool.StationMax, kPoolCapacity - 1);
  EXPECT_EQ(g.pool.stations[kPoolCapacity - 1].call, "W3199AA");
  EXPECT_TRUE(g.pool.stations[kPoolCapacity].call.empty());
  EXPECT_TRUE(screen.messages.empty());
}

TEST_F(StationPoolTest, ListWithoutStationsLeavesAnEmptyPool) {
  g.pool.StationMax = 12;
  // An empty list sets StationMax to 0, the same value a single station gives, over the 12 set
  // before.
  EXPECT_EQ(Load("# nothing here\n\n"), PoolLoad::Loaded);
  EXPECT_EQ(g.pool.StationMax, 0);
  EXPECT_EQ(Load(""), PoolLoad::Loaded);
  EXPECT_EQ(g.pool.StationMax, 0);
}

TEST_F(StationPoolTest, SurvivesBinaryInputAndHugeLines) {
  // Five million characters, whether as a call, as a number or as blanks before the number, fail
  // or load just as a short line would.
  std::string binary("\0\xFF\x01,\x80\n", 6);
  EXPECT_EQ(Load(binary), PoolLoad::Failed);

  std::string huge(5'000'000, 'K');
  EXPECT_EQ(Load(huge + "\n"), PoolLoad::Failed);
  EXPECT_EQ(Load(huge + ",1\n"), PoolLoad::Loaded);
  EXPECT_EQ(g.pool.stations[0].call, "KKKKKKKKKK");
  EXPECT_EQ(Load("W1AW," + std::string(5'000'000, '9')), PoolLoad::Failed);
  EXPECT_EQ(Load("W1AW," + std::string(5'000'000, ' ') + "7"), PoolLoad::Loaded);
  EXPECT_EQ(g.pool.stations[0].section, 7);
}

class StationFileTest : public StationPoolTest {
 protected:
  void SetUp() override {
    // Each test gets its own temporary folder, named from the run's seed and the test name,
    // emptied before and removed after. g.folder points the file form of LoadStationPool at it.
    folder = std::filesystem::temp_directory_path() /
             ("tovk_pool_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    g.folder = folder;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
};

TEST_F(StationFileTest, MissingFileIsNotReported) {
  g.pool.StationMax = 5;
  // A missing TOVK.SS gives Missing with no message and leaves StationMax as it was.
  EXPECT_EQ(LoadStationPool(g), PoolLoad::Missing);
  EXPECT_TRUE(screen.messages.empty());
  EXPECT_EQ(g.pool.StationMax, 5);
}

TEST_F(StationFileTest, ReadsTheStationFileInTheProgramsFolder) {
  std::ofstream(folder / "TOVK.SS") << "# list\nK1ABC,0\nW6XYZ,40\n";
  EXPECT_EQ(LoadStationPool(g), PoolLoad::Loaded);
  EXPECT_EQ(g.pool.StationMax, 1);
}

TEST_F(StationFileTest, AFolderInPlaceOfTheFileIsAReadingError) {
  std::filesystem::create_directories(folder / "TOVK.SS");
  // A folder named TOVK.SS fails before any station is read, so the message reports 0.
  EXPECT_EQ(LoadStationPool(g), PoolLoad::Failed);
  EXPECT_EQ(screen.messages, std::vector<std::string>{"Error reading file TOVK.SS in line 0"});
}

}  // namespace
}  // namespace tovk
