// Grouping the digits of a number the way operators say them.
#include "audio/spoken_numbers.h"

#include <algorithm>
#include <cctype>

#include "audio/spoken_forms.h"

namespace tovk::audio {
namespace {

// True only for a nonempty text of ASCII digits, so the callers below never index an empty view.
bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// Assumes `c` is a digit; every caller has passed AllDigits first.
int Digit(char c) {
  return c - '0';
}

}  // namespace

std::optional<std::string> SpokenPair(std::string_view digits) {
  if (digits.size() != 2 || !AllDigits(digits)) return std::nullopt;
  const int tens = Digit(digits[0]);
  const int units = Digit(digits[1]);
  if (tens == 0 && units == 0) return std::nullopt;
  if (tens == 0) return std::string("oh ") + kDigitWords[units];
  // The second digit picks the teen: "14" gives kTeenWords[4].
  if (tens == 1) return std::string(kTeenWords[units]);
  if (units == 0) return std::string(kTensWords[tens]);
  return std::string(kTensWords[tens]) + "-" + kDigitWords[units];
}

std::optional<std::string> GroupedNumber(std::string_view digits) {
  if (!AllDigits(digits) || digits.size() > 4) return std::nullopt;
  if (digits.size() == 1) return std::string(kDigitWords[Digit(digits[0])]);
  if (digits.size() == 2) return SpokenPair(digits);
  // A leading zero is refused only from three digits on; two digits keep it as "oh".
  if (digits[0] == '0') return std::nullopt;
  if (digits.size() == 3) {
    const std::string first = kDigitWords[Digit(digits[0])];
    if (digits.substr(1) == "00") return first + " hundred";
    // The pair here is never "00", which returned just above, so SpokenPair has a value.
    return first + " " + *SpokenPair(digits.substr(1));
  }
  if (digits.substr(1) == "000") return std::string(kDigitWords[Digit(digits[0])]) + " thousand";
  // The first digit is nonzero, so this pair always has a value: "1234" gives "twelve" then
  // "thirty-four".
  const auto high = SpokenPair(digits.substr(0, 2));
  if (digits.substr(2) == "00") return *high + " hundred";
  // A zero tens digit comes out as "oh": "1005" gives "ten oh five".
  return *high + " " + *SpokenPair(digits.substr(2));
}

}  // namespace tovk::audio
