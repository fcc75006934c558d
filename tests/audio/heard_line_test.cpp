// Incoming lines, exactly as the game writes them, taken apart into parts.
#include "audio/heard_line.h"

#include <gtest/gtest.h>

namespace tovk::audio {
namespace {

// One part the parser should find. `text` is as written in the line, `words` is what the speech
// engine would be given, and `lost` marks a garbled part.
struct Expected {
  std::string text;
  std::string words;  // empty for a lost part: its words are not checked
  bool lost = false;
};

// The player K1XYZ is in contact with W6AB, precedence B, check 72. Part text follows the Part
// order 0..5.
GameState StationInHand() {
  GameState g;
  g.own.Mycall = "K1XYZ";
  g.contact.Hiscall = "W6AB";
  g.contact.Hissection = "LA";
  g.contact.StationIndex = 7;
  g.pool.stations[7].section = 35;  // Los Angeles, not Louisiana
  g.contact.Hisnumber = "  12";
  g.contact.Hisprec = "B";
  g.contact.Hischeck = "72";
  const char* sent[] = {"12", "B", "W6AB", "Check", "72", "LA"};
  for (int i = 0; i < 6; ++i) g.contact.PartText[static_cast<tovk::Part>(i)] = sent[i];
  return g;
}

// Parses `line` against StationInHand and expects speech with exactly the listed parts. Text and
// the lost flag are checked for every part, but words only for parts that are kept.
void ExpectParts(const std::string& line, const std::vector<Expected>& expected) {
  const HeardLine heard = HearIncomingLine(line, StationInHand());
  EXPECT_EQ(heard.sound, LineSound::Speech) << line;
  ASSERT_EQ(heard.parts.size(), expected.size()) << line;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(heard.parts[i].text, expected[i].text) << line << " part " << i;
    EXPECT_EQ(heard.parts[i].lost, expected[i].lost) << line << " part " << i;
    if (!expected[i].lost) {
      EXPECT_EQ(heard.parts[i].words, expected[i].words) << line;
    }
  }
}

// Calls are spelled phonetically, numbers digit by digit ("12" is "one two"), and "UR" is said as
// "number". "LA" becomes "Los Angeles" from the station's section, not from its letters.
TEST(HeardLine, wholeExchangeInTheOrderSaid) {
  ExpectParts("K1XYZ UR 12 B W6AB Check 72 LA", {{"K1XYZ", "Kilo One X-ray Yankee Zulu"},
                                                 {"UR", "number"},
                                                 {"12", "one two"},
                                                 {"B", "Bravo"},
                                                 {"W6AB", "Whiskey Six Alpha Bravo"},
                                                 {"Check", "check"},
                                                 {"72", "seven two"},
                                                 {"LA", "Los Angeles"}});
}

// "UR!@$%&*@$" splits into UR and two lost parts in a row, the number and then the precedence. The
// lost check after W6AB and the lost section after 72 are split off the same way.
TEST(HeardLine, lostPartsGluedToTheTextBeforeThem) {
  ExpectParts("K1XYZ UR!@$%&*@$ W6AB!@$%&* 72!@$%&*", {{"K1XYZ", "Kilo One X-ray Yankee Zulu"},
                                                       {"UR", "number"},
                                                       {"!@$%&*", "", true},
                                                       {"@$", "", true},
                                                       {"W6AB", "Whiskey Six Alpha Bravo"},
                                                       {"!@$%&*", "", true},
                                                       {"72", "seven two"},
                                                       {"!@$%&*", "", true}});
}

// Part 3 comes after K1XYZ, UR and 12. Though lost, it still carries "Bravo", the words of the B
// that was sent.
TEST(HeardLine, aLostPartKnowsWhatItWouldHaveSaid) {
  const HeardLine heard = HearIncomingLine("K1XYZ UR 12@$ W6AB Check 72 LA", StationInHand());
  ASSERT_EQ(heard.parts.size(), 8u);
  EXPECT_TRUE(heard.parts[3].lost);
  EXPECT_EQ(heard.parts[3].words, "Bravo");
}

// The leading space before QRZ adds no part. "#@$ %&*", even with a space inside it, is a single
// lost part. "DC" is spelled "D C", and plain words are lowercased.
TEST(HeardLine, tunedAndRepliedLines) {
  ExpectParts(" QRZ SS DE W6AB", {{"QRZ", "Q R Z?"},
                                  {"SS", "sweepstakes"},
                                  {"DE", "this is"},
                                  {"W6AB", "Whiskey Six Alpha Bravo"}});
  ExpectParts("N2EQ DE  #@$ %&* LA", {{"N2EQ", "November Two Echo Quebec"},
                                      {"DE", "this is"},
                                      {"#@$ %&*", "", true},
                                      {"LA", "Los Angeles"}});
  ExpectParts("73 CUL", {{"73", "seventy-three"}, {"CUL", "see you later"}});
  ExpectParts("THIS IS HK3QWE LOOKING FOR A PHONE PATCH INTO WASHINGTON DC",
              {{"THIS", "this"},
               {"IS", "is"},
               {"HK3QWE", "Hotel Kilo Three Quebec Whiskey Echo"},
               {"LOOKING", "looking"},
               {"FOR", "for"},
               {"A", "a"},
               {"PHONE", "phone"},
               {"PATCH", "patch"},
               {"INTO", "into"},
               {"WASHINGTON", "washington"},
               {"DC", "D C"}});
}

// A QRM line gives the Qrm sound with three parts, "QRM" in the middle. Lines starting with "***",
// empty or blank lines, and a station-list row all give Silence.
TEST(HeardLine, qrmIsTwoStationsAndNonSpeechIsSilence) {
  const HeardLine qrm = HearIncomingLine("#$%&*  QRM  ##@$%&*", StationInHand());
  EXPECT_EQ(qrm.sound, LineSound::Qrm);
  ASSERT_EQ(qrm.parts.size(), 3u);
  EXPECT_EQ(qrm.parts[1].text, "QRM");
  for (const char* line : {"*** No response", "*** Nothing heard",
                           "*** No response to call number 4", "", "   ", "12 | K1AA, 0"}) {
    EXPECT_EQ(HearIncomingLine(line, StationInHand()).sound, LineSound::Silence) << line;
  }
}

}  // namespace
}  // namespace tovk::audio
