// The player's transmissions: the exchange or one part of it, the station's
// repeat requests, QSL, AGN and B4.
#include <gtest/gtest.h>

#include "engine/actions.h"
#include "engine/contact_fixture.h"

namespace tovk {
namespace {

class SendingTest : public testing::ContactTest {
 protected:
  // K1ABC (index 0) is in hand with serial 7, precedence B, check 69 and section CT. Our serial is
  // 5, so every exchange we send reads "UR 5".
  SendingTest() {
    Pool({{"K1ABC", 0}, {"W6XYZ", 40}, {"N2EQ", 8}});
    InHand(0, "   7", "B", "69", "CT");
    g.log.Mynumber = 5;
  }
};

// With the call not received, both the whole exchange and Send Number are refused. Each refusal
// counts an error and zeroes CallAttempts. Nothing goes out and the clock does not move.
TEST_F(SendingTest, sendingWithoutACallsignIsRefusedAndCountsAnError) {
  g.contact.PartReceived[Part::Section] = true;  // only the section was heard
  g.contact.CallAttempts = 2;
  int before = ClockSeconds();
  for (Command sender : {Command::SendMessage, Command::SendNumber}) {
    SendExchange(g, sender);
  }
  EXPECT_EQ(screen.messages,
            (std::vector<std::string>{"Callsign not heard", "Callsign not heard"}));
  EXPECT_EQ(g.log.ErrorCount, 2);
  EXPECT_EQ(g.contact.CallAttempts, 0);
  EXPECT_TRUE(Outgoing().empty());
  EXPECT_FALSE(g.contact.ExchangeSent);
  EXPECT_EQ(ClockSeconds(), before);
}

TEST_F(SendingTest, wholeExchangeAndEachPartCountAsSent) {
  g.contact.PartReceived[Part::Call] = true;
  g.contact.StationState = ssHeardQRZ;
  g.SetAutoCqTimer(true);
  struct Case {
    Command sender;
    std::string line;
  };
  const Case cases[] = {
      {Command::SendMessage, "K1ABC UR 5 A Q1AAA Check 68 MDC"},
      {Command::SendNumber, "5"},
      {Command::SendPrecedence, "A"},
      {Command::SendCheck, "68"},
      {Command::SendSection, "MDC"},
  };
  for (const auto& c : cases) {
    // The state is restored on every pass because the previous send set ExchangeSent and moved
    // StationState to ssQSOInProgress.
    g.contact.ExchangeSent = false;
    g.contact.StationState = ssHeardQRZ;
    g.contact.PartReceived[Part::Call] = true;
    int before = ClockSeconds();
    // Longest clock step; then the station works somebody else (index 2).
    random.script.clear();
    // The clock advances one second more than the first draw: 4 gives the message's 5 seconds, and
    // 2 gives a single part's 3 seconds.
    Script({c.sender == Command::SendMessage ? 4 : 2, 0, 1});
    SendExchange(g, c.sender);
    EXPECT_EQ(LastOutgoing(), c.line);
    EXPECT_TRUE(g.contact.ExchangeSent);
    EXPECT_EQ(ClockSeconds() - before, c.sender == Command::SendMessage ? 5 : 3);
    EXPECT_EQ(g.contact.StationState, ssQSOInProgress);
    EXPECT_EQ(LastIncoming(), "N2EQ DE K1ABC");
  }
  EXPECT_TRUE(g.autoCqTimer);  // sending leaves Auto CQ alone
}

// With Assist on, each request the station makes is copied into TempText. Log QSO stays disabled
// while the exchange is unconfirmed.
TEST_F(SendingTest, stationThatCalledMeAsksForARepeatOrSendsItsExchangeAgain) {
  g.contact.PartReceived[Part::Call] = true;
  g.contact.StationState = ssCalledMe;
  g.options.Assist = true;
  const char* requests[] = {"SORRY OM, QRM ... TRY AGAIN",
                            "SCT?",
                            "CHEK?",
                            "PREC?",
                            "QRM ... AGN",
                            "SECT?",
                            "NUMBER?",
                            "CHECK?"};
  for (int i = 0; i < 8; ++i) {
    // A second draw of 7 makes the station ask for a repeat. The third draw, 0 to 7, picks the
    // requests array entry with the same index.
    Script({0, 7, i});
    SendExchange(g, Command::SendMessage);
    EXPECT_EQ(LastIncoming(), requests[i]);
    EXPECT_EQ(g.TempText, requests[i]);
    EXPECT_FALSE(g.contact.ExchangeSent);
    EXPECT_FALSE(g.IsEnabled(Command::LogQso));
    EXPECT_EQ(g.contact.StationState, ssCalledMe);
  }
  // PowerChance fails: the station repeats its exchange, and logging is allowed.
  Script({0, 6, 0, 0, 5, 5, 5, 5, 5, 9});
  SendExchange(g, Command::SendNumber);
  EXPECT_EQ(LastIncoming(), "Q1AAA UR 7 B K1ABC Check 69 CT");
  EXPECT_TRUE(g.contact.ExchangeSent);
  EXPECT_TRUE(g.IsEnabled(Command::LogQso));
  EXPECT_TRUE(AllScriptUsed());
}

// SendQsl stops Auto CQ and costs one second. Its draw decides the reply: 1 brings "QSL?" without
// the signoff, 2 brings "TU" and marks the signoff.
TEST_F(SendingTest, qslIsAnsweredByTheStationOrQueried) {
  g.SetAutoCqTimer(true);
  int before = ClockSeconds();
  Script({1});
  SendQsl(g);
  EXPECT_EQ(LastOutgoing(), "QSL");
  EXPECT_EQ(LastIncoming(), "QSL?");
  EXPECT_FALSE(g.contact.PartReceived[Part::Signoff]);
  EXPECT_FALSE(g.autoCqTimer);
  EXPECT_EQ(ClockSeconds() - before, 1);

  Script({2});
  SendQsl(g);
  EXPECT_EQ(LastIncoming(), "TU");
  EXPECT_TRUE(g.contact.PartReceived[Part::Signoff]);

  // After "73 CUL" and a final "TU", the exchange flag is cleared and the contact returns to
  // ssNone.
  Script({5});
  SendQsl(g);
  Script({4});
  SendQsl(g);
  EXPECT_EQ(Incoming()[Incoming().size() - 1], "TU");
  EXPECT_EQ(Incoming()[Incoming().size() - 2], "73 CUL");
  EXPECT_FALSE(g.contact.ExchangeSent);
  EXPECT_EQ(g.contact.StationState, ssNone);
}

// AGN works even on a station heard calling CQ. Draw 2 costs 3 seconds, and 6 makes the station
// send its exchange and become ssCalledMe.
TEST_F(SendingTest, agnMakesEvenAStationCallingCQSendItsExchange) {
  g.contact.StationState = ssHeardCQ;
  g.contact.PartReceived[Part::Call] = true;
  g.SetAutoCqTimer(true);
  int before = ClockSeconds();
  Script({2, 6, 0, 0, 5, 5, 5, 5, 5, 9});
  AskForRepeat(g);
  EXPECT_EQ(LastOutgoing(), "AGN");
  EXPECT_EQ(LastIncoming(), "Q1AAA UR 7 B K1ABC Check 69 CT");
  EXPECT_EQ(g.contact.StationState, ssCalledMe);
  EXPECT_FALSE(g.autoCqTimer);
  EXPECT_EQ(ClockSeconds() - before, 3);

  // A second draw of 7 gets no answer at all.
  Script({0, 7});
  AskForRepeat(g);
  EXPECT_EQ(LastIncoming(), "*** No response");
}

// A draw of 1 keeps the contact and the call field as they were. Draws 2 then 5 end it silently,
// clearing the field and the call part. From ssHeardCQ, 9 then 6 brings "SRI". None of these moves
// the clock.
TEST_F(SendingTest, b4EndsTheContactEightTimesInTen) {
  g.contact.PartReceived[Part::Call] = true;
  g.contact.StationState = ssCalledMe;
  SetFieldText(g, Field::Call, "K1ABC");
  g.SetAutoCqTimer(true);
  int before = ClockSeconds();
  Script({1});
  SendWorkedBefore(g);
  EXPECT_EQ(LastOutgoing(), "B4");
  EXPECT_EQ(g.contact.StationState, ssCalledMe);
  EXPECT_EQ(FieldText(Field::Call), "K1ABC");
  EXPECT_TRUE(Incoming().empty());
  EXPECT_FALSE(g.autoCqTimer);

  Script({2, 5});
  SendWorkedBefore(g);
  EXPECT_TRUE(Incoming().empty());
  EXPECT_EQ(g.contact.StationState, ssNone);
  EXPECT_EQ(FieldText(Field::Call), "");
  EXPECT_FALSE(g.contact.PartReceived[Part::Call]);

  g.contact.StationState = ssHeardCQ;
  Script({9, 6});
  SendWorkedBefore(g);
  EXPECT_EQ(LastIncoming(), "SRI");
  EXPECT_EQ(g.contact.StationState, ssNone);
  EXPECT_EQ(ClockSeconds(), before);
}

}  // namespace
}  // namespace tovk
