// The contest clock: seconds carried into minutes, hours and days, the
// operating time, the activity level and the end of the contest.
#include "world/clock.h"

#include <string>

namespace tovk {
namespace {

void MoveClock(GameState& s, int seconds, bool counted) {
  if (seconds > 0) s.clock.Second += seconds;
  if (s.clock.Second >= 60) {
    while (s.clock.Second >= 60) {
      s.clock.Second -= 60;
      ++s.clock.Minute;
      ++s.clock.ElapsedMinutes;
      if (counted) ++s.clock.OpMinutes;
    }
    while (s.clock.Minute >= 60) {
      s.clock.Minute -= 60;
      ++s.clock.Hour;
    }
    if (counted) {
      while (s.clock.OpMinutes >= 60) {
        s.clock.OpMinutes -= 60;
        ++s.clock.OpHours;
      }
    }
  }
  // Callers move at most an hour at a time; the loop only keeps the hour in
  // 0..23 should a longer step ever be asked for.
  while (s.clock.Hour >= 24) {
    s.clock.Hour -= 24;
    ++s.clock.Day;
  }
  s.clock.Activity = (s.clock.OpHours >= 13 && s.clock.OpHours <= 20) ? 8 : 2;
}

}  // namespace

void AdvanceClock(GameState& s, int seconds, bool counted) {
  if (s.clock.FollowsRunTime) return;
  MoveClock(s, seconds, counted);
}

void AdvanceClockByRunTime(GameState& s, int seconds) {
  while (seconds > 0) {
    const int step = seconds > 3600 ? 3600 : seconds;
    MoveClock(s, step, s.clock.Operating);
    seconds -= step;
  }
}

void SetContestHour(GameState& s, int hour) {
  const int fromDayStart = 21 + hour;
  s.clock.Day = 18 + fromDayStart / 24;
  s.clock.Hour = fromDayStart % 24;
  s.clock.Minute = 0;
  s.clock.Second = 0;
  s.clock.DayText = std::to_string(s.clock.Day);
}

bool ContestIsOver(const GameState& s) {
  if (s.clock.OpHours >= 24) return true;
  if (s.clock.Day > 21) return true;
  return s.clock.Day == 21 && s.clock.Hour >= 3;
}

}  // namespace tovk
