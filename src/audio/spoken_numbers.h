// Numbers said in groups, as many operators give a serial number or a check:
// "one twenty-three", "seventy-seven", "oh five", "twelve thirty-four".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovk::audio {

// Two digits as one number: "77" gives "seventy-seven", "05" gives "oh five".
// Nothing when `digits` is not two digits or is "00".
std::optional<std::string> SpokenPair(std::string_view digits);

// One to four digits in groups: a digit alone, a pair as a number, three as
// the first digit then a pair ("123": "one twenty-three", "105": "one oh
// five", "100": "one hundred"), four as two pairs ("1234": "twelve
// thirty-four", "2000": "two thousand"). Nothing for any other text or a
// number with a leading zero longer than two digits.
std::optional<std::string> GroupedNumber(std::string_view digits);

}  // namespace tovk::audio
