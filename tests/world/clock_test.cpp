// The contest clock: carries, operating time, activity and the end of the contest.
#include "world/clock.h"

#include <gtest/gtest.h>

namespace tovk {
namespace {

// A default clock starts at hour 21, minute 0, second 0. Fifty-nine seconds stay within the
// minute, and the 60th carries, adding one to ElapsedMinutes and, because the step is counted, to
// OpMinutes.
TEST(AdvanceClock, CarriesSecondsIntoMinutesAndCountsOperatingTime) {
  GameState s;
  AdvanceClock(s, 59, true);
  EXPECT_EQ(s.clock.Second, 59);
  EXPECT_EQ(s.clock.Minute, 0);
  EXPECT_EQ(s.clock.OpMinutes, 0);
  AdvanceClock(s, 1, true);
  EXPECT_EQ(s.clock.Hour, 21);
  EXPECT_EQ(s.clock.Minute, 1);
  EXPECT_EQ(s.clock.Second, 0);
  EXPECT_EQ(s.clock.ElapsedMinutes, 1);
  EXPECT_EQ(s.clock.OpMinutes, 1);
}

// 23:59:30 plus 45 s gives 00:00:15 on the next day. ElapsedMinutes still grows by the one minute
// crossed, while the uncounted step leaves the 3:59 of operating time alone.
TEST(AdvanceClock, UncountedTimeCarriesIntoTheNextDayWithoutOperatingTime) {
  GameState s;
  s.clock.Hour = 23;
  s.clock.Minute = 59;
  s.clock.Second = 30;
  s.clock.OpHours = 3;
  s.clock.OpMinutes = 59;
  AdvanceClock(s, 45, false);
  EXPECT_EQ(s.clock.Day, 19);
  EXPECT_EQ(s.clock.Hour, 0);
  EXPECT_EQ(s.clock.Minute, 0);
  EXPECT_EQ(s.clock.Second, 15);
  EXPECT_EQ(s.clock.ElapsedMinutes, 1);
  EXPECT_EQ(s.clock.OpHours, 3);
  EXPECT_EQ(s.clock.OpMinutes, 59);
}

// 3600 s from minute 30 lands on 22:30. The 60 counted minutes take OpMinutes from 30 to 90, which
// carries into 1 h 30.
TEST(AdvanceClock, AnHourStepCarriesMinutesIntoHours) {
  GameState s;
  s.clock.Minute = 30;
  s.clock.OpMinutes = 30;
  AdvanceClock(s, 3600, true);
  EXPECT_EQ(s.clock.Hour, 22);
  EXPECT_EQ(s.clock.Minute, 30);
  EXPECT_EQ(s.clock.ElapsedMinutes, 60);
  EXPECT_EQ(s.clock.OpHours, 1);
  EXPECT_EQ(s.clock.OpMinutes, 30);
}

// The default activity is 6 until the first call, and even a zero-second step sets it: 2 at 0
// operating hours, 8 at 13 and 2 again at 21.
TEST(AdvanceClock, ActivityFollowsTheOperatingHours) {
  GameState s;
  EXPECT_EQ(s.clock.Activity, 6);
  AdvanceClock(s, 0, false);
  EXPECT_EQ(s.clock.Activity, 2);  // any call sets the level
  s.clock.OpHours = 12;
  s.clock.OpMinutes = 59;
  AdvanceClock(s, 60, true);
  EXPECT_EQ(s.clock.OpHours, 13);
  EXPECT_EQ(s.clock.Activity, 8);
  s.clock.OpHours = 20;
  s.clock.OpMinutes = 59;
  AdvanceClock(s, 60, true);
  EXPECT_EQ(s.clock.OpHours, 21);
  EXPECT_EQ(s.clock.Activity, 2);
}

// A negative step is ignored rather than winding the clock back.
TEST(AdvanceClock, NegativeStepLeavesTheClockAlone) {
  GameState s;
  AdvanceClock(s, -30, true);
  EXPECT_EQ(s.clock.Second, 0);
  EXPECT_EQ(s.clock.Minute, 0);
}

// Forty hours from day 20 at 10:00 reach day 22 at 02:00, past the day-21 03:00 limit. The second
// state shows that 02:59 on day 21 is not over, 03:00 is, and day 20 at 23:00 is not.
TEST(ContestIsOver, EndsOnDayTwentyOneAtThreeOrAfterFortyHoursOfClock) {
  GameState s;
  s.clock.Day = 20;
  s.clock.Hour = 10;
  for (int i = 0; i < 40; ++i) AdvanceClock(s, 3600, false);
  EXPECT_EQ(s.clock.Day, 22);
  EXPECT_EQ(s.clock.Hour, 2);
  EXPECT_TRUE(ContestIsOver(s));

  GameState t;
  t.clock.Day = 21;
  t.clock.Hour = 2;
  t.clock.Minute = 59;
  EXPECT_FALSE(ContestIsOver(t));
  t.clock.Hour = 3;
  t.clock.Minute = 0;
  EXPECT_TRUE(ContestIsOver(t));
  t.clock.Day = 20;
  t.clock.Hour = 23;
  EXPECT_FALSE(ContestIsOver(t));
}

TEST(ContestIsOver, TwentyFourHoursOfOperatingTimeEndTheContest) {
  GameState s;
  s.clock.OpHours = 23;
  s.clock.OpMinutes = 59;
  EXPECT_FALSE(ContestIsOver(s));
  // Sixty counted seconds take 23:59 of operating time to 24:00, which alone ends the contest.
  AdvanceClock(s, 60, true);
  EXPECT_TRUE(ContestIsOver(s));
}

}  // namespace
}  // namespace tovk
