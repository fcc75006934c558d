// The exchange a station sends: precedence, check, serial number and section,
// and the blank-padding of numbers.
#include <gtest/gtest.h>

#include "support/recording_screen.h"
#include "support/scripted_random.h"
#include "world/station_pool.h"

namespace tovk {
namespace {

class ExchangeTest : public ::testing::Test {
 protected:
  // The station goes into slot 3 and StationIndex points at it, so MakeExchange reads only that
  // slot.
  void Station(const char* call, int section) {
    g.contact.StationIndex = 3;
    g.pool.stations[3].call = call;
    g.pool.stations[3].section = section;
  }

  testing::RecordingScreen screen;
  testing::ScriptedRandom random;
  Game g{screen, random};
};

TEST_F(ExchangeTest, PrecedenceAndCheckFollowFromTheCallsign) {
  // Precedence and check depend on the callsign alone. These pairs pin the results for ordinary,
  // long and portable forms.
  EXPECT_EQ(PrecedenceOfCallsign("K1ABC"), "B");
  EXPECT_EQ(CheckOfCallsign("K1ABC"), "69");
  EXPECT_EQ(PrecedenceOfCallsign("N2EQ"), "A");
  EXPECT_EQ(CheckOfCallsign("N2EQ"), "71");
  EXPECT_EQ(PrecedenceOfCallsign("W6XYZ"), "B");
  EXPECT_EQ(CheckOfCallsign("W6XYZ"), "52");
  EXPECT_EQ(PrecedenceOfCallsign("W1AP"), "A");  // P, the eleventh letter
  EXPECT_EQ(PrecedenceOfCallsign("W1AS"), "B");  // S, the twelfth
  EXPECT_EQ(CheckOfCallsign("W3/Q3CCC"), "68");
}

TEST_F(ExchangeTest, ShortOrOddCallsignsStillGiveAnExchange) {
  // Empty, short or odd callsigns still give a two-digit check and a precedence, never an error.
  EXPECT_EQ(PrecedenceOfCallsign(""), "A");
  EXPECT_EQ(PrecedenceOfCallsign("W1A/7"), "A");
  EXPECT_EQ(CheckOfCallsign(""), "47");
  EXPECT_EQ(CheckOfCallsign("A"), "65");
  EXPECT_EQ(CheckOfCallsign("\x01\x01\x01"), "47");  // a sum below 17
}

TEST_F(ExchangeTest, MakesTheWholeExchangeOfTheChosenStation) {
  // Section 35 is sent as "LA". With 120 elapsed minutes and own number 10, the draw range is 60,
  // so the scripted 59 gives number 60, padded to width 4.
  Station("K1ABC", 35);
  g.clock.ElapsedMinutes = 120;
  g.log.Mynumber = 10;
  random.Add({59});
  MakeExchange(g);
  EXPECT_EQ(random.ranges, std::vector<int>{60});  // numbers 1..60
  EXPECT_EQ(g.contact.Hiscall, "K1ABC");
  EXPECT_EQ(g.contact.Hisprec, "B");
  EXPECT_EQ(g.contact.Hisnumber, "  60");
  EXPECT_EQ(g.contact.Hissection, "LA");
  EXPECT_EQ(g.contact.Hischeck, "69");
}

TEST_F(ExchangeTest, SerialNumberFollowsThePlayerOnceTheMinutesAreCaughtUp) {
  // With only 10 elapsed minutes and own number 40, the range is still 60, and draw 6 gives 7.
  Station("W6XYZ", 40);
  g.clock.ElapsedMinutes = 10;
  g.log.Mynumber = 40;
  random.Add({6});
  MakeExchange(g);
  EXPECT_EQ(random.ranges, std::vector<int>{60});
  EXPECT_EQ(g.contact.Hisnumber, "   7");
}

TEST_F(ExchangeTest, LowPowerStationsSendSmallerNumbersByThePowerFactor) {
  // The same draw 59 gives 16 with power factor 40 and 61 with factor 10. Factor 5 gives the same
  // 61 as 10.
  Station("N2EQ", 7);
  g.clock.ElapsedMinutes = 120;
  g.log.Mynumber = 10;
  g.own.PowerFactor = 40;
  random.Add({59});
  MakeExchange(g);
  EXPECT_EQ(g.contact.Hisnumber, "  16");
  g.own.PowerFactor = 10;
  random.Add({59});
  MakeExchange(g);
  EXPECT_EQ(g.contact.Hisnumber, "  61");
  g.own.PowerFactor = 5;  // never a division by zero
  random.Add({59});
  MakeExchange(g);
  EXPECT_EQ(g.contact.Hisnumber, "  61");
}

TEST_F(ExchangeTest, FirstMinutesOfTheContestGiveNumberOne) {
  // At 0 or 1 elapsed minutes with own number 0, the number is 1, and no draw is scripted for it.
  Station("W6XYZ", 40);
  g.clock.ElapsedMinutes = 1;
  g.log.Mynumber = 0;
  MakeExchange(g);
  EXPECT_EQ(g.contact.Hisnumber, "   1");
  g.clock.ElapsedMinutes = 0;
  MakeExchange(g);
  EXPECT_EQ(g.contact.Hisnumber, "   1");
}

TEST_F(ExchangeTest, StationWithoutASectionSendsNoSectionName) {
  // Sections 99 and −3 send an empty section. Index 70000 leaves the previous contact's fields in
  // place.
  Station("W6XYZ", 99);
  MakeExchange(g);
  EXPECT_EQ(g.contact.Hissection, "");
  Station("W6XYZ", -3);
  MakeExchange(g);
  EXPECT_EQ(g.contact.Hissection, "");
  g.contact.StationIndex = 70000;  // no such station: nothing changes
  MakeExchange(g);
  EXPECT_EQ(g.contact.Hiscall, "W6XYZ");
}

TEST(PadLeft, TrimsThenFillsToTheWidth) {
  // Whitespace, tabs and carriage returns included, is trimmed first, and then the fill character
  // is put on the left up to the width. Longer text and widths of 0 or less return the trimmed
  // text unchanged.
  EXPECT_EQ(PadLeft("7", 4, ' '), "   7");
  EXPECT_EQ(PadLeft(" 12\t\r", 4, ' '), "  12");
  EXPECT_EQ(PadLeft("1234", 4, ' '), "1234");
  EXPECT_EQ(PadLeft("12345", 4, ' '), "12345");
  EXPECT_EQ(PadLeft("", 3, '0'), "000");
  EXPECT_EQ(PadLeft("5", 0, ' '), "5");
  EXPECT_EQ(PadLeft("5", -2, ' '), "5");
}

}  // namespace
}  // namespace tovk
