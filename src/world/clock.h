// The contest clock and the operating time.
#pragma once

#include "world/game_state.h"

namespace tovk {

// The contest's hours, from day 18, 21:00 to day 21, 03:00.
constexpr int kContestHours = 54;

// Moves the clock on by `seconds` (never more than 3600 at a time); counted
// time is also operating time. Sets Activity from the operating hours. In a
// timed run the actions' steps do not move the clock: only the run's time does.
void AdvanceClock(GameState& s, int seconds, bool counted);

// A timed run's time moves the clock on by `seconds` of the time source;
// they count as operating time while the station is on the air.
void AdvanceClockByRunTime(GameState& s, int seconds);

// Puts the clock at the start of contest hour `hour` (0: day 18, 21:00).
void SetContestHour(GameState& s, int hour);

// The contest is over: 24 hours of operating time used, or the clock has
// reached day 21, 03:00.
bool ContestIsOver(const GameState& s);

}  // namespace tovk
