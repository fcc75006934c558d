// The tests' window and its folder.
#include "test_window.h"

#include <QStringList>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tovk::testing {

WindowFixture::WindowFixture(const std::string& settings, bool playSound, TimeSource* time) {
  std::filesystem::copy_file(TOVK_STATION_LIST, Folder() / "TOVK.SS");
  // Only a non-empty settings text is written, so with the default argument the folder holds no
  // tovk.ini when the window is built. The stream is a temporary, so it is closed and flushed at
  // the end of this statement, before the window below is set up.
  if (!settings.empty()) std::ofstream(SettingsFile(), std::ios::binary) << settings;
  ui::WindowSetup setup;
  setup.folder = Folder();
  setup.settingsFile = SettingsFile();
  setup.helpFile = Folder() / "tovk.hlp";
  setup.recoveryFile = Folder() / "tovk-recovery.sav";
  setup.playSound = playSound;
  setup.timeSource = time;
  // The window takes the fixture's ScriptedRandom by reference. Because `window` is declared after
  // `dir` and `random`, it is destroyed first, while both still exist.
  window = std::make_unique<TestWindow>(setup, random);
  window->Create();
  window->show();
}

std::filesystem::path WindowFixture::Folder() const {
  return dir.path().toStdString();
}

std::filesystem::path WindowFixture::SettingsFile() const {
  return Folder() / "tovk.ini";
}

std::string WindowFixture::SettingsText() const {
  std::ifstream in(SettingsFile(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines are joined with '\n' and no newline is added after the last, so a window with no lines
// gives an empty string.
QString GameLines(const Game& g, TextWindow textWindow) {
  QStringList lines;
  for (const std::string& line : g.Lines(textWindow)) lines.append(QString::fromStdString(line));
  return lines.join(u'\n');
}

}  // namespace tovk::testing
