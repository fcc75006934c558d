// The table of spoken forms and the functions that read it.
#include "audio/spoken_forms.h"

#include <algorithm>
#include <cctype>

#include "audio/spoken_numbers.h"
#include "world/sections.h"

namespace tovk::audio {

// Indexed by letter, A being zero; PhoneticWord uses it when the habit is the ITU alphabet.
const std::array<const char*, 26> kPhoneticAlphabet = {
    "Alpha",  "Bravo", "Charlie", "Delta",  "Echo",     "Foxtrot", "Golf",   "Hotel",  "India",
    "Juliet", "Kilo",  "Lima",    "Mike",   "November", "Oscar",   "Papa",   "Quebec", "Romeo",
    "Sierra", "Tango", "Uniform", "Victor", "Whiskey",  "X-ray",   "Yankee", "Zulu"};

// Each word as espeak-ng says it in every accent, as checked with its
// phonemes ("Kilowatt" k'Il@w,0t, "Honolulu" h,0n@l'u:lu:).
const std::array<std::pair<const char*, const char*>, 26> kContestPhonetics = {{
    {"America", "Amsterdam"},  {"Boston", "Brazil"},      {"Canada", "Chile"},
    {"Denmark", "Delta"},      {"England", "Echo"},       {"Florida", "France"},
    {"Germany", "Guatemala"},  {"Honolulu", "Hotel"},     {"Italy", "India"},
    {"Japan", "Juliet"},       {"Kilowatt", "Kentucky"},  {"London", "Lima"},
    {"Mexico", "Mike"},        {"Nancy", "Norway"},       {"Ontario", "Ocean"},
    {"Portugal", "Peru"},      {"Quebec", "Queen"},       {"Radio", "Romeo"},
    {"Santiago", "Sugar"},     {"Texas", "Tokyo"},        {"United", "Uruguay"},
    {"Victoria", "Venezuela"}, {"Washington", "Whiskey"}, {"X-ray", "X-ray"},
    {"Yokohama", "Yankee"},    {"Zanzibar", "Zulu"},
}};

// Indexed by the digit's value; CharacterWord turns '7' into "seven" by subtracting '0'.
const std::array<const char*, 10> kDigitWords = {"zero", "one", "two",   "three", "four",
                                                 "five", "six", "seven", "eight", "nine"};

const std::array<const char*, 10> kTeenWords = {"ten",      "eleven",  "twelve",  "thirteen",
                                                "fourteen", "fifteen", "sixteen", "seventeen",
                                                "eighteen", "nineteen"};

// Indexed by the tens digit, so 4 gives "forty"; slots 0 and 1 are empty strings.
const std::array<const char*, 10> kTensWords = {"",      "",      "twenty",  "thirty", "forty",
                                                "fifty", "sixty", "seventy", "eighty", "ninety"};

// espeak-ng reads "A" before another letter as the article ("a# z'i:");
// "eh" it says as the letter's name in every accent.
const std::array<const char*, 26> kLetterOnAir = {"eh", "B", "C", "D", "E", "F", "G", "H", "I",
                                                  "J",  "K", "L", "M", "N", "O", "P", "Q", "R",
                                                  "S",  "T", "U", "V", "W", "X", "Y", "Z"};

// Respelled puts the second word in place of any word that matches the first exactly.
const std::array<std::pair<const char*, const char*>, 1> kRespellings = {{
    {"Papa", "Pahpa"},
}};

// Indexed by habits.thanks, which SpokenProcedureWord uses to say "TU".
const std::array<const char*, 3> kThanksForms = {"thank you", "thanks", "Q S L"};

// Indexed by habits.farewell: the first word of the pair is said for "73", the second for "CUL".
const std::array<std::pair<const char*, const char*>, 3> kFarewellForms = {{
    {"seventy-three", "see you later"},
    {"good luck", "see you later"},
    {"seventy-three", "see you"},
}};

// Must keep the order of kSectionNames: SpokenSection finds a section's index there and says the
// entry at the same index here.
const std::array<const char*, kSectionCount> kSectionOnAir = {
    // W1
    "Connecticut", "Eastern Massachusetts", "Maine", "New Hampshire", "Rhode Island", "Vermont",
    "Western Massachusetts",
    // W2
    "Eastern New York", "New York City Long Island", "Northern New Jersey", "Southern New Jersey",
    "Western New York",
    // W3
    "Delaware", "Eastern Pennsylvania", "Maryland D C", "Western Pennsylvania",
    // W4
    "Alabama", "Georgia", "Kentucky", "North Carolina", "Northern Florida", "South Carolina",
    "Southern Florida", "Tennessee", "Virginia", "West Indies",
    // W5
    "Arkansas", "Louisiana", "Mississippi", "New Mexico", "North Texas", "Oklahoma", "South Texas",
    "Canal Zone",
    // W6
    "East Bay", "Los Angeles", "Orange", "Santa Barbara", "Santa Clara Valley", "San Diego",
    "San Francisco", "San Joaquin Valley", "Sacramento Valley", "Pacific",
    // W7
    "Arizona", "Idaho", "Montana", "Nevada", "Oregon", "Utah", "Washington", "Alaska", "Wyoming",
    // W8
    "Michigan", "Ohio", "West Virginia",
    // W9
    "Illinois", "Indiana", "Wisconsin",
    // W0
    "Colorado", "Iowa", "Kansas", "Minnesota", "Missouri", "Nebraska", "North Dakota",
    "South Dakota",
    // VE
    "Maritime", "Quebec", "Ontario", "Manitoba", "Saskatchewan", "Alberta", "British Columbia",
    "Northwest Territories"};

// Matched on the whole word, so forms with punctuation ("QRM,", "RPT?") each need an entry of
// their own.
const std::array<std::pair<const char*, const char*>, 33> kProcedureWords = {{
    {"QSL?", "Q S L?"},      {"QSL", "Q S L"},
    {"73", "seventy-three"}, {"CUL", "see you later"},
    {"TU", "thank you"},     {"QRZ", "Q R Z?"},
    {"QRZ?", "Q R Z?"},      {"SRI", "sorry"},
    {"AGN", "again"},        {"B4", "before"},
    {"DE", "this is"},       {"UR", "number"},
    {"CQ", "C Q"},           {"SS", "sweepstakes"},
    {"QRM", "Q R M"},        {"QRM,", "Q R M,"},
    {"RPT", "repeat"},       {"RPT?", "repeat?"},
    {"QSO", "Q S O"},        {"OM", "old man"},
    {"OM,", "old man,"},     {"SCT?", "section?"},
    {"SECT?", "section?"},   {"CHEK?", "check?"},
    {"CHECK?", "check?"},    {"PREC?", "precedence?"},
    {"NUMBER?", "number?"},  {"Check", "check"},
    {"DC", "D C"},           {"BBC", "B B C"},
    {"I'M", "I'm"},          {"...", ","},
    {"YU", "Yukon"},
}};

namespace {

// Empty words are skipped, so characters that have no spoken form leave no double spaces.
void AddWord(std::string& out, std::string_view word) {
  if (word.empty()) return;
  if (!out.empty()) out += ' ';
  out += word;
}

// A digit's word with a capital, to match the letters' words in a callsign.
std::string CapitalDigit(char digit) {
  // The caller must pass a digit character; the index is not checked.
  std::string word = kDigitWords[digit - '0'];
  word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  return word;
}

// One character of a callsign or number; `capitalDigits` for callsigns.
std::string CharacterWord(char c, bool capitalDigits, const SpeakingHabits& habits) {
  const unsigned char u = static_cast<unsigned char>(c);
  // Example: the callsign "W1AW" with ITU habits gives "Whiskey One Alpha Whiskey", while a number
  // gives lower-case digit words.
  if (std::isdigit(u)) return capitalDigits ? CapitalDigit(c) : kDigitWords[c - '0'];
  if (std::isalpha(u)) return PhoneticWord(static_cast<char>(u), habits);
  if (c == '/') return "stroke";
  // Any other character gives an empty word, which AddWord then drops.
  return {};
}

std::string SpellOut(std::string_view text, bool capitalDigits, const SpeakingHabits& habits) {
  std::string out;
  for (const char c : text) AddWord(out, CharacterWord(c, capitalDigits, habits));
  return out;
}

// A section's letters one by one: "EMA" gives "E M A".
std::string SectionLetters(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    // Characters that are not letters are dropped; lower-case letters are raised, so "ema" gives
    // "eh M A" just as "EMA" does.
    if (std::isalpha(u)) AddWord(out, kLetterOnAir[std::toupper(u) - 'A']);
  }
  return out;
}

}  // namespace

