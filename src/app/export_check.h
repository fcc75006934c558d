// Game, "Export log check report...": the log check of a contest copied by
// ear written as a text file, the file asked for (or named by tovk-term), the
// question before a file is replaced, and what was written. A contest with no
// contact copied by ear has no report, and the player is told so.
#pragma once

#include <optional>
#include <string>

#include "world/game.h"

namespace tovk {

// The name the save dialog proposes: "K1ABC-check.txt".
std::string ProposedCheckReportName(const std::string& mycall);

// Writes the report to `file`, or to the file the player chooses when none is
// named (a name without a folder lies in the game's folder).
void ExportLogCheckReport(Game& g, const std::optional<std::string>& file);

}  // namespace tovk
