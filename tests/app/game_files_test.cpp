// Save, Restore, the settings dialog's file choice and Auto save, and the
// quit flow with its questions, saved game and settings file.
#include "app/game_files.h"

#include <gtest/gtest.h>

#include <sstream>

#include "persist/saved_game.h"
#include "persist/settings_file.h"
#include "persist/temp_folder.h"
#include "support/recording_screen.h"
#include "support/scripted_random.h"

namespace tovk {
namespace {

// The file types a dialog choosing a saved game offers.
std::vector<FileType> SavedFileTypes(const std::string& name) {
  // A named "*.sav" filter followed by "All files"; the two dialogs spell the name differently, as
  // "Saved Files" and "Saved files".
  return {{name, {"*.sav"}}, {"All files", {"*.*"}}};
}

using testing::ReadBytes;
using testing::WriteBytes;

// The recording screen logs every dialog request, question and message, and it answers from queued
// answers and file names; an empty file queue reads as a cancelled dialog.
class GameFilesTest : public ::testing::Test {
 protected:
  testing::RecordingScreen screen;
  testing::ScriptedRandom random;
  Game g{screen, random};
  testing::TempFolder folder;

  void SetUp() override {
    g.folder = folder.path();
    g.settingsFile = folder / "tovk.ini";
    WriteBytes(folder / "TOVK.SS", "# stations\nK1AA, 0\nK2BB, 5\nK3CC, 14\n");
  }

  std::string Path(const std::string& name) const { return (folder / name).string(); }

  // A game with something in it: a contact logged, a station worked.
  void Play() {
    // With these values set, quitting asks whether to save, which the fresh game of other tests is
    // not asked.
    g.pool.StationMax = 2;
    g.pool.stations[0].call = "K1AA";
    g.pool.stations[1].call = "K2BB";
    g.pool.stations[2].call = "K3CC";
    g.AppendLine(TextWindow::Log, "1977/11/18|21:10  K2BB  1 A 68 CT");
    g.log.Mynumber = 2;
    g.clock.OpMinutes = 10;
    g.pool.stations[1].worked = StationLogState::Worked;
    g.pool.stations[1].band = "40";
  }
};

// No file is queued, so the dialog is cancelled; the request still shows a save dialog with the
// name from options and the game's folder.
TEST_F(GameFilesTest, saveAsksWithTheSavedGameNameInTheProgramsFolder) {
  g.options.SavedGameFile = "mine.sav";
  SaveGame(g);
  ASSERT_EQ(screen.fileRequests.size(), 1u);
  const FileRequest& request = screen.fileRequests[0];
  EXPECT_TRUE(request.save);
  EXPECT_EQ(request.title, "");
  EXPECT_EQ(request.types, SavedFileTypes("Saved Files"));
  EXPECT_EQ(request.folder, folder.path().string());
  EXPECT_EQ(request.fileName, "mine.sav");
  EXPECT_TRUE(folder.Names().size() == 1u);  // cancelled: only the station list
}

// ".sav" is appended unless that exact lowercase text appears anywhere in the name: "LOUD.SAV"
// becomes "LOUD.SAV.sav", while "a.sav.old" stays as it is. The files are new, so no overwrite
// question is asked.
TEST_F(GameFilesTest, saveAppendsTheExtensionUnlessTheNameHoldsItAnywhere) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "plain.sav"},
      {"LOUD.SAV", "LOUD.SAV.sav"},
      {"a.sav.old", "a.sav.old"},
  };
  for (const auto& [chosen, stored] : cases) {
    screen.files.push_back(Path(chosen));
    SaveGame(g);
    EXPECT_EQ(g.options.SavedGameFile, Path(stored));
    EXPECT_TRUE(std::filesystem::exists(folder / stored)) << stored;
  }
  EXPECT_TRUE(screen.questions.empty());
}

// A "no" leaves the old file and the stored name as they were; the second round answers "yes" and
// overwrites the file.
TEST_F(GameFilesTest, saveOntoAnExistingFileAsksAndNoWritesNothing) {
  WriteBytes(folder / "old.sav", "old");
  g.options.SavedGameFile = "keep.sav";
  screen.files.push_back(Path("old.sav"));
  screen.answers.push_back(false);
  SaveGame(g);
  EXPECT_EQ(screen.questions, std::vector<std::string>{Path("old.sav") + " exists, overwrite ?"});
  EXPECT_EQ(ReadBytes(folder / "old.sav"), "old");
  EXPECT_EQ(g.options.SavedGameFile, "keep.sav");

  screen.files.push_back(Path("old.sav"));
  screen.answers.push_back(true);
  SaveGame(g);
  // rfind with position 0 only matches at the start, so this checks that the file begins with the
  // header line.
  EXPECT_EQ(ReadBytes(folder / "old.sav").rfind("#Memo1\r\n", 0), 0u);
}

