// Numbered sound files for the transmissions heard: none for silence, and
// writing stops after the first failure.
#include "audio/sound_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "audio/recording_engine.h"
#include "audio/said_lines.h"

namespace tovk::audio {
namespace {

namespace fs = std::filesystem;

TEST(SoundFiles, numbersSpokenLinesOnlyAndMakesTheFolder) {
  // The folder lies two levels below the temporary directory. Its parent is removed first, so the
  // writer has to create both levels itself.
  const fs::path folder = fs::temp_directory_path() / "tovk_sound_files" / "new";
  fs::remove_all(folder.parent_path());
  RecordingEngine engine;
  SoundFiles files(folder, engine, 5);
  const GameState g;
  // Names are six-digit numbers counted from 000001.
  EXPECT_EQ(files.Write(StationSays(g, "TU"), g, {}).name, "000001.wav");
  // A line with nothing to say writes nothing, reports neither a name nor an error, and uses up no
  // number, so the next line is 000002.
  const LineFilesOutcome silence = files.Write(StationSays(g, ""), g, {});
  EXPECT_TRUE(silence.name.empty() && silence.error.empty());
  EXPECT_EQ(files.Write(StationSays(g, "QSL?"), g, {}).name, "000002.wav");
  // Two spoken lines leave four entries, so each written line adds two entries to the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4);
}

TEST(SoundFiles, aFolderThatCannotBeWrittenIsReportedOnce) {
  const fs::path blocker = fs::temp_directory_path() / "tovk_sound_files_blocker";
  fs::remove_all(blocker);
  // A plain file at this path keeps the writer from making a folder beneath it.
  std::ofstream(blocker) << "a file, not a folder";
  RecordingEngine engine;
  SoundFiles files(blocker / "wav", engine, 5);
  const GameState g;
  // The first failure is reported with the full path of the file it tried to write.
  EXPECT_EQ(files.Write(StationSays(g, "TU"), g, {}).error,
            "Error writing file " + (blocker / "wav" / "000001.wav").string());
  // After a failure, later writes give neither a name nor an error, so the failure is reported
  // only once.
  const LineFilesOutcome next = files.Write(StationSays(g, "TU"), g, {});
  EXPECT_TRUE(next.name.empty() && next.error.empty());
  fs::remove(blocker);
}

}  // namespace
}  // namespace tovk::audio
