// How phone operators say what the incoming window shows: the phonetic
// alphabet or the contesters' own words for callsigns, numbers and checks
// digit by digit or grouped, the sections by their names on the air or their
// letters, and the procedure words. Every form any operator uses is in the
// tables here, so a test can read what each text becomes; each operator's
// habits say which forms are theirs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "world/game_state.h"

namespace tovk::audio {

// The alphabet an operator spells with.
enum class Phonetics {
  Itu,      // "Kilo One Alpha Bravo Charlie"
  Contest,  // the contesters' words where a letter has one: "Kilowatt One America Boston Canada"
};

// How an operator says "TU".
enum class Thanks { ThankYou, Thanks, Qsl };

// How an operator says "73 CUL".
enum class Farewell {
  SeventyThree,  // "seventy-three, see you later"
  GoodLuck,      // "good luck, see you later"
  SeeYou,        // "seventy-three, see you"
};

// Which of the spoken forms an operator uses. The defaults are the textbook
// forms, said by everyone who is not a contest station of the pool.
struct SpeakingHabits {
  Phonetics phonetics = Phonetics::Itu;
  // With contest phonetics, bit n set: letter n is said with its second
  // common word ("Norway" rather than "Nancy").
  std::uint32_t secondWords = 0;
  bool groupedNumbers = false;  // "one twenty-three" rather than "one two three"
  bool checkAsNumber = false;   // "seventy-seven" rather than "seven seven"
  bool sectionLetters = false;  // "E M A" rather than "Eastern Massachusetts"
  Thanks thanks = Thanks::ThankYou;
  Farewell farewell = Farewell::SeventyThree;
  bool operator==(const SpeakingHabits&) const = default;
};

// "Alpha" .. "Zulu", by letter.
extern const std::array<const char*, 26> kPhoneticAlphabet;
// The contesters' words, two a letter (the same twice where a letter has
// only one): "America"/"Amsterdam" .. "Zanzibar"/"Zulu".
extern const std::array<std::pair<const char*, const char*>, 26> kContestPhonetics;
// "zero" .. "nine", by digit.
extern const std::array<const char*, 10> kDigitWords;
// "ten" .. "nineteen", by the second digit.
extern const std::array<const char*, 10> kTeenWords;
// "twenty" .. "ninety" by the first digit (empty for 0 and 1).
extern const std::array<const char*, 10> kTensWords;
// A letter said on its own, as in a section's letters: the letter itself,
// except "A", which espeak-ng reads as the article before another letter.
extern const std::array<const char*, 26> kLetterOnAir;
// Words espeak-ng says wrong in some accents, with the spelling it says
// right in all of them ("Papa" is "pa-PAH" in the British ones).
extern const std::array<std::pair<const char*, const char*>, 1> kRespellings;
// "TU" by each way of thanking; "73" and "CUL" by each way of signing off.
extern const std::array<const char*, 3> kThanksForms;
extern const std::array<std::pair<const char*, const char*>, 3> kFarewellForms;
// The name of each section on the air, by section index ("Connecticut").
extern const std::array<const char*, kSectionCount> kSectionOnAir;
// Procedure words and other shorthand, as said ("TU": "thank you").
extern const std::array<std::pair<const char*, const char*>, 33> kProcedureWords;

// The word for `letter` (A..Z) in the operator's alphabet.
const char* PhoneticWord(char letter, const SpeakingHabits& habits = {});

// A callsign letter by letter: "K1ABC" gives "Kilo One Alpha Bravo Charlie"
// (digits capitalised like the letters' words, "/" as "stroke").
std::string SpokenCallsign(std::string_view call, const SpeakingHabits& habits = {});

// Digits one by one ("123": "one two three"); letters as in a callsign.
std::string SpokenDigits(std::string_view text);

// A serial number as the operator says it: digit by digit or grouped.
std::string SpokenNumber(std::string_view number, const SpeakingHabits& habits = {});

// A check as the operator says it: digit by digit or as a number.
std::string SpokenCheck(std::string_view check, const SpeakingHabits& habits = {});

// The precedence as its phonetic word ("A": "Alpha").
std::string SpokenPrecedence(std::string_view precedence, const SpeakingHabits& habits = {});

// A section by its on-air name, or by its letters for an operator who says
// them. `text` is as sent ("CT", "YU"); where two sections share a name
// ("LA", "SD") the one at `likelyIndex` is said when its name is `text`.
std::string SpokenSection(std::string_view text, int likelyIndex = -1,
                          const SpeakingHabits& habits = {});

// The spoken form of a procedure word ("TU", "73" and "CUL" by the
// operator's habits), or nothing when `word` is not one.
std::optional<std::string> SpokenProcedureWord(std::string_view word,
                                               const SpeakingHabits& habits = {});

// True for a text shaped like a callsign: letters and digits (and "/"),
// at least one of each, three characters or more.
bool LooksLikeCallsign(std::string_view word);

// `words` as they go to espeak-ng: each word of kRespellings respelled.
std::string Respelled(std::string_view words);

// Any other word, as espeak-ng reads it best: in lower case.
std::string SpokenPlainWord(std::string_view word);

}  // namespace tovk::audio
