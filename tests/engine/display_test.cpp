// The status bar, the call button's caption, the Log button under Assist and
// the end of the contest.
#include "engine/game_fixture.h"

namespace tovk::testing {
namespace {

using DisplayTest = GameTest;

// Commas go between groups of three digits counted from the right, and only from four digits up.
TEST(FormatScoreTest, insertsThousandsSeparatorsFromOneThousandOn) {
  EXPECT_EQ(FormatScore(998), "998");
  EXPECT_EQ(FormatScore(1000), "1,000");
  EXPECT_EQ(FormatScore(12345), "12,345");
  EXPECT_EQ(FormatScore(1050000), "1,050,000");
  EXPECT_EQ(FormatScore(1234567), "1,234,567");
}

TEST_F(DisplayTest, statusBarShowsClocksScoreAndRate) {
  g.clock.Hour = 2, g.clock.Minute = 7, g.clock.Second = 9, g.clock.OpHours = 2,
  g.clock.OpMinutes = 0;
  g.log.Mynumber = 6, g.log.SectionsWorked = 3;
  RefreshDisplay(g);
  EXPECT_EQ(g.StatusText(StatusPanel::Gmt), "02:07");
  // Local time runs five hours behind GMT, wrapping past midnight: 02:07 shows 21:07 and 05:07
  // shows 00:07.
  EXPECT_EQ(g.StatusText(StatusPanel::Local), "21:07");
  // Operating hours and minutes come from OpHours and OpMinutes, and the seconds from the clock's
  // Second.
  EXPECT_EQ(g.StatusText(StatusPanel::OpTime), "02:00:09");
  EXPECT_EQ(g.StatusText(StatusPanel::Score), "30");
  EXPECT_EQ(g.StatusText(StatusPanel::Rate), "2");
  EXPECT_EQ(g.clock.HourText, "02");  // the clock texts the log lines use

  EXPECT_FALSE(g.IsEnabled(Command::LogQso));  // Assist: exchange not sent

  g.clock.Hour = 5, g.log.Mynumber = 1, g.options.Assist = false;
  g.SetButtonEnabled(Command::LogQso, true);
  RefreshDisplay(g);
  EXPECT_EQ(g.StatusText(StatusPanel::Local), "00:07");
  // With Mynumber 1 the rate shows "-". Without Assist, the refresh leaves the Log button as it
  // was set.
  EXPECT_EQ(g.StatusText(StatusPanel::Rate), "-");
  EXPECT_TRUE(g.IsEnabled(Command::LogQso));
}

TEST_F(DisplayTest, stateTextAndCallButtonFollowTheContact) {
  struct Case {
    std::uint8_t state;
    bool call, section;
    const char *text, *caption;
  };
  // Only ssCalledMe with the call copied captions the button "Call Stn". ssCQSent shows an empty
  // state text.
  const Case cases[] = {
      {ssNone, true, true, "--", "QRZ"},
      {ssCalledMe, true, true, "Called me", "Call Stn"},
      {ssHeardCQ, false, true, "Heard CQ", "QRZ WI"},
      {ssCQSent, false, false, "", "QRZ"},
      {ssHeardSection, true, true, "Heard Section", "QRZ WI"},
  };
  g.contact.Hissection = "WI";
  for (const Case& c : cases) {
    g.contact.StationState = c.state, g.contact.PartReceived[Part::Call] = c.call,
    g.contact.PartReceived[Part::Section] = c.section;
    RefreshDisplay(g);
    EXPECT_EQ(g.StatusText(StatusPanel::State), c.text);
    EXPECT_EQ(g.callButtonCaption, c.caption) << c.text;
  }
}

TEST_F(DisplayTest, contestEndsOnDay21At0300OrAfter24OperatingHours) {
  g.clock.Day = 21, g.clock.Hour = 2, g.clock.Minute = 59;
  g.SetAutoCqTimer(true);
  RefreshDisplay(g);
  // At 02:59 on day 21 nothing has ended yet.
  EXPECT_TRUE(Messages().empty());

  g.clock.Hour = 3, g.clock.Minute = 0;
  RefreshDisplay(g);
  EXPECT_EQ(Messages(), Texts{"Contest is over"});
  EXPECT_FALSE(g.autoCqTimer);
  // Ending turns off the Auto CQ timer and operating controls such as Timeout, but QRV stays
  // enabled.
  EXPECT_FALSE(g.IsEnabled(Command::Timeout));
  EXPECT_TRUE(g.IsEnabled(Command::Qrv));  // not an operating control

  // Twenty-four operating hours end the contest even before day 21.
  g.clock.Day = 19, g.clock.OpHours = 24;
  RefreshDisplay(g);
  EXPECT_EQ(Messages(), Texts{"Contest is over"});
}

}  // namespace
}  // namespace tovk::testing
