// The log check report a player exports after a contest copied by ear, laid
// out as the contest's log checkers send theirs: the header with the claimed
// and checked figures, then the busted calls, the incorrect exchanges and the
// duplicates, one contact a line.
#pragma once

#include <string>

#include "app/log_check.h"

namespace tovk {

// The report's text for the station `mycall`, lines ended by "\n".
std::string LogCheckReport(const LogCheck& check, const std::string& mycall);

}  // namespace tovk
