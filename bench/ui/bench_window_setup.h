// The window benchmarks' start: a folder of their own holding the station
// list, the settings file beside it.
#pragma once

#include <filesystem>

#include "ui/main_window.h"

namespace tovk::bench {

inline ui::WindowSetup WindowSetupIn(const std::filesystem::path& folder, bool playSound) {
  std::filesystem::copy_file(TOVK_STATION_LIST, folder / "TOVK.SS");
  ui::WindowSetup setup;
  setup.folder = folder;
  setup.settingsFile = folder / "tovk.ini";
  setup.playSound = playSound;
  return setup;
}

}  // namespace tovk::bench