// The name is stored even though the file is missing, while the played game stays untouched.
TEST_F(GameFilesTest, restoreOfAMissingFileKeepsTheGameButTakesTheName) {
  Play();
  screen.files.push_back(Path("typed.sav"));
  RestoreGame(g);
  EXPECT_EQ(screen.fileRequests[0].title, "Restore game ?");
  EXPECT_FALSE(screen.fileRequests[0].save);
  EXPECT_EQ(screen.messages, std::vector<std::string>{Path("typed.sav") + " does not exist"});
  EXPECT_EQ(g.options.SavedGameFile, Path("typed.sav"));
  EXPECT_EQ(g.log.Mynumber, 2);
  EXPECT_EQ(g.Lines(TextWindow::Log).size(), 1u);
}

TEST_F(GameFilesTest, restoreBringsASavedGameBack) {
  Play();
  g.options.SavedGameFile = "game.sav";
  ASSERT_TRUE(WriteSavedGame(g));
  // Changing the number after saving shows that the restore, not the earlier state, sets it back
  // to 2.
  g.log.Mynumber = 9;
  screen.files.push_back(Path("game.sav"));
  RestoreGame(g);
  EXPECT_TRUE(screen.messages.empty());
  EXPECT_EQ(g.log.Mynumber, 2);
  EXPECT_EQ(g.Lines(TextWindow::Log),
            std::vector<std::string>{"1977/11/18|21:10  K2BB  1 A 68 CT"});
  EXPECT_EQ(g.pool.stations[1].worked, StationLogState::Worked);
  EXPECT_EQ(g.pool.stations[1].band, "40");
  EXPECT_EQ(g.pool.stations[1].call.str(), "K2BB");
}

// The chosen path is stored even though no such file exists; the second call has nothing queued
// and leaves the path unchanged.
TEST_F(GameFilesTest, settingsDialogChoosesTheFileWithoutTestingIt) {
  screen.files.push_back(Path("elsewhere"));
  ChooseSavedGameFile(g);
  EXPECT_EQ(screen.fileRequests[0].title, "Select Save Game File ?");
  EXPECT_EQ(screen.fileRequests[0].types, SavedFileTypes("Saved files"));
  EXPECT_EQ(g.options.SavedGameFile, Path("elsewhere"));
  ChooseSavedGameFile(g);  // cancelled
  EXPECT_EQ(g.options.SavedGameFile, Path("elsewhere"));
}

// Answering no makes QuitGame return false: the auto-CQ timer keeps running and no settings file
// is written.
TEST_F(GameFilesTest, answeringNoToQuitChangesNothing) {
  g.SetAutoCqTimer(true);
  screen.answers.push_back(false);
  EXPECT_FALSE(QuitGame(g));
  EXPECT_EQ(screen.questions, std::vector<std::string>{"Are you sure ?"});
  EXPECT_TRUE(g.autoCqTimer);
  EXPECT_FALSE(std::filesystem::exists(g.settingsFile));
}

// Nothing has been played, so only the first question is asked; the timer is stopped and the
// settings file matches a default GameState's text exactly.
TEST_F(GameFilesTest, quitWithNothingPlayedWritesEverySettingAndEnds) {
  g.SetAutoCqTimer(true);
  screen.answers.push_back(true);
  EXPECT_TRUE(QuitGame(g));
  EXPECT_EQ(screen.questions, std::vector<std::string>{"Are you sure ?"});
  EXPECT_FALSE(g.autoCqTimer);
  EXPECT_EQ(ReadBytes(g.settingsFile), SettingsFileText(GameState{}, ""));
  EXPECT_FALSE(std::filesystem::exists(folder / "tovk.sav"));
}

// With AutoSave, the game goes to tovk.sav in the folder without a save question.
TEST_F(GameFilesTest, quitWithAutoSaveSavesWithoutAsking) {
  g.options.AutoSave = true;
  screen.answers.push_back(true);
  EXPECT_TRUE(QuitGame(g));
  EXPECT_EQ(screen.questions, std::vector<std::string>{"Are you sure ?"});
  EXPECT_EQ(ReadBytes(folder / "tovk.sav").rfind("#Memo1\r\n", 0), 0u);
}

