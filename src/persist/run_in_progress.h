// The note of a timed run in progress: the run's history line as it would
// be were it stopped now, kept in a file beside the practice history while
// the run goes on. A run cut short by the program being killed or the page
// closed is found there at the next start and goes into the history as
// stopped.
#pragma once

#include <filesystem>
#include <optional>

#include "world/practice_run.h"

namespace tovk {

// "tovk-history.csv" gives "tovk-history-run.csv".
std::filesystem::path RunInProgressPath(const std::filesystem::path& historyFile);

// Writes the note whole (a synced temporary file renamed over it); false
// when it could not be written.
bool WriteRunInProgress(const std::filesystem::path& file, const PracticeRun& run);

// The run the note holds; none when there is no note or it cannot be read.
std::optional<PracticeRun> ReadRunInProgress(const std::filesystem::path& file);

// The run has gone into the history: the note goes.
void RemoveRunInProgress(const std::filesystem::path& file);

}  // namespace tovk