const char* PhoneticWord(char letter, const SpeakingHabits& habits) {
  const int n = std::toupper(static_cast<unsigned char>(letter)) - 'A';
  // Anything that is not a letter gives an empty string.
  if (n < 0 || n >= 26) return "";
  if (habits.phonetics == Phonetics::Itu) return kPhoneticAlphabet[n];
  const auto& [first, second] = kContestPhonetics[n];
  // Each letter has its own bit of secondWords: with bit 10 set, K is "Kentucky", otherwise
  // "Kilowatt".
  return (habits.secondWords >> n) & 1u ? second : first;
}

std::string SpokenCallsign(std::string_view call, const SpeakingHabits& habits) {
  return SpellOut(call, true, habits);
}

std::string SpokenDigits(std::string_view text) {
  // The default habits don't matter here, because digits never go through PhoneticWord.
  return SpellOut(text, false, {});
}

std::string SpokenNumber(std::string_view number, const SpeakingHabits& habits) {
  if (habits.groupedNumbers) {
    // The digits are said one by one whenever GroupedNumber gives nothing, even when the habit
    // prefers groups.
    if (auto grouped = GroupedNumber(number)) return *grouped;
  }
  return SpokenDigits(number);
}

std::string SpokenCheck(std::string_view check, const SpeakingHabits& habits) {
  if (habits.checkAsNumber) {
    // As with numbers, a check that SpokenPair can't say falls back to its digits one by one.
    if (auto pair = SpokenPair(check)) return *pair;
  }
  return SpokenDigits(check);
}