// The second "yes" opens the file dialog, which is cancelled; quitting goes on and the settings
// are still written.
TEST_F(GameFilesTest, quitAfterPlayingAsksToSaveAndCancellingStillEnds) {
  Play();
  screen.answers = {true, true};
  EXPECT_TRUE(QuitGame(g));
  EXPECT_EQ(screen.questions, (std::vector<std::string>{"Are you sure ?", "Save the game"}));
  EXPECT_EQ(screen.fileRequests.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(folder / "tovk.sav"));
  EXPECT_TRUE(std::filesystem::exists(g.settingsFile));
}

// The chosen name gets ".sav", and the settings record the full path under "Saved game=".
TEST_F(GameFilesTest, quitAfterPlayingSavesWhereThePlayerChooses) {
  Play();
  screen.answers = {true, true};
  screen.files.push_back(Path("evening"));
  EXPECT_TRUE(QuitGame(g));
  EXPECT_NE(ReadBytes(folder / "evening.sav").find("K2BB  1 A 68 CT"), std::string::npos);
  EXPECT_NE(ReadBytes(g.settingsFile).find("Saved game=" + Path("evening.sav")), std::string::npos);
}

// The settings file's folder does not exist: the error is reported, yet the auto save is written
// and QuitGame still returns true.
TEST_F(GameFilesTest, settingsThatCannotBeWrittenAreReportedAndTheProgramStillEnds) {
  g.settingsFile = folder / "gone" / "tovk.ini";
  g.options.AutoSave = true;
  screen.answers.push_back(true);
  EXPECT_TRUE(QuitGame(g));
  EXPECT_EQ(screen.messages,
            std::vector<std::string>{"Error writing file " + g.settingsFile.string()});
  EXPECT_TRUE(std::filesystem::exists(folder / "tovk.sav"));
}

TEST_F(GameFilesTest, restoringAMissingFileReportsLineZero) {
  g.options.SavedGameFile = "nothing.sav";
  EXPECT_FALSE(ReadSavedGame(g));
  EXPECT_EQ(screen.messages, std::vector<std::string>{"Error Reading file nothing.sav in line 0"});
}

TEST_F(GameFilesTest, saveReplacesTheFileAndReadsBack) {
  std::filesystem::remove(folder / "TOVK.SS");  // the folder holds only the game
  g.pool.StationMax = 2;
  g.options.SavedGameFile = "game.sav";
  WriteBytes(folder / "game.sav", "an old game\r\n");
  g.AppendLine(TextWindow::Log, "a contact");
  ASSERT_TRUE(WriteSavedGame(g));
  std::ostringstream written;
  // The stream writer gives exactly the bytes put on disk, so the old content is replaced rather
  // than added to, and the folder listing shows no other file.
  ASSERT_TRUE(WriteSavedGameTo(g, written).ok);
  EXPECT_EQ(ReadBytes(folder / "game.sav"), written.str());
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"game.sav"});

  Game back{screen, random};
  back.folder = folder.path();
  back.options.SavedGameFile = "game.sav";
  back.pool.StationMax = 2;
  ASSERT_TRUE(ReadSavedGame(back));
  EXPECT_EQ(back.Lines(TextWindow::Log), std::vector<std::string>{"a contact"});
  EXPECT_TRUE(screen.messages.empty());
}

// A save that fails says so with the line it failed in: the file that cannot
// be made in line 0, an interrupted write in the line after the last written.
TEST_F(GameFilesTest, failedSaveSaysTheFileAndLine) {
  g.options.SavedGameFile = (folder / "gone" / "game.sav").string();
  EXPECT_FALSE(WriteSavedGame(g));
  EXPECT_EQ(screen.messages, std::vector<std::string>{"Error writing file " +
                                                      g.options.SavedGameFile + " in line 0"});

  screen.messages.clear();
  g.options.SavedGameFile = "game.sav";
  g.AppendLine(TextWindow::Log, "a contact");
  EXPECT_FALSE(WriteSavedGame(g, [](int written) { return written == 40; }));
  EXPECT_EQ(screen.messages, std::vector<std::string>{"Error writing file game.sav in line 40"});
}

}  // namespace
}  // namespace tovk
