// Timed runs in the session on a virtual clock: the time left, the contest
// clock following the run's time, a run stopped early and one cut short by
// the program's end kept as stopped, a sleep of the machine pausing the run,
// and the results' first line.
#include "app/timed_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/time_source.h"
#include "persist/run_in_progress.h"
#include "support/session_fixture.h"

namespace tovk::testing {
namespace {

using std::chrono::seconds;

constexpr const char* kStations = "K1AA, 0\nW3XX, 14\nK5ZZ, 44\n";

// The real clock as a test moves it: a jump looks like the machine asleep.
class SteppedRealTime final : public TimeSource {
 public:
  std::chrono::milliseconds Now() override { return now; }
  bool IsReal() const override { return true; }
  std::chrono::milliseconds now{0};
};

class TimedRunTest : public SessionFixture {
 protected:
  TimedRunTest() : SessionFixture(kStations) { random.fallback = 0; }

  std::unique_ptr<Session> StartedOn(TimeSource& time) {
    SessionSetup setup = Setup();
    setup.timeSource = &time;
    return Started(setup);
  }
  std::string HistoryText() const {
    std::ifstream in(folder / "tovk-history.csv", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static CommandInput Minutes(const std::string& text) {
    CommandInput input;
    input.text = text;
    return input;
  }
};

TEST_F(TimedRunTest, runFollowsItsClockAndIsKeptAsStoppedWhenStoppedEarly) {
  VirtualTimeSource time;
  auto session = StartedOn(time);
  Game& g = session->game();
  EXPECT_EQ(session->RunSecondsLeft(), 0);
  ASSERT_TRUE(session->Run(Command::TimedRun, Minutes("10")));
  EXPECT_EQ(session->RunSecondsLeft(), 600);
  EXPECT_TRUE(g.clock.Operating);
  EXPECT_FALSE(session->IsEnabled(Command::Timeout));

  // The actions' fixed steps no longer move the clock; the run's time does.
  session->Run(Command::CallCq);
  EXPECT_EQ(g.clock.Minute * 60 + g.clock.Second, 0);
  time.Pass(seconds(125));
  session->AdvanceTime();
  EXPECT_EQ(session->RunSecondsLeft(), 475);
  EXPECT_EQ(g.clock.Minute * 60 + g.clock.Second, 125);
  EXPECT_EQ(g.StatusText(StatusPanel::OpCaption), "Left");
  EXPECT_EQ(g.StatusText(StatusPanel::OpTime), "7:55");

  ASSERT_TRUE(session->Run(Command::TimedRun, Minutes("stop")));
  EXPECT_FALSE(session->InTimedRun());
  EXPECT_EQ(session->RunSecondsLeft(), 0);
  EXPECT_FALSE(g.IsEnabled(Command::CallCq));
  EXPECT_EQ(g.StatusText(StatusPanel::OpCaption), "Op");
  EXPECT_NE(HistoryText().find(",timed,10,2,stopped,standard,1,"), std::string::npos);
  ASSERT_FALSE(screen.results.empty());
  ASSERT_TRUE(screen.results.back().timedRun);
  EXPECT_EQ(TimedRunLine(*screen.results.back().timedRun),
            "Timed run 2 min  Contacts 0  Rate 0/hr");
  EXPECT_EQ(screen.results.back().timedRuns.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(RunInProgressPath(folder / "tovk-history.csv")));
}

TEST_F(TimedRunTest, runCutShortByTheProgramsEndIsKeptAsStoppedAtTheNextStart) {
  VirtualTimeSource time;
  {
    auto session = StartedOn(time);
    session->Run(Command::TimedRun, Minutes("30"));
    time.Pass(seconds(200));
    session->AdvanceTime();
  }  // killed: no stop, no quit
  EXPECT_EQ(HistoryText(), "");
  auto again = StartedOn(time);
  EXPECT_NE(HistoryText().find(",timed,30,3,stopped,"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(RunInProgressPath(folder / "tovk-history.csv")));
}

TEST_F(TimedRunTest, aSleepOfTheMachinePausesTheRunUntilThePlayerIsBack) {
  SteppedRealTime time;
  auto session = StartedOn(time);
  session->Run(Command::TimedRun, Minutes("5"));
  time.now += seconds(1);
  session->AdvanceTime();
  time.now += seconds(3600);  // asleep
  session->AdvanceTime();
  EXPECT_TRUE(session->RunPaused());
  EXPECT_EQ(session->RunSecondsLeft(), 299);
  EXPECT_EQ(session->game().StatusText(StatusPanel::OpTime), "Paused");
  session->Run(Command::CallCq);  // the player is back
  EXPECT_FALSE(session->RunPaused());
  time.now += seconds(1);
  session->AdvanceTime();
  EXPECT_EQ(session->RunSecondsLeft(), 298);
}

TEST_F(TimedRunTest, autoCqRepeatsOnTheRunsClockNotOnTheWindowsTimer) {
  VirtualTimeSource time;
  SessionSetup setup = Setup();
  setup.timeSource = &time;
  auto session = Started(setup);
  Game& g = session->game();
  session->Run(Command::TimedRun, Minutes("5"));
  session->Run(Command::AutoCq);
  const std::size_t sent = g.Lines(TextWindow::Outgoing).size();
  if (!g.autoCqTimer) GTEST_SKIP() << "a station answered the first CQ";
  session->Tick();
  EXPECT_EQ(g.Lines(TextWindow::Outgoing).size(), sent);
  // The CQ repeats once the band has been quiet for two seconds after it.
  const auto quietFrom = session->Band().QuietFrom();
  time.Pass(quietFrom + seconds(2) - std::chrono::milliseconds(1));
  session->AdvanceTime();
  EXPECT_EQ(g.Lines(TextWindow::Outgoing).size(), sent);
  time.Pass(std::chrono::milliseconds(1));
  session->AdvanceTime();
  EXPECT_EQ(g.Lines(TextWindow::Outgoing).size(), sent + 1);
}

TEST(TimedRunLines, rateIsRoundedAndTheRunLineSaysMinutesPlayed) {
  struct Case {
    int contacts, secondsPlayed, rate;
  } cases[] = {{45, 1800, 90}, {1, 135, 27}, {0, 600, 0}, {3, 0, 0}, {10, 2400, 15}};
  for (const Case& c : cases) EXPECT_EQ(RunRate(c.contacts, c.secondsPlayed), c.rate);

  TimedRunSummary summary;
  summary.run.contacts = 45;
  summary.run.timed = TimedRunRecord{30, 30, false, "-", 1, 7};
  summary.rate = 90;
  EXPECT_EQ(TimedRunLine(summary), "Timed run 30 min  Contacts 45  Rate 90/hr");

  // Compared with earlier runs of the same seed, minutes and difficulty only.
  PracticeRun earlier = summary.run;
  earlier.when = "a";
  earlier.contacts = 50;
  PracticeRun other = earlier;
  other.timed->seed = 8;
  other.contacts = 99;
  summary.run.when = "c";
  EXPECT_EQ(CompareWithEarlierRuns(summary.run, {earlier, other, summary.run}),
            "Same band, 1 earlier run: best 50 contacts, last 50 contacts");
}

}  // namespace
}  // namespace tovk::testing
