// The saved-game file: the three windows, the exchange in hand, the clock,
// the counters, every section's status and every pool station's worked mark,
// one value a line, CR LF line ends.
#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <ostream>
#include <string_view>

#include "world/game.h"

namespace tovk {

// How far a write or a read got: whether every line went through, and the
// lines completely written or read (the failing line is the next one).
struct LineCount {
  bool ok = true;
  int lines = 0;
};

// Takes one line of the file (without its line end); false when it could
// not be written.
using LineSink = std::function<bool(std::string_view line)>;

// Writes the game's lines in the file's order to `sink`, stopping at the
// first line the sink refuses.
LineCount WriteSavedGameLines(const Game& g, const LineSink& sink);
// The same into a stream, each line ending CR LF.
LineCount WriteSavedGameTo(const Game& g, std::ostream& out);

// Reads a saved game from a stream into the game, which the caller has reset
// first: the windows' lines, the values (the band box with them), the
// sections' and stations' marks. The section map, the operating buttons, the
// entry fields and any error are the caller's to show.
LineCount ReadSavedGameFrom(Game& g, std::istream& in);
// The same from a file; a file that cannot be opened fails in line 0.
LineCount ReadSavedGameFile(Game& g, const std::filesystem::path& file);

// Writes the game to SavedGameFile (in the program's folder when it has no
// folder), through a temporary file renamed over the target. Returns how far
// the write got: a file that cannot be made fails in line 0, and on failure
// the previous file is left as it was. Saying so is the caller's to do.
LineCount WriteSavedGameFile(const Game& g);
// The same, with a line that fails on purpose: `failBefore(k)` returning true
// makes the write of the line after the first k lines fail (for tests).
LineCount WriteSavedGameFile(const Game& g,
                             const std::function<bool(int linesWritten)>& failBefore);

}  // namespace tovk
