// The operators of the contest stations: the call area read from a
// callsign, an operator fixed for its callsign, and a band with a mix.
#include "audio/operators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace tovk::audio {
namespace {

// Each pair is a callsign and the area CallAreaOf must give for it. The cases cover a portable
// suffix ("W6XYZ/7" goes by the 7 after the stroke, not the 6), two-letter prefixes that name an
// area outright (KH, AH, NL, WP, KP), and Canadian prefixes split by their digit. Calls with no
// listed prefix, even text that is no callsign at all, must fall to Elsewhere.
TEST(Operators, callAreaFromThePrefix) {
  const std::vector<std::pair<std::string, CallArea>> cases = {
      {"W1AW", CallArea::District1},     {"K6XX", CallArea::District6},
      {"N0JU", CallArea::District0},     {"AA4V", CallArea::District4},
      {"W6XYZ/7", CallArea::District7},  {"KH6ND", CallArea::Hawaii},
      {"AH2R", CallArea::Hawaii},        {"NL7X", CallArea::Alaska},
      {"WP4L", CallArea::Caribbean},     {"KP2A", CallArea::Caribbean},
      {"VE1ZZ", CallArea::Maritimes},    {"VO1AA", CallArea::Maritimes},
      {"VY2ZM", CallArea::Maritimes},    {"VE9AA", CallArea::Maritimes},
      {"VE2XX", CallArea::Quebec},       {"VA3XX", CallArea::Ontario},
      {"VE7CC", CallArea::CanadianWest}, {"VY1JA", CallArea::CanadianNorth},
      {"G4ABC", CallArea::Elsewhere},    {"AM1A", CallArea::Elsewhere},
      {"4U1UN", CallArea::Elsewhere},    {"THE BBC", CallArea::Elsewhere},
  };
  // The call is streamed after the check so that a failure names the case that broke.
  for (const auto& [call, area] : cases) EXPECT_EQ(CallAreaOf(call), area) << call;
}

// Callsigns of every area, as many as a band holds.
std::vector<std::string> ManyCalls() {
  std::vector<std::string> calls;
  const char* prefixes[] = {"K", "W", "N", "AA", "KP", "VE", "VA"};
  for (const char* prefix : prefixes) {
    for (int digit = 0; digit <= 9; ++digit) {
      for (char a = 'A'; a <= 'Z'; ++a) {
        // b steps by five, so only A, F, K, P, U and Z are used: 7 prefixes × 10 digits × 26 × 6
        // gives 10,920 calls, each ending in X.
        for (char b = 'A'; b <= 'Z'; b += 5)
          calls.push_back(prefix + std::to_string(digit) + a + b + 'X');
      }
    }
  }
  return calls;
}

TEST(Operators, anOperatorIsFixedForItsCallsign) {
  // W1AW is drawn before and after every other call is drawn. An equal result shows its operator
  // depends on the callsign alone, not on how many operators were made before it.
  const Operator first = OperatorOf("W1AW");
  for (const std::string& call : ManyCalls()) OperatorOf(call);
  EXPECT_EQ(OperatorOf("W1AW"), first);
  // StationVoice must give the same voice as the operator that OperatorOf picks for that call.
  EXPECT_EQ(StationVoice("W1AW"), first.voice);
  // rfind with position 0 returns 0 only when the name starts with the accent and a "+", as
  // "en-us+m3" does for "en-us".
  EXPECT_EQ(first.voice.name.rfind(first.accent + "+", 0), 0u) << first.voice.name;
}

TEST(Operators, aBandHasAMixOfAccentsPacesAndHabits) {
  const std::vector<std::string> calls = ManyCalls();
  std::map<std::string, int> accents;
  std::map<CallArea, std::map<std::string, int>> byArea;
  // Each habit is a bool or a comparison, so adding it counts 1 for each operator that has it.
  int contest = 0, grouped = 0, checkNumber = 0, letters = 0;
  int slowest = 1000, fastest = 0;
  for (const std::string& call : calls) {
    const Operator op = OperatorOf(call);
    ++accents[op.accent];
    ++byArea[CallAreaOf(call)][op.accent];
    contest += op.habits.phonetics == Phonetics::Contest;
    grouped += op.habits.groupedNumbers;
    checkNumber += op.habits.checkAsNumber;
    letters += op.habits.sectionLetters;
    slowest = std::min(slowest, op.voice.rate);
    // A Caribbean-accented operator is never slower than kSlowestCaribbeanRate, whatever the
    // band's overall range.
    if (op.accent == "en-029") EXPECT_GE(op.voice.rate, kSlowestCaribbeanRate) << call;
    fastest = std::max(fastest, op.voice.rate);
  }
  const int n = static_cast<int>(calls.size());
  // Every accent in kAccents must be used by at least one of the calls.
  EXPECT_EQ(accents.size(), kAccents.size());
  EXPECT_LT(accents["en-us"], n * 3 / 4);
  // About a quarter spell with the contesters' words; the other habits split.
  EXPECT_GT(contest, n / 5);
  EXPECT_LT(contest, n * 3 / 10);
  for (const int count : {grouped, checkNumber, letters}) {
    // Each habit lies strictly between a quarter and three quarters of the calls: 2,730 and 8,190
    // for this band.
    EXPECT_GT(count, n / 4);
    EXPECT_LT(count, n * 3 / 4);
  }
  // The drawn rates must reach within five of both ends of the allowed range.
  EXPECT_LT(slowest, kSlowestRate + 5);
  EXPECT_GT(fastest, kFastestRate - 5);
  // Each area sounds mostly like itself.
  const auto mostly = [&](CallArea area) {
    const auto& counts = byArea[area];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
  };
  EXPECT_EQ(mostly(CallArea::Caribbean), "en-029");
  EXPECT_EQ(mostly(CallArea::District2), "en-us-nyc");
  EXPECT_EQ(mostly(CallArea::District5), "en-us");
  EXPECT_EQ(mostly(CallArea::Maritimes), "en-gb-scotland");
}

}  // namespace
}  // namespace tovk::audio
