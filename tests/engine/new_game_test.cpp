// The new-game reset and the "New" button.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/game_fixture.h"

namespace tovk::testing {
namespace {

// Each test process gets its own temporary folder, named after its process id, for the station
// list the reset reads. TearDown removes it again.
class NewGameTest : public GameTest {
 protected:
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tovk_new_game_" + std::to_string(::getpid()));

  // Every value set here differs from what a new game starts with, so each later expectation shows
  // that the reset touched it. Slot 76 and station 3200 are set as controls that the reset must
  // leave alone.
  void SetUp() override {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    g.folder = folder;
    g.clock.Day = 20, g.log.Mynumber = 40, g.log.SectionsWorked = 12, g.clock.Operating = true;
    g.map.SectionStatus[5] = SectionState::Worked, g.map.SectionStatus[76] = SectionState::Worked,
    g.pool.stations[3200].call = "K9ZZZ";
    g.pool.StationMax = 7, g.radio.Band = "20";
    g.AppendLine(TextWindow::Log, "a contact");
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // The list has a comment line and two stations, one with a space before its comma. After
  // loading, StationMax is 1 and slot 2 holds no section.
  void WriteStationList() { std::ofstream(folder / "TOVK.SS") << "# two\nK1ABC, 0\nW6XYZ , 40\n"; }
};

TEST_F(NewGameTest, resetsTheContestAndLoadsThePool) {
  WriteStationList();
  NewGame(g);
  EXPECT_EQ(g.clock.Day, 18);
  EXPECT_EQ(g.log.Mynumber, 1);
  EXPECT_EQ(g.log.SectionsWorked, 0);
  EXPECT_FALSE(g.clock.Operating);
  EXPECT_EQ(g.map.SectionStatus[5], SectionState::Needed);
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(g.pool.StationMax, 1);
  EXPECT_EQ(g.pool.stations[2].section, kNoSection);
  EXPECT_EQ(g.radio.Band, "40");
  EXPECT_EQ(g.bandBox, "40");
  EXPECT_EQ(g.qsoNumberText, "1");
  EXPECT_EQ(g.map.SectionStatus[76], SectionState::Worked);  // beyond the range the reset covers
  // Station slots beyond those loaded from the list keep their old callsigns.
  EXPECT_EQ(g.pool.stations[3200].call, "K9ZZZ");
}

TEST_F(NewGameTest, newButtonAsksAndEnablesTheControlsOnlyUnderAssist) {
  WriteStationList();
  // The first confirmation is declined, so the serial stays at 40; the second is accepted and
  // resets the game.
  screen.answers = {false, true};
  StartNewGame(g);
  EXPECT_EQ(g.log.Mynumber, 40);

  // With Assist off, the accepted reset leaves Call CQ disabled, as the test name requires.
  g.options.Assist = false;
  StartNewGame(g);
  EXPECT_EQ(screen.questions, (Texts{"Are you sure ?", "Are you sure ?"}));
  EXPECT_EQ(g.log.Mynumber, 1);
  EXPECT_FALSE(g.IsEnabled(Command::CallCq));
}

}  // namespace
}  // namespace tovk::testing
