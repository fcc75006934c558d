// The length of spoken words from their spelling.
#include "audio/spoken_length.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tovk::audio {
namespace {

// Seconds at 60 words per minute for each syllable, consonant and word, and
// a moment for every part said: fitted on the parts of whole timed runs
// against espeak-ng's trimmed speech (bench/airtime_bench).
constexpr double kPerSyllable = 0.188;
constexpr double kPerConsonant = 0.154;
constexpr double kPerWord = 0.199;
constexpr double kPerPart = 0.073;

struct Count {
  int syllables = 0;
  int consonants = 0;
  int words = 0;
  Count& operator+=(const Count& other) {
    syllables += other.syllables;
    consonants += other.consonants;
    words += other.words;
    return *this;
  }
};

bool IsVowel(char c) {
  return std::string_view("aeiouy").find(static_cast<char>(
             std::tolower(static_cast<unsigned char>(c)))) != std::string_view::npos;
}

bool IsLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// A spelled word: vowel groups (a final silent "e" left out) and consonants.
Count OfSpelling(std::string_view word) {
  Count count{0, 0, 1};
  bool inVowel = false;
  for (const char c : word) {
    if (!IsLetter(c)) continue;
    const bool vowel = IsVowel(c);
    if (vowel && !inVowel) ++count.syllables;
    if (!vowel) ++count.consonants;
    inVowel = vowel;
  }
  if (count.syllables > 1 && (word.ends_with('e') || word.ends_with('E'))) --count.syllables;
  count.syllables = std::max(count.syllables, 1);
  return count;
}

constexpr std::array<std::string_view, 20> kUnits = {
    "zero",     "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr std::array<std::string_view, 10> kTens = {
    "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

// A number as the engine reads it: up to three digits as words ("one
// hundred twenty"), longer ones (or with a leading zero) digit by digit.
Count OfNumber(std::string_view digits) {
  Count count;
  if (digits.size() > 3 || (digits.size() > 1 && digits[0] == '0')) {
    for (const char d : digits) count += OfSpelling(kUnits[d - '0']);
    return count;
  }
  int n = 0;
  for (const char d : digits) n = n * 10 + (d - '0');
  if (n >= 100) {
    count += OfSpelling(kUnits[n / 100]);
    count += OfSpelling("hundred");
    n %= 100;
    if (n == 0) return count;
  }
  if (n < 20) return count += OfSpelling(kUnits[n]);
  count += OfSpelling(kTens[n / 10]);
  if (n % 10 != 0) count += OfSpelling(kUnits[n % 10]);
  return count;
}

Count OfWord(std::string_view word) {
  const bool number = std::all_of(
      word.begin(), word.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  if (number) {
    Count count = OfNumber(word);
    count.words = 1;
    return count;
  }
  const bool spelled = std::none_of(word.begin(), word.end(), IsVowel);
  if (!spelled) return OfSpelling(word);
  // Letters said one by one: a syllable each ("double-u" three).
  Count count{0, 0, 1};
  for (const char c : word) {
    if (!IsLetter(c)) continue;
    count.syllables += std::tolower(static_cast<unsigned char>(c)) == 'w' ? 3 : 1;
    ++count.consonants;
  }
  return count;
}

}  // namespace

double SpokenSeconds(std::string_view words, int rate) {
  Count count;
  std::size_t i = 0;
  while (i < words.size()) {
    const std::size_t end = std::min(words.find_first_of(" -", i), words.size());
    std::string_view word = words.substr(i, end - i);
    while (!word.empty() && !std::isalnum(static_cast<unsigned char>(word.back())))
      word.remove_suffix(1);
    while (!word.empty() && !std::isalnum(static_cast<unsigned char>(word.front())))
      word.remove_prefix(1);
    if (!word.empty()) count += OfWord(word);
    i = end + 1;
  }
  if (count.words == 0) return 0;
  const double perMinute = 60.0 / std::max(rate, 40);
  return (kPerSyllable * count.syllables + kPerConsonant * count.consonants +
          kPerWord * count.words) *
             perMinute +
         kPerPart;
}

}  // namespace tovk::audio
