// The timed run's note: one history line in a file of its own.
#include "persist/run_in_progress.h"

#include <fstream>
#include <string>
#include <system_error>

#include "persist/atomic_file.h"
#include "persist/practice_history.h"

namespace tovk {

std::filesystem::path RunInProgressPath(const std::filesystem::path& historyFile) {
  return historyFile.parent_path() / (historyFile.stem().string() + "-run.csv");
}

// The note is one line in the history's own format, so a note read back parses with
// ParsePracticeRun just as a history line does.
bool WriteRunInProgress(const std::filesystem::path& file, const PracticeRun& run) {
  return WriteFileAtomically(file, FormatPracticeRun(run) + "\n");
}

std::optional<PracticeRun> ReadRunInProgress(const std::filesystem::path& file) {
  std::error_code error;
  // The error-code form does not throw, so a missing or unreadable path reads as no note.
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  // Only the first line counts.
  if (!in || !std::getline(in, line)) return std::nullopt;
  return ParsePracticeRun(line);
}

void RemoveRunInProgress(const std::filesystem::path& file) {
  std::error_code error;
  // The error-code form means a missing note, or one that cannot be removed, reports nothing and
  // throws nothing.
  std::filesystem::remove(file, error);
}

}  // namespace tovk
