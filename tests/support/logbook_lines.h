// The logbook a saved game holding these log lines restores: how the tests
// give a game its logbook, written out line by line as the Log window shows it.
#pragma once

#include <string>
#include <vector>

#include "persist/log_lines.h"
#include "world/game.h"

namespace tovk::testing {

inline void RestoreLogbook(Game& g, const std::vector<std::string>& lines) {
  g.ClearLogbook();
  for (const std::string& line : lines) g.AddToLogbook(ReadLogLine(line));
}

}  // namespace tovk::testing
