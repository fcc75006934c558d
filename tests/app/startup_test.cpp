// Program start without a window: settings, power factor, CQ text, the new
// game, the automatic restore, and the first showing.
#include "app/startup.h"

#include <gtest/gtest.h>

#include "app/game_files.h"
#include "persist/saved_game.h"
#include "persist/temp_folder.h"
#include "support/recording_screen.h"
#include "support/scripted_random.h"

namespace tovk {
namespace {

using testing::WriteBytes;

// Each test gets a screen that records what it is shown, a scripted random source, a Game wired to
// both, and a temporary folder that holds the settings and station files.
class StartupTest : public ::testing::Test {
 protected:
  testing::RecordingScreen screen;
  testing::ScriptedRandom random;
  Game g{screen, random};
  testing::TempFolder folder;

  void SetUp() override {
    random.fallback = 1;  // no mishap in the engine step
    g.folder = folder.path();
    g.settingsFile = folder / "tovk.ini";
    // Three station lines go into TOVK.SS, so every test starts from the same small station list.
    WriteBytes(folder / "TOVK.SS", "K1AA, 0\nK2BB, 5\nK3CC, 14\n");
  }
};

// Mycall K9XYZ and Myprec B give a power factor of 10 and a CQ text with that call. The three
// station lines written in SetUp give StationMax 2.
TEST_F(StartupTest, powerFactorAndCqTextFollowTheSettings) {
  WriteBytes(g.settingsFile, "[Calls]\nMycall=K9XYZ\nMyprec=B\n");
  StartUp(g);
  EXPECT_EQ(g.own.PowerFactor, 10);
  EXPECT_EQ(g.own.CQText, "Tovk de K9XYZ SS");
  EXPECT_EQ(g.log.Mynumber, 1);
  EXPECT_EQ(g.pool.StationMax, 2);

  // A second game whose settings file does not exist falls back to power factor 40 and call Q1AAA.
  Game other{screen, random};
  other.folder = folder.path();
  other.settingsFile = folder / "missing.ini";
  StartUp(other);
  EXPECT_EQ(other.own.PowerFactor, 40);
  EXPECT_EQ(other.own.CQText, "Tovk de Q1AAA SS");
}

// The first game is set up and saved. A fresh Game then starts with AutoSave=1 and must come back
// with the same log line, number and section state.
TEST_F(StartupTest, autoSaveRestoresTheSavedGameAtStart) {
  g.pool.StationMax = 2;
  g.log.Mynumber = 7;
  g.AppendLine(TextWindow::Log, "a logged contact");
  g.map.SectionStatus[5] = SectionState::Worked;
  g.options.SavedGameFile = "tovk.sav";
  ASSERT_TRUE(WriteSavedGame(g));
  WriteBytes(g.settingsFile, "[Controls]\nAutoSave=1\n");

  Game next{screen, random};
  next.folder = folder.path();
  next.settingsFile = g.settingsFile;
  StartUp(next);
  EXPECT_EQ(next.Lines(TextWindow::Log), std::vector<std::string>{"a logged contact"});
  EXPECT_EQ(next.log.Mynumber, 7);
  EXPECT_EQ(next.map.SectionStatus[5], SectionState::Worked);
  // An empty message list shows the restore went through without telling the player anything.
  EXPECT_TRUE(screen.messages.empty());
}

// AutoSave is on, but no saved game was ever written, so the game starts new at number 1 with no
// message.
TEST_F(StartupTest, withoutAutoSaveOrWithoutTheFileTheGameIsNew) {
  WriteBytes(g.settingsFile, "[Controls]\nAutoSave=1\n");
  StartUp(g);
  EXPECT_EQ(g.log.Mynumber, 1);
  EXPECT_TRUE(screen.messages.empty());
}

// "R" picks the right-hand dock for the section map. FirstShowing puts the QSO number 1 and the 40
// m band into the window.
TEST_F(StartupTest, firstShowingFillsTheWindowAndDocksTheSectionMap) {
  WriteBytes(g.settingsFile, "[Panels]\nSection Position=R\n");
  StartUp(g);
  FirstShowing(g);
  EXPECT_EQ(g.qsoNumberText, "1");
  EXPECT_EQ(g.radio.Band, "40");
  EXPECT_TRUE(screen.sectionPanelRight);
}

}  // namespace
}  // namespace tovk
