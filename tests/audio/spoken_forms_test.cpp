// The table of spoken forms, for a few calls, numbers, checks and sections.
#include "audio/spoken_forms.h"

#include <gtest/gtest.h>

#include <tuple>

namespace tovk::audio {
namespace {

// Pairs an input text with the exact spoken form expected for it.
struct SpokenCase {
  std::string text;
  std::string expected;
};

// Each letter and digit becomes its phonetic word, "0" is said as Zero, and "/" is said as
// "stroke".
TEST(SpokenForms, callsignsInThePhoneticAlphabet) {
  for (const auto& [call, spoken] : std::vector<SpokenCase>{
           {"K1ABC", "Kilo One Alpha Bravo Charlie"},
           {"VE3QQ", "Victor Echo Three Quebec Quebec"},
           {"W6XYZ/7", "Whiskey Six X-ray Yankee Zulu stroke Seven"},
           {"N0JU", "November Zero Juliet Uniform"},
       }) {
    EXPECT_EQ(SpokenCallsign(call), spoken) << call;
  }
}

// Digits are said one at a time with no grouping, so "1000" takes four words.
TEST(SpokenForms, numbersAndChecksDigitByDigitPrecedenceAsItsWord) {
  EXPECT_EQ(SpokenDigits("123"), "one two three");
  EXPECT_EQ(SpokenDigits("68"), "six eight");
  EXPECT_EQ(SpokenDigits("1000"), "one zero zero zero");
  EXPECT_EQ(SpokenPrecedence("A"), "Alpha");
  EXPECT_EQ(SpokenPrecedence("B"), "Bravo");
}

// Sections are said by their full names, some of several words; MDC keeps its D C as letters.
TEST(SpokenForms, sectionsByTheirNamesOnTheAir) {
  for (const auto& [name, spoken] : std::vector<SpokenCase>{
           {"CT", "Connecticut"},
           {"EBAY", "East Bay"},
           {"MDC", "Maryland D C"},
           {"NWT", "Northwest Territories"},
           {"YU", "Yukon"},
           {"NYLI", "New York City Long Island"},
       }) {
    EXPECT_EQ(SpokenSection(name), spoken) << name;
  }
}

// The second argument is the station's section index, which picks between meanings of a shared
// abbreviation. An index that matches neither meaning falls back to one fixed form.
TEST(SpokenForms, sharedSectionNamesFollowTheStationsSection) {
  EXPECT_EQ(SpokenSection("LA", 27), "Louisiana");
  EXPECT_EQ(SpokenSection("LA", 35), "Los Angeles");
  EXPECT_EQ(SpokenSection("SD", 39), "San Diego");
  EXPECT_EQ(SpokenSection("SD", 66), "South Dakota");
  EXPECT_EQ(SpokenSection("SD", 0), "San Diego");  // the index names another section
}

// "QSL?" keeps its question mark and "QRZ" gains one when spoken; the other words are said as
// their meaning.
TEST(SpokenForms, procedureWordsAsSaid) {
  for (const auto& [word, spoken] : std::vector<SpokenCase>{
           {"QSL?", "Q S L?"},
           {"73", "seventy-three"},
           {"CUL", "see you later"},
           {"TU", "thank you"},
           {"QRZ", "Q R Z?"},
           {"SRI", "sorry"},
           {"AGN", "again"},
           {"B4", "before"},
       }) {
    EXPECT_EQ(SpokenProcedureWord(word), spoken) << word;
  }
  // A word missing from the table gives a result that tests false.
  EXPECT_FALSE(SpokenProcedureWord("MIAMI"));
}

// Only the whole word "Papa" with that capitalisation is respelled; "papal" and "Papas" pass
// through unchanged.
TEST(SpokenForms, wordsEspeakSaysWrongAreRespelledOnTheirWayToIt) {
  EXPECT_EQ(Respelled("Kilo Five Papa November"), "Kilo Five Pahpa November");
  EXPECT_EQ(Respelled("Papa"), "Pahpa");
  EXPECT_EQ(Respelled("papal Papas"), "papal Papas");
}

// What each habit makes of the same texts.
TEST(SpokenForms, eachHabitHasItsForms) {
  SpeakingHabits contest;
  contest.phonetics = Phonetics::Contest;
  SpeakingHabits secondWords = contest;
  // secondWords is a bit mask indexed by letter, bit 13 for N and bit 16 for Q. Those letters take
  // their second contest word (Norway, Queen), while E keeps England.
  secondWords.secondWords = 1u << ('N' - 'A') | 1u << ('Q' - 'A');
  EXPECT_EQ(SpokenCallsign("K1ABC", contest), "Kilowatt One America Boston Canada");
  EXPECT_EQ(SpokenCallsign("N2EQ", contest), "Nancy Two England Quebec");
  EXPECT_EQ(SpokenCallsign("N2EQ", secondWords), "Norway Two England Queen");
  EXPECT_EQ(SpokenCallsign("WX9RMJ", contest), "Washington X-ray Nine Radio Mexico Japan");
  // The contest habit also applies to precedence, so A becomes America.
  EXPECT_EQ(SpokenPrecedence("A", contest), "America");

  SpeakingHabits numbers;
  numbers.groupedNumbers = true;
  numbers.checkAsNumber = true;
  // With grouped numbers, one or two digits are said as a number, and three are said as a digit
  // then a pair, with "oh" for a zero tens. Four digits become two pairs, and round hundreds and
  // thousands are said as such. A leading zero or five digits falls back to digit by digit.
  for (const auto& [number, spoken] : std::vector<SpokenCase>{
           {"5", "five"},
           {"12", "twelve"},
           {"40", "forty"},
           {"77", "seventy-seven"},
           {"123", "one twenty-three"},
           {"100", "one hundred"},
           {"105", "one oh five"},
           {"1100", "eleven hundred"},
           {"1234", "twelve thirty-four"},
           {"2000", "two thousand"},
           {"2005", "twenty oh five"},
           {"007", "zero zero seven"},  // not a number anyone groups
           {"12345", "one two three four five"},
       }) {
    EXPECT_EQ(SpokenNumber(number, numbers), spoken) << number;
  }
  // With checkAsNumber a check is said as a number, with a leading zero as "oh" and "00" as two
  // zeros. Without habits it matches SpokenDigits exactly.
  for (const auto& [check, spoken] : std::vector<SpokenCase>{
           {"77", "seventy-seven"}, {"05", "oh five"}, {"10", "ten"}, {"00", "zero zero"}}) {
    EXPECT_EQ(SpokenCheck(check, numbers), spoken) << check;
    EXPECT_EQ(SpokenCheck(check), SpokenDigits(check)) << check;
  }

  SpeakingHabits letters;
  letters.sectionLetters = true;
  // The letters habit spells a section with A said as "eh", but some sections, such as YU, are
  // still said by name. The index -1 picks no station section.
  EXPECT_EQ(SpokenSection("EMA", -1, letters), "E M eh");
  EXPECT_EQ(SpokenSection("AZ", -1, letters), "eh Z");
  EXPECT_EQ(SpokenSection("NYLI", -1, letters), "N Y L I");
  EXPECT_EQ(SpokenSection("YU", -1, letters), "Yukon");

  // Each row gives the thanks and farewell habits, then what TU, 73 and CUL must become. The
  // farewell changes 73 for GoodLuck and CUL for SeeYou; AGN is never affected.
  const std::vector<std::tuple<Thanks, Farewell, std::string, std::string, std::string>> signOffs =
      {
          {Thanks::ThankYou, Farewell::SeventyThree, "thank you", "seventy-three", "see you later"},
          {Thanks::Thanks, Farewell::GoodLuck, "thanks", "good luck", "see you later"},
          {Thanks::Qsl, Farewell::SeeYou, "Q S L", "seventy-three", "see you"},
      };
  for (const auto& [thanks, farewell, tu, seventyThree, cul] : signOffs) {
    SpeakingHabits habits;
    habits.thanks = thanks;
    habits.farewell = farewell;
    EXPECT_EQ(SpokenProcedureWord("TU", habits), tu);
    EXPECT_EQ(SpokenProcedureWord("73", habits), seventyThree);
    EXPECT_EQ(SpokenProcedureWord("CUL", habits), cul);
    EXPECT_EQ(SpokenProcedureWord("AGN", habits), "again");
  }
}

}  // namespace
}  // namespace tovk::audio
