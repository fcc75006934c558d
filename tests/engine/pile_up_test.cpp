// A pile-up answering the CQ: the pick rule, a pile through scripted draws,
// and the next step with a pile or one part missing.
#include "engine/pile_up.h"

#include <gtest/gtest.h>

#include "app/log_check.h"
#include "engine/actions.h"
#include "engine/contact_fixture.h"
#include "engine/next_step.h"

namespace tovk {
namespace {

TEST(PileUpPick, theTypedPartPicksWholeCallThenStartThenAnywhere) {
  const std::vector<std::string> calls{"W9RX", "W9RXA", "N2EQ", "K9RXB"};
  struct Case {
    const char* typed;
    std::vector<std::size_t> answer;
  };
  const Case cases[] = {
      {"W9RX", {0}},                     // the whole callsign wins over a longer one
      {"W9R", {0, 1}},                   // two start with it: both call again
      {"N2", {2}},                       // one starts with it
      {"RXB", {3}},                      // held inside one callsign
      {"RX", {0, 1, 3}},                 // inside three
      {"EQ", {2}},       {"K1ABC", {}},  // nobody
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(CallersMatching(calls, c.typed), c.answer) << c.typed;
}

class PileUpTest : public testing::ContactTest {
 protected:
  PileUpTest() {
    // Sections 14 and 24 are heard on every band at every hour.
    Pool({{"K1ABC", 14}, {"W9RX", 14}, {"W9RXA", 24}, {"N2EQ", 14}});
    g.options.Activity.callers = 3;
  }
};

TEST_F(PileUpTest, aPileCallsIsPickedByPartsAndItsOthersComeBackOnTheNextCq) {
  // Three callers: W9RX S9, W9RXA weak S3, N2EQ S4; W9RXA keeps its first 3
  // letters.
  Script({1, 1, 99, 5, 2, 1, 10, 2, 1, 3, 99, 0, 1, 1, 0});
  AnswerCqWithPile(g);
  EXPECT_EQ(Incoming(), (std::vector<std::string>{"W9RX", "W9R!@$%&*", "N2EQ"}));
  EXPECT_EQ(g.contact.StationState, ssPileUp);
  EXPECT_EQ(StrongestWholeCaller(g), "W9RX");
  EXPECT_EQ(ChooseNextStep(g), NextStep::PickFromPile);
  EXPECT_EQ(g.pile.heard, 3);

  // "W9R?": both W9 stations call again, N2EQ waits; W9RXA now ends in "XA".
  TypeField(g, Field::Call, "w9r");
  Script({0, 1, 0, 1});
  CallStation(g);
  EXPECT_EQ(LastOutgoing(), "W9R?");
  EXPECT_EQ(Incoming().size(), 5u);
  EXPECT_EQ(Incoming()[3], "W9RX");
  EXPECT_EQ(Incoming()[4], "!@$%&*XA");

  // "XA?" picks W9RXA, which sends its exchange as to a CQ.
  TypeField(g, Field::Call, "XA");
  Script({0, 0, 9, 0, 5, 5, 5, 5, 5, 5, 9});
  CallStation(g);
  EXPECT_EQ(LastOutgoing(), "XA?");
  EXPECT_EQ(LastIncoming(), "Q1AAA UR 1 A W9RXA Check 63 VA");
  EXPECT_EQ(g.contact.StationState, ssCalledMe);
  EXPECT_EQ(FieldText(Field::Call), "W9RXA");
  EXPECT_TRUE(g.pile.callers.empty());
  EXPECT_EQ(g.pile.waiting.size(), 2u);
  EXPECT_EQ(g.pile.worked, 1);

  // Five minutes on: W9RX gives up, N2EQ stays; K1ABC joins, a second draw
  // of N2EQ brings nobody new.
  g.clock.ElapsedMinutes = 5;
  ClearContact(g);
  Script({4, 7, 1, 3, 0, 1, 99, 0});
  AnswerCqWithPile(g);
  EXPECT_EQ(Incoming().back(), "K1ABC");
  EXPECT_EQ(g.pile.callers.size(), 2u);
  EXPECT_EQ(g.pile.callers[0].call, "N2EQ");
  EXPECT_EQ(g.pile.gaveUp, 1);
  EXPECT_EQ(g.pile.heard, 4);

  // An empty call field: "QRZ?" and the whole pile calls again.
  ClearContact(g);
  g.clock.ElapsedMinutes = 5;
  Script({9, 9});
  AnswerCqWithPile(g);
  SetFieldText(g, Field::Call, "");
  CallStation(g);
  EXPECT_EQ(LastOutgoing(), "QRZ?");
  EXPECT_EQ(g.contact.StationState, ssPileUp);
  EXPECT_TRUE(AllScriptUsed());
}

TEST_F(PileUpTest, callersLeftWaitingAnswerTheNextCqEvenWhenTheBandWouldBeSilent) {
  g.options.Activity.callers = 2;
  g.pile.waiting = {{1, "W9RX", 9, true, false, 0, "20"}, {3, "N2EQ", 9, true, false, 0, "20"}};
  // Not busy; the draw that would have left the CQ unanswered is not taken:
  // both callers stay (they have waited no time) and call.
  Script({1, 0, 0});
  CallCq(g);
  EXPECT_EQ(Incoming(), (std::vector<std::string>{"W9RX", "N2EQ"}));
  EXPECT_EQ(g.contact.StationState, ssPileUp);
}

TEST_F(PileUpTest, theNextStepAsksForTheOneMissingPartOnlyWhenSet) {
  InHand(1, "   7", "A", "57", "MDC");
  g.contact.StationState = ssCalledMe;
  g.contact.ExchangeSent = true;
  for (Part part : kExchangeParts) g.contact.PartReceived[part] = true;
  g.contact.PartReceived[Part::Check] = false;
  EXPECT_EQ(OnlyMissingPart(g.contact), Part::Check);
  EXPECT_EQ(ChooseNextStep(g), NextStep::AskForRepeat);
  g.options.Activity.askOnePart = true;
  EXPECT_EQ(ChooseNextStep(g), NextStep::AskForPart);
  Script({0, 0, 5});
  RunNextStep(g);
  EXPECT_EQ(LastOutgoing(), "CK?");
  EXPECT_EQ(LastIncoming(), "57");
  EXPECT_EQ(ChooseNextStep(g), NextStep::QslAndLog);
  g.contact.PartReceived[Part::Number] = false;
  g.contact.PartReceived[Part::Section] = false;
  EXPECT_EQ(OnlyMissingPart(g.contact), std::nullopt);
  EXPECT_EQ(ChooseNextStep(g), NextStep::AskForRepeat);
}

TEST_F(PileUpTest, aCallTypedFromThePileForAnotherCallerIsABustedCall) {
  g.options.Activity.callers = 2;
  g.options.Sound.copyByEar = true;
  Script({1, 1, 99, 5, 1, 3, 99, 5});  // W9RX and N2EQ call, both strong
  AnswerCqWithPile(g);
  TypeField(g, Field::Call, "N2");
  Script({0, 0, 9, 0, 5, 5, 5, 5, 5, 5, 9});
  CallStation(g);
  // N2EQ answered, and the player logs W9RX with N2EQ's exchange.
  for (auto [field, text] : {std::pair{Field::Call, "W9RX"},
                             {Field::Number, "1"},
                             {Field::Precedence, "A"},
                             {Field::Check, "71"},
                             {Field::Section, "MDC"}})
    TypeField(g, field, text);
  g.contact.ExchangeSent = true;
  random.fallback = 9;
  LogQso(g);
  const LogCheck check = CheckLogCopiedByEar(g);
  ASSERT_EQ(check.checked, 1);
  ASSERT_EQ(check.mistakes.size(), 1u);
  EXPECT_EQ(check.mistakes[0].part, Part::Call);
  EXPECT_EQ(check.mistakes[0].logged, "W9RX");
  EXPECT_EQ(check.mistakes[0].right, "N2EQ");
}

}  // namespace
}  // namespace tovk
