// Reading the saved game's log section back into the logbook: each of its
// lines is a contact line (date, time and nine bar-separated columns), an
// event line (start or end of operation, a timeout), a blank line, or
// something that is neither, such as a line edited by hand, kept as its text.
// Every layout the game has written reads back; a line the game writes
// otherwise today keeps its text, so it is shown and saved as it was.
#pragma once

#include <string_view>

#include "world/logbook.h"

#include "world/bands.h"
#include "world/clock.h"

namespace tovk {

// Reads one line of the log section: a contact's columns between their
// bars, trimmed.
LogbookEntry ReadLogLine(std::string_view line);
// The same, into a new entry in place (as the saved-game reader fills the
// logbook).
void ReadLogLine(std::string_view line, LogbookEntry& entry);

}  // namespace tovk
