// The band of a timed run on the virtual clock: when lines are said, which
// are lost to the half duplex, and a station's patience.
#include "app/on_the_air.h"

#include <gtest/gtest.h>

#include "app/time_source.h"
#include "engine/actions.h"
#include "support/session_fixture.h"

namespace tovk::testing {
namespace {

using std::chrono::milliseconds;

// Every line takes two seconds, every operator answers after one.
class EvenAirtime final : public AirtimeMeter {
 public:
  double Seconds(const Transmission&, const GameState&) const override { return 2.0; }
  double ReplyDelay(const Sender& sender) const override {
    return sender.kind == SenderKind::Player ? 0.0 : 1.0;
  }
};

Transmission Line(SenderKind kind, const std::string& call, const std::string& words,
                  bool over = false) {
  Transmission said;
  said.sender.kind = kind;
  said.sender.call = call;
  said.overlapsPrevious = over;
  return said.Words(words);
}

TEST(OnTheAir, linesWaitForTheirTimeAndTheHalfDuplexLosesWhatFallsInThePlayersTransmission) {
  const EvenAirtime meter;
  const GameState g;
  std::vector<std::string> said;
  std::vector<milliseconds> wakes;
  OnTheAir band(
      meter, [&](const OnTheAir::Line& line) { said.push_back(line.text); },
      [&](milliseconds at) { wakes.push_back(at); });
  band.Start(milliseconds(0));
  const auto player = [](const std::string& words) {
    return Line(SenderKind::Player, "Q1AAA", words);
  };
  struct Step {
    int at;  // ms of the run
    const char*
        what;  // "P" player, "S" station, "O" station over the one before, "N" notice, "T" time
    const char* text;
    const char* saidSoFar;  // the lines said by then, joined by "|"
    bool talking = false;   // a station\'s line has started and not ended
  } steps[] = {
      // The player's CQ goes out at once; the answer waits for its end and a second.
      {0, "P", "CQ", "CQ"},
      {0, "S", "K1AA", "CQ"},
      {0, "O", "W3XX", "CQ"},  // a pile: the second caller comes in 0.45 s after the first
      {0, "N", "notice", "CQ"},
      {2999, "T", "", "CQ"},  // an answer on its way is not yet a station talking
      {3000, "T", "", "CQ|K1AA", true},
      {3449, "T", "", "CQ|K1AA", true},
      {3450, "T", "", "CQ|K1AA|W3XX|notice", true},
      {5449, "T", "", "CQ|K1AA|W3XX|notice", true},
      {5450, "T", "", "CQ|K1AA|W3XX|notice"},
      // An answer due while the player talks again is lost to him.
      {6000, "P", "AGN", "CQ|K1AA|W3XX|notice|AGN"},
      {6000, "S", "K5ZZ", "CQ|K1AA|W3XX|notice|AGN"},
      {6100, "P", "QRZ", "CQ|K1AA|W3XX|notice|AGN|QRZ"},  // from 8 s to 10 s: K5ZZ's 9 s is lost
      {20000, "T", "", "CQ|K1AA|W3XX|notice|AGN|QRZ"},
  };
  for (const Step& step : steps) {
    const milliseconds at(step.at);
    const std::string what = step.what;
    if (what == "P") band.Say(at, TextWindow::Outgoing, player(step.text), step.text, g);
    if (what == "S" || what == "O")
      band.Say(at, TextWindow::Incoming,
               Line(SenderKind::Station, step.text, step.text, what == "O"), step.text, g);
    if (what == "N") band.Notice(at, step.text);
    band.Due(at);
    std::string joined;
    for (const std::string& line : said) joined += (joined.empty() ? "" : "|") + line;
    EXPECT_EQ(joined, step.saidSoFar) << "at " << step.at << " ms";
    EXPECT_EQ(band.StationTalking(at), step.talking) << "at " << step.at << " ms";
  }
  EXPECT_EQ(band.LostToPlayer(), 1);
  EXPECT_FALSE(band.Holding());
}

class BandInARunTest : public SessionFixture {
 protected:
  BandInARunTest() : SessionFixture("K1AA, 0\nW3XX, 14\nK5ZZ, 44\n") { random.fallback = 0; }
  std::unique_ptr<Session> RunStarted() {
    SessionSetup setup = Setup();
    setup.timeSource = &time;
    setup.airtime = &meter;
    auto session = Started(setup);
    CommandInput minutes;
    minutes.text = "10";
    session->Run(Command::TimedRun, minutes);
    return session;
  }
  void Pass(Session& session, int ms) {
    time.Pass(milliseconds(ms));
    session.AdvanceTime();
  }
  // A station in contact says `words` and waits for the player.
  static void StationWaits(Session& session, const std::string& words) {
    Game& g = session.game();
    g.contact.StationState = ssQSOInProgress;
    g.contact.ExchangeSent = true;
    Perform(g, [&] { g.Say(ByStationInHand(g).Word(words)); });
  }
  std::size_t Heard(const std::string& line) const {
    return static_cast<std::size_t>(std::count(screen.heard.begin(), screen.heard.end(), line));
  }
  VirtualTimeSource time;
  EvenAirtime meter;
};

TEST_F(BandInARunTest, aWaitingStationSaysItsLineAgainThreeTimesThenLeavesUnlessThePlayerAnswers) {
  auto session = RunStarted();
  Game& g = session->game();
  StationWaits(*session, "QSL?");
  EXPECT_EQ(screen.coming, std::vector<std::string>{"QSL?"});  // its sound may be made ready
  // Said a second after the player's last line (the run's start), over at
  // 3 s; again after each 5 s of silence; gone 5 s after the third repeat.
  struct Row {
    int passMs;
    std::size_t heard;
    bool inContact;
  } rows[] = {{0, 0, true},    {1000, 1, true}, {6999, 1, true}, {1, 2, true},     {7000, 3, true},
              {7000, 4, true}, {6999, 4, true}, {1, 4, false},   {60000, 4, false}};
  int at = 0;
  for (const Row& row : rows) {
    Pass(*session, row.passMs);
    at += row.passMs;
    EXPECT_EQ(Heard("QSL?"), row.heard) << "at " << at << " ms";
    EXPECT_EQ(g.contact.StationState == ssQSOInProgress, row.inContact) << "at " << at << " ms";
  }
  EXPECT_EQ(g.pile.gaveUp, 1);
  EXPECT_EQ(g.log.Mynumber, 1);  // not logged

  // The player who answers in time keeps the station: the count starts again.
  StationWaits(*session, "AGN?");
  Pass(*session, 6000);
  session->Run(Command::Repeat);
  const int before = g.pile.gaveUp;
  Pass(*session, 20000);
  EXPECT_EQ(g.pile.gaveUp, before);
}

TEST_F(BandInARunTest, aLineKnowsWhenItWasToStartAndIsPassedOnAtTheTimeTheClockWasRead) {
  auto session = RunStarted();
  milliseconds heardAt{-1};
  screen.onHeard = [&] { heardAt = session->RunTimeNow(); };
  StationWaits(*session, "QSL?");  // to start a second after the player's last line
  EXPECT_EQ(session->UntilNextEvent(), milliseconds(1000));
  time.Pass(milliseconds(1030));
  EXPECT_EQ(session->RunTimeNow(), milliseconds(1030));   // read, the run not moved on
  EXPECT_EQ(session->UntilNextEvent(), milliseconds(0));  // overdue
  EXPECT_EQ(Heard("QSL?"), 0u);
  session->AdvanceTime();
  EXPECT_EQ(Heard("QSL?"), 1u);
  EXPECT_EQ(session->LinePlannedStart(), milliseconds(1000));
  // Passed on 30 ms late: the reading's time, not the line's own.
  EXPECT_EQ(heardAt, milliseconds(1030));
  EXPECT_EQ(session->RunTimeNow(), milliseconds(1030));
}

TEST_F(BandInARunTest, aCommandBetweenTwoReadingsOfTheClockActsAtTheRunsTimeNow) {
  auto session = RunStarted();
  StationWaits(*session, "QSL?");  // to start at 1 s
  time.Pass(milliseconds(1500));   // and the front-end has not read the clock since
  session->Run(Command::Repeat);
  // The station's line came first; the player's bears the time he sent it.
  EXPECT_EQ(Heard("QSL?"), 1u);
  EXPECT_EQ(screen.transmitted.back(), "AGN");
  EXPECT_EQ(session->LinePlannedStart(), milliseconds(1500));
  EXPECT_EQ(session->Band().LostToPlayer(), 0);
}

TEST_F(BandInARunTest, aWaitingStationWithNothingToSayAgainLeavesTheBandQuiet) {
  auto session = RunStarted();
  Game& g = session->game();
  g.contact.StationState = ssCalledMe;
  Pass(*session, 60000);  // and time goes on
  EXPECT_EQ(session->RunSecondsLeft(), 540);
  EXPECT_EQ(g.contact.StationState, ssCalledMe);
}

TEST_F(BandInARunTest, whatThePlayerSendsWhileAStationTalksIsNotHeard) {
  auto session = RunStarted();
  Game& g = session->game();
  StationWaits(*session, "QSL?");
  Pass(*session, 1000);  // the station is still talking
  const ContactInHand before = g.contact;
  const std::size_t heard = screen.heard.size();
  session->Run(Command::Repeat);
  EXPECT_EQ(screen.transmitted.back(), "AGN");
  EXPECT_EQ(g.contact.StationState, before.StationState);
  EXPECT_EQ(g.contact.ExchangeSent, before.ExchangeSent);
  Pass(*session, 3500);  // the player's AGN over, the station's answer would be due
  EXPECT_EQ(screen.heard.size(), heard);
}

TEST_F(BandInARunTest, copyingByEarALineOfAContactAlreadyOverIsShownAsSaid) {
  // Said in contact and heard in it: kept back. Said in contact, heard once
  // the contact is over (a farewell after the log): shown as it is.
  for (const bool endsFirst : {false, true}) {
    auto session = RunStarted();
    session->game().options.Sound.copyByEar = true;
    StationWaits(*session, "73");  // heard a second after the run's start
    if (endsFirst) session->Run(Command::ClearContact);
    Pass(*session, 1000);
    EXPECT_EQ(screen.events.back(), endsFirst ? "in|73" : "in|(heard)") << endsFirst;
  }
}

}  // namespace
}  // namespace tovk::testing
