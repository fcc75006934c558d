// Transmissions, as the engine makes them, taken into the parts spoken.
#include "audio/spoken_transmission.h"

#include <gtest/gtest.h>

#include "audio/operators.h"
#include "audio/said_lines.h"

namespace tovk::audio {
namespace {

// One expected part of a heard line, matched by position.
struct Expected {
  std::string text;
  std::string words;  // empty for a lost part: its words are not checked
  bool lost = false;
};

// Builds a contact with own call K1XYZ and station W6AB in LA, at station index 7. PartText holds
// the six parts in the 0 to 5 order StationExchange reads: number, precedence, call, procedure
// word, check, section.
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
  // The index cast to Part must follow the same order as kKinds in StationExchange, or the parts
  // would be said under the wrong kind.
  for (int i = 0; i < 6; ++i) g.contact.PartText[static_cast<tovk::Part>(i)] = sent[i];
  return g;
}

// The parts of `said`, whose text form is `line`, with the other station
// speaking in the textbook forms.
void ExpectParts(const Transmission& said, const std::string& line,
                 const std::vector<Expected>& expected) {
  // The text form is checked first, so a mismatch in parts can be read against a known line.
  EXPECT_EQ(TextOf(said), line);
  const HeardLine heard = SpokenParts(said, StationInHand(), SpeakingHabits{});
  EXPECT_EQ(heard.sound, LineSound::Speech) << line;
  ASSERT_EQ(heard.parts.size(), expected.size()) << line;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(heard.parts[i].text, expected[i].text) << line << " part " << i;
    EXPECT_EQ(heard.parts[i].lost, expected[i].lost) << line << " part " << i;
    // A lost part's words are not compared, since only its text and lost flag are fixed by this
    // helper.
    if (!expected[i].lost) {
      EXPECT_EQ(heard.parts[i].words, expected[i].words) << line;
    }
  }
}

// UR is said as "number", and LA as Los Angeles because the station's section index decides it.
TEST(SpokenTransmission, wholeExchangeInTheOrderSaid) {
  ExpectParts(StationExchange(StationInHand()), "K1XYZ UR 12 B W6AB Check 72 LA",
              {{"K1XYZ", "Kilo One X-ray Yankee Zulu"},
               {"UR", "number"},
               {"12", "one two"},
               {"B", "Bravo"},
               {"W6AB", "Whiskey Six Alpha Bravo"},
               {"Check", "check"},
               {"72", "seven two"},
               {"LA", "Los Angeles"}});
}

// Number, precedence, the word Check and section are lost. Each loss becomes its own lost part
// glued without a space to the text before it, and the adjacent lost number and precedence still
// come out as two parts.
TEST(SpokenTransmission, lostPartsGluedToTheTextBeforeThem) {
  ExpectParts(StationExchange(StationInHand(), {0, 1, 3, 5}),
              "K1XYZ UR!@$%&*@$ W6AB!@$%&* 72!@$%&*",
              {{"K1XYZ", "Kilo One X-ray Yankee Zulu"},
               {"UR", "number"},
               {"!@$%&*", "", true},
               {"@$", "", true},
               {"W6AB", "Whiskey Six Alpha Bravo"},
               {"!@$%&*", "", true},
               {"72", "seven two"},
               {"!@$%&*", "", true}});
}

TEST(SpokenTransmission, aLostPartKnowsWhatItWouldHaveSaid) {
  const HeardLine heard =
      SpokenParts(StationExchange(StationInHand(), {1}), StationInHand(), SpeakingHabits{});
  // Eight parts: own call, UR and the six exchange parts, so index 3 is the precedence.
  ASSERT_EQ(heard.parts.size(), 8u);
  EXPECT_TRUE(heard.parts[3].lost);
  EXPECT_EQ(heard.parts[3].words, "Bravo");
  // A tuned station's exchange lost under one crash would have said all of it.
  const GameState g = StationInHand();
  // Four losses joined by Gap::SameNoise after the first become one lost part. Its words are all
  // four spoken forms in order, which leaves five parts: N2EQ, DE, W6AB, the merged loss and LA.
  const HeardLine middle =
      SpokenParts(ByStationInHand(g)
                      .Call("N2EQ")
                      .Word("DE")
                      .Call("W6AB")
                      .Lose(SaidKind::Number, "12", Noise::Crash, Gap::Space)
                      .Lose(SaidKind::Precedence, "B", Noise::Crash, Gap::SameNoise)
                      .Lose(SaidKind::ProcedureWord, "Check", Noise::Crash, Gap::SameNoise)
                      .Lose(SaidKind::Check, "72", Noise::Crash, Gap::SameNoise)
                      .Add(SaidKind::Section, "LA"),
                  g, SpeakingHabits{});
  ASSERT_EQ(middle.parts.size(), 5u);
  EXPECT_EQ(middle.parts[3].text, "#@$%&*");
  EXPECT_EQ(middle.parts[3].words, "one two Bravo check seven two");
  EXPECT_EQ(middle.parts[4].words, "Los Angeles");
}

