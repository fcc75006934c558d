// The time stamp of every logbook entry, taken from the day and the
// two-digit clock texts the display refresh leaves behind, and those texts.
#pragma once

#include <string>
#include <string_view>

#include "world/game_state.h"
#include "world/text.h"

namespace tovk {

// The number a clock text of the display shows; 0 for a text of no digits.
inline int ClockTextValue(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

// When a logbook entry made now is stamped: the day, and the hour and
// minute the last display refresh shows.
struct LogbookTime {
  int day = 0;
  int hour = 0;
  int minute = 0;
};
inline LogbookTime LogbookTimeNow(const GameState& s) {
  return {s.clock.Day, ClockTextValue(s.clock.HourText.str()),
          ClockTextValue(s.clock.MinuteText.str())};
}

// An event noted now.
inline LoggedEvent EventNow(const GameState& s, LogbookEvent what, int hours = 0, int minutes = 0) {
  const LogbookTime now = LogbookTimeNow(s);
  return {now.day, now.hour, now.minute, what, hours, minutes};
}

}  // namespace tovk
