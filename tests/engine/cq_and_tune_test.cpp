// Calling CQ by hand and automatically, and tuning the band: busy and silent
// frequencies, the 40 m evening rule, Auto CQ numbering, phone patches,
// broadcasts and the seven situations of a tuned station.
#include <gtest/gtest.h>

#include "engine/actions.h"
#include "engine/contact_fixture.h"

namespace tovk {
namespace {

// The calls are typed in, but every section is kNoSection. No search can turn up a station, so
// scripted draws decide only busy, silent and broadcast outcomes.
class CqAndTuneTest : public testing::ContactTest {
 protected:
  CqAndTuneTest() {
    // Nobody in this pool can be heard: every search ends in silence.
    Pool({{"K1ABC", kNoSection}, {"W6XYZ", kNoSection}, {"N2EQ", kNoSection}});
  }
};

TEST_F(CqAndTuneTest, cqTakesTwelveSecondsAndMayFindTheFrequencyBusyOrNobody) {
  g.contact.CallAttempts = 3;
  g.contact.StationState = ssHeardCQ;
  int before = ClockSeconds();
  Script({0});
  CallCq(g);
  // The twelve seconds pass even when the frequency turns out busy. A busy frequency still drops
  // the station in hand and resets CallAttempts.
  EXPECT_EQ(ClockSeconds() - before, 12);
  EXPECT_EQ(Outgoing(), std::vector<std::string>{"Tovk de Q1AAA SS"});
  EXPECT_EQ(LastIncoming(), "FREQUENCY IS IN USE OM");
  EXPECT_EQ(g.contact.StationState, ssNone);
  EXPECT_EQ(g.contact.CallAttempts, 0);

  // A draw of 1 passes the busy check, and the 0 after it ends in silence before any search.
  // StationIndex keeps 666.
  Script({1, 0});
  CallCq(g);
  EXPECT_EQ(LastIncoming(), "*** No response");
  EXPECT_EQ(g.contact.StationIndex, 666);  // nobody was looked for
}

TEST_F(CqAndTuneTest, fortyMetreEveningSilencesCQOnlyFromTwentyToMidnight) {
  g.radio.Band = "40";
  g.clock.Hour = 20;
  // At hour 20 on 40 m a third draw is taken for the evening rule, and a 6 silences the CQ before
  // the pool is searched.
  Script({1, 1, 6});
  CallCq(g);
  EXPECT_EQ(LastIncoming(), "*** No response");
  EXPECT_EQ(g.contact.StationIndex, 666);

  // After midnight the rule takes no draw and the pool is searched.
  g.clock.Hour = 2;
  Script({1, 1});
  CallCq(g);
  // Here StationIndex lands inside the pool, which shows a search ran, yet the kNoSection pool
  // still yields no response.
  EXPECT_LE(g.contact.StationIndex, g.pool.StationMax);
  EXPECT_EQ(LastIncoming(), "*** No response");
}

TEST_F(CqAndTuneTest, autoCQNumbersItsCallsUntilAStationAnswers) {
  // StartAutoCq arms the timer and sends the first numbered CQ. Each later tick sends the next
  // number while nobody is in hand.
  Script({1, 0});
  StartAutoCq(g);
  EXPECT_TRUE(g.autoCqTimer);
  EXPECT_EQ(LastIncoming(), "*** No response to call number 1");

  Script({1, 0});
  ClockTick(g);
  EXPECT_EQ(LastIncoming(), "*** No response to call number 2");
  EXPECT_EQ(Outgoing().size(), 2u);

  // A station answered: the next tick ends the run.
  g.contact.StationState = ssCalledMe;
  ClockTick(g);
  EXPECT_FALSE(g.autoCqTimer);
  EXPECT_FALSE(g.radio.AutoCQ);
  EXPECT_EQ(Outgoing().size(), 2u);
  // Once radio.AutoCQ is off, a CQ by hand reports the plain line without a call number.
  Script({1, 0});
  CallCq(g);
  EXPECT_EQ(LastIncoming(), "*** No response");
}

TEST_F(CqAndTuneTest, tuningStopsAutoCQButKeepsItsNumbering) {
  Script({1, 0});
  StartAutoCq(g);
  // Band 80 keeps the phone patch and broadcast rules out, so the tune takes just its two ordinary
  // draws.
  g.radio.Band = "80";
  Script({0, 0});
  TuneBand(g);
  EXPECT_FALSE(g.autoCqTimer);
  EXPECT_TRUE(g.radio.AutoCQ);
  // radio.AutoCQ stays set after the tune, so this CQ by hand is still reported with a call
  // number.
  Script({1, 0});
  CallCq(g);
  EXPECT_EQ(LastIncoming(), "*** No response to call number 1");
}

// Off the air without Assist, a CQ is sent but operation does not start and no log line is
// written. Under Assist, both CQ and tune start operating, and the first start writes one log
// line.
TEST_F(CqAndTuneTest, cqAndTuneGoOnTheAirByThemselvesOnlyUnderAssist) {
  g.clock.Operating = false;
  g.options.Assist = false;
  Script({0});
  CallCq(g);
  EXPECT_FALSE(g.clock.Operating);
  EXPECT_TRUE(Logbook().empty());

  g.options.Assist = true;
  Script({0});
  CallCq(g);
  EXPECT_TRUE(g.clock.Operating);
  ASSERT_EQ(Logbook().size(), 1u);
  EXPECT_EQ(Logbook()[0], "1977/11/18|21:00|- Start of operation");

  g.clock.Operating = false;
  g.radio.Band = "80";
  Script({0, 0});
  TuneBand(g);
  EXPECT_TRUE(g.clock.Operating);
}

TEST_F(CqAndTuneTest, ordinaryTuneTakesFourToTwentyNineSeconds) {
  g.radio.Band = "80";
  g.SetAutoCqTimer(true);
  int before = ClockSeconds();
  // The second tune draw sets the duration as 4 plus the draw: 25 gives 29 s here, and 0 gives 4 s
  // further down. The timer stops and nothing is sent.
  Script({0, 25});
  TuneBand(g);
  EXPECT_EQ(ClockSeconds() - before, 29);
  EXPECT_EQ(LastIncoming(), "*** Nothing heard");
  EXPECT_FALSE(g.autoCqTimer);
  EXPECT_EQ(g.contact.StationState, ssNone);
  EXPECT_TRUE(Outgoing().empty());
}

TEST_F(CqAndTuneTest, phonePatchOnlyOnTenFifteenTwentyAfterHourSixteen) {
  g.clock.Hour = 17;
  int before = ClockSeconds();
  // On 20 m at hour 17 the patch station's two lines appear and no clock time passes. The contact
  // stays empty.
  Script({0, 5, 0, 1, 2, 0});
  TuneBand(g);
  EXPECT_EQ(Incoming(),
            (std::vector<std::string>{"CQ CQ CQ DE HK3QWE",
                                      "THIS IS HK3QWE LOOKING FOR A PHONE PATCH INTO MIAMI"}));
  EXPECT_EQ(ClockSeconds(), before);
  EXPECT_EQ(g.contact.StationState, ssNone);

  g.radio.Band = "15";
  // On 15 m a different set of draws picks another station and city.
  Script({0, 4, 24, 24, 24, 3});
  TuneBand(g);
  EXPECT_EQ(LastIncoming(), "THIS IS YV4NNN LOOKING FOR A PHONE PATCH INTO NEW YORK");

  // At hour 16, or on 40 m, no patch draw is taken: the band is searched.
  for (auto [band, hour] : {std::pair{"10", 16}, std::pair{"40", 17}}) {
    g.radio.Band = band;
    g.clock.Hour = hour;
    before = ClockSeconds();
    Script({0, 0});
    TuneBand(g);
    EXPECT_EQ(LastIncoming(), "*** Nothing heard") << band;
    EXPECT_EQ(ClockSeconds() - before, 4) << band;
  }
}

TEST_F(CqAndTuneTest, broadcastsOnFortyMetresAtNightOnly) {
  g.radio.Band = "40";
  struct Case {
    int hour;
    std::initializer_list<int> draws;
    std::vector<std::string> lines;
  };
  // In these cases a first draw of 6 or 9 brings a broadcast at hours 20, 21, 0 and 5, while 5 at
  // hour 21 brings none. Hours 6 and 19 stay silent even with 6 or 9.
  const Case cases[] = {
      {21, {6, 5, 3, 1}, {"THIS IS THE BBC", "THIS IS RADIO NEWSREEL"}},
      {5, {9, 0, 0, 2, 5}, {"YOU ARE LISTENING TO RADIO MOSCOW", "A NEWS BROADCAST FOLLOWS"}},
      {0,
       {6, 4, 1, 2, 4, 4},
       {"YOU ARE LISTENING TO RADIO PEKING",
        "YOU HAVE BEEN LISTENING TO A COMMENTARY ON THE NEWS"}},
      {20, {6, 4, 2, 2, 4, 5}, {"YOU ARE LISTENING TO RADIO ALBANIA"}},
      {6, {6, 0}, {"*** Nothing heard"}},
      {19, {9, 0}, {"*** Nothing heard"}},
      {21, {5, 0}, {"*** Nothing heard"}},
  };
  for (const auto& c : cases) {
    g.clock.Hour = c.hour;
    // The window, the said list and the script are emptied each time, so lines and draws from one
    // hour cannot carry into the next.
    g.ClearWindow(TextWindow::Incoming);
    screen.said.clear();
    random.script.clear();
    random.Add(c.draws);
    TuneBand(g);
    EXPECT_EQ(Incoming(), c.lines) << "hour " << c.hour;
    // Every line of a broadcast is said by the station its opening names.
    for (const Transmission& said : screen.said) {
      EXPECT_EQ(said.sender.kind, SenderKind::Broadcast);
      EXPECT_TRUE(c.lines.front().ends_with(said.sender.call)) << said.sender.call;
    }
    EXPECT_TRUE(AllScriptUsed()) << "hour " << c.hour;
  }
}

// One row per first-draw situation: the state the station is left in, the incoming lines, and
// whether the call and section count as copied.
struct TunedCase {
  int situation;
  std::uint8_t state;
  std::vector<std::string> lines;
  bool callCopied;
  bool sectionCopied;
};

TEST_F(CqAndTuneTest, tunedStationIsHeardInOneOfSevenSituations) {
  Pool({{"K1ABC", 0}, {"W6XYZ", 40}, {"N2EQ", 8}});
  const TunedCase cases[] = {
      {0, ssHeardQRZ, {" QRZ DE K1ABC"}, true, false},
      {1, ssHeardQRZ, {" QRZ SS DE K1ABC"}, true, false},
      {2, ssHeardSection, {"N2EQ DE  #@$ %&* CT"}, false, true},
      {3, ssQSOInProgress, {"N2EQ DE K1ABC"}, true, false},
      {4, ssHeardCQ, {"CQ CQ CQ DE K1ABC", "CQ CQ CQ DE K1ABC", "CQ CQ CQ DE K1ABC"}, true, false},
      {5, ssQSOInProgress, {"N2EQ DE K1ABC #@$%&* CT"}, true, true},
      {6, ssHeardCQ, {"Tovk DE K1ABC", "Tovk DE K1ABC"}, true, false},
  };
  for (const auto& c : cases) {
    // Clearing the contact and resetting section 0 to Needed before each row makes the map and
    // fields reflect only that situation.
    ClearContact(g);
    g.ClearWindow(TextWindow::Incoming);
    g.map.SectionStatus[0] = SectionState::Needed;
    InHand(0, "   7", "B", "69", "CT");
    random.script.clear();
    // The situation, then OtherCall's pick or the number of CQ lines.
    Script({c.situation, c.situation == 6 ? 0 : 1});
    TunedStationHeard(g);
    SCOPED_TRACE(c.situation);
    EXPECT_EQ(g.contact.StationState, c.state);
    EXPECT_EQ(Incoming(), c.lines);
    EXPECT_EQ(g.contact.PartReceived[Part::Call], c.callCopied);
    EXPECT_EQ(g.contact.PartReceived[Part::Section], c.sectionCopied);
    EXPECT_EQ(FieldText(Field::Call), c.callCopied ? "K1ABC" : "");
    EXPECT_EQ(FieldText(Field::Section), c.sectionCopied ? "CT" : "");
    EXPECT_EQ(g.map.SectionStatus[0], c.sectionCopied ? SectionState::Heard : SectionState::Needed);
  }
}

TEST_F(CqAndTuneTest, tunedStationWithoutAutoDetectFillsNoFieldButCountsTheParts) {
  Pool({{"K1ABC", 0}, {"W6XYZ", 40}});
  InHand(0, "   7", "B", "69", "CT");
  g.options.AutoDetect = false;
  // Situation 5 copies both call and section. With AutoDetect off, the parts are marked received,
  // but neither the fields nor the section map are filled.
  Script({5, 0});
  TunedStationHeard(g);
  EXPECT_TRUE(g.contact.PartReceived[Part::Call]);
  EXPECT_TRUE(g.contact.PartReceived[Part::Section]);
  EXPECT_EQ(FieldText(Field::Call), "");
  EXPECT_EQ(FieldText(Field::Section), "");
  EXPECT_EQ(g.map.SectionStatus[0], SectionState::Needed);
}

}  // namespace
}  // namespace tovk