TEST(SpokenTransmission, tunedAndRepliedLines) {
  const GameState g = StationInHand();
  // Gap::Space on the first part puts a leading space in the text but adds no empty part. SS and
  // DE are said as words.
  ExpectParts(ByStationInHand(g)
                  .Add(SaidKind::ProcedureWord, "QRZ", Gap::Space)
                  .Word("SS")
                  .Word("DE")
                  .Call("W6AB"),
              " QRZ SS DE W6AB",
              {{"QRZ", "Q R Z?"},
               {"SS", "sweepstakes"},
               {"DE", "this is"},
               {"W6AB", "Whiskey Six Alpha Bravo"}});
  // A lost call under Noise::Crashes with a wide gap has a space inside its text, yet stays a
  // single lost part.
  ExpectParts(ByStationInHand(g)
                  .Call("N2EQ")
                  .Word("DE")
                  .Lose(SaidKind::Callsign, "W6AB", Noise::Crashes, Gap::Wide)
                  .Add(SaidKind::Section, "LA"),
              "N2EQ DE  #@$ %&* LA",
              {{"N2EQ", "November Two Echo Quebec"},
               {"DE", "this is"},
               {"#@$ %&*", "", true},
               {"LA", "Los Angeles"}});
  ExpectParts(ByStationInHand(g).Word("73").Word("CUL"), "73 CUL",
              {{"73", "seventy-three"}, {"CUL", "see you later"}});
  // Words splits its text into one part for each word. Plain words are said in lower case, DC as
  // letters, and the callsign phonetically.
  ExpectParts(ByPhonePatch("HK3QWE")
                  .Words("THIS IS")
                  .Call("HK3QWE")
                  .Words("LOOKING FOR A PHONE PATCH INTO")
                  .Words("WASHINGTON DC"),
              "THIS IS HK3QWE LOOKING FOR A PHONE PATCH INTO WASHINGTON DC",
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

// The player's number, precedence, check and section are said as written, only lower-cased; only
// callsigns take phonetic words.
TEST(SpokenTransmission, thePlayerReadsTheExchangeAsWritten) {
  GameState g = StationInHand();
  g.contact.Hiscall = "W1AW";
  ExpectParts(ByPlayer(g)
                  .Call("W1AW")
                  .Word("UR")
                  .Add(SaidKind::Number, "5")
                  .Add(SaidKind::Precedence, "A")
                  .Call("K1XYZ")
                  .Word("Check")
                  .Add(SaidKind::Check, "68")
                  .Add(SaidKind::Section, "CT"),
              "W1AW UR 5 A K1XYZ Check 68 CT",
              {{"W1AW", "Whiskey One Alpha Whiskey"},
               {"UR", "number"},
               {"5", "5"},
               {"A", "a"},
               {"K1XYZ", "Kilo One X-ray Yankee Zulu"},
               {"Check", "check"},
               {"68", "68"},
               {"CT", "ct"}});
}

TEST(SpokenTransmission, aStationSpeaksWithItsOperatorsHabitsThePlayerAsWritten) {
  const GameState g = StationInHand();
  const Transmission exchange = StationExchange(g);
  // For this station, leaving out the habits gives the same words as passing W6AB's operator
  // habits.
  const HeardLine own = SpokenParts(exchange, g, OperatorOf("W6AB").habits);
  const HeardLine heard = SpokenParts(exchange, g);
  ASSERT_EQ(heard.parts.size(), own.parts.size());
  for (std::size_t i = 0; i < heard.parts.size(); ++i)
    EXPECT_EQ(heard.parts[i].words, own.parts[i].words) << i;

  SpeakingHabits habits;
  habits.phonetics = Phonetics::Contest;
  habits.groupedNumbers = true;
  habits.checkAsNumber = true;
  habits.sectionLetters = true;
  // All habits are on. Both calls take contest words (X keeps X-ray), the number and check are
  // grouped, and LA is spelled with A as "eh".
  const HeardLine contest = SpokenParts(exchange, g, habits);
  std::vector<std::string> words;
  for (const LinePart& part : contest.parts) words.push_back(part.words);
  EXPECT_EQ(words, (std::vector<std::string>{"Kilowatt One X-ray Yokohama Zanzibar", "number",
                                             "twelve", "Boston", "Washington Six America Boston",
                                             "check", "seventy-two", "L eh"}));
  // The player speaks as written even when habits are passed: the call is textbook phonetics and
  // the check is left as "72".
  const HeardLine player =
      SpokenParts(ByPlayer(g).Call("W6AB").Add(SaidKind::Check, "72"), g, habits);
  EXPECT_EQ(player.parts[0].words, "Whiskey Six Alpha Bravo");
  EXPECT_EQ(player.parts[1].words, "72");
}

TEST(SpokenTransmission, qrmIsTwoStationsAndNothingToSayIsSilence) {
  // Two noises around a QRM word give a line heard as two stations, whose middle part is the word
  // itself.
  const Transmission qrmLine = ByQrm(StationInHand())
                                   .Lose(SaidKind::Noise, {}, Noise::QrmOpening, Gap::None)
                                   .Add(SaidKind::ProcedureWord, "QRM", Gap::Wide)
                                   .Lose(SaidKind::Noise, {}, Noise::QrmClosing, Gap::Wide);
  const HeardLine qrm = SpokenParts(qrmLine, StationInHand());
  EXPECT_EQ(qrm.sound, LineSound::Qrm);
  ASSERT_EQ(qrm.parts.size(), 3u);
  EXPECT_EQ(qrm.parts[1].text, "QRM");
  // Words that are empty or only spaces leave nothing to say, so the line is silence.
  for (const char* words : {"", "   "}) {
    EXPECT_EQ(SpokenParts(ByPlayer(StationInHand()).Words(words), StationInHand()).sound,
              LineSound::Silence)
        << words;
  }
}

}  // namespace
}  // namespace tovk::audio