std::string SpokenPrecedence(std::string_view precedence, const SpeakingHabits& habits) {
  return SpellOut(precedence, true, habits);
}

std::string SpokenSection(std::string_view text, int likelyIndex, const SpeakingHabits& habits) {
  const bool known =
      std::find(kSectionNames.begin(), kSectionNames.end(), text) != kSectionNames.end();
  // Letters are used only for names found in kSectionNames, so unknown words still reach the
  // lookups further down.
  if (known && habits.sectionLetters) return SectionLetters(text);
  // The expected index is tried first and skips the scan; a wrong or negative guess only falls
  // through to the scan.
  if (likelyIndex >= 0 && likelyIndex < kSectionCount && text == kSectionNames[likelyIndex])
    return kSectionOnAir[likelyIndex];
  for (int i = 0; i < kSectionCount; ++i) {
    if (text == kSectionNames[i]) return kSectionOnAir[i];
  }
  // Text that is neither a section nor a procedure word is said as the lower-case word.
  if (const auto word = SpokenProcedureWord(text)) return *word;
  return SpokenPlainWord(text);
}

std::optional<std::string> SpokenProcedureWord(std::string_view word,
                                               const SpeakingHabits& habits) {
  // Looked up before the checks, because only "73" and "CUL" use the pair this gives.
  const auto& [seventyThree, later] = kFarewellForms[static_cast<int>(habits.farewell)];
  if (word == "TU") return std::string(kThanksForms[static_cast<int>(habits.thanks)]);
  if (word == "73") return std::string(seventyThree);
  if (word == "CUL") return std::string(later);
  // Exact, case-sensitive match; "Check" and "CHECK?" have separate entries.
  for (const auto& [text, spoken] : kProcedureWords) {
    if (word == text) return std::string(spoken);
  }
  return std::nullopt;
}

bool LooksLikeCallsign(std::string_view word) {
  // Needs at least three characters, of which at least one is a capital and one a digit, and
  // nothing but those and '/': "W1AW" passes, "B4" is too short, and "w1aw" fails.
  if (word.size() < 3) return false;
  bool letter = false;
  bool digit = false;
  for (const char c : word) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isupper(u)) {
      letter = true;
    } else if (std::isdigit(u)) {
      digit = true;
    } else if (c != '/') {
      return false;
    }
  }
  return letter && digit;
}

std::string Respelled(std::string_view words) {
  std::string out;
  out.reserve(words.size() + 8);
  std::size_t i = 0;
  while (i < words.size()) {
    // npos becomes the text's length for the last word; spaces side by side give empty words, and
    // these are kept, so the spacing is unchanged.
    const std::size_t end = std::min(words.find(' ', i), words.size());
    std::string_view word = words.substr(i, end - i);
    for (const auto& [wrong, right] : kRespellings) {
      if (word == wrong) word = right;
    }
    out += word;
    if (end < words.size()) out += ' ';
    // Steps past the space; after the last word this goes beyond the length and ends the loop.
    i = end + 1;
  }
  return out;
}

std::string SpokenPlainWord(std::string_view word) {
  std::string out(word);
  // Lower-cases the whole word, so "SOS" becomes "sos".
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace tovk::audio
