// Drawing each station's operator from its callsign: the call area, the
// accent by the area's share of each, then the voice and the habits.
#include "audio/operators.h"

#include <cctype>
#include <numeric>

#include "audio/sound_random.h"

namespace tovk::audio {

const std::array<const char*, 8> kAccents = {"en-us",          "en-us-nyc",      "en",
                                             "en-gb-x-rp",     "en-gb-scotland", "en-gb-x-gbclan",
                                             "en-gb-x-gbcwmd", "en-029"};

namespace {

constexpr int kAreaCount = static_cast<int>(CallArea::Elsewhere) + 1;

// How many in twelve operators of each call area speak each accent, in the
// order of kAccents: mostly the area's own, and a few who came from
// elsewhere, so every band has a mix.
constexpr std::array<std::array<int, 8>, kAreaCount> kAccentShares = {{
    // us  nyc  en   rp  scot clan cwmd  029
    {9, 0, 1, 0, 1, 1, 0, 0},  // District0: the plains
    {7, 2, 1, 1, 1, 0, 0, 0},  // District1: New England
    {4, 6, 0, 0, 0, 1, 0, 1},  // District2: New York and New Jersey
    {7, 3, 1, 0, 0, 0, 1, 0},  // District3
    {9, 1, 0, 0, 0, 1, 0, 1},  // District4: the South, Florida
    {9, 0, 1, 0, 0, 0, 1, 1},  // District5
    {8, 1, 1, 1, 0, 0, 0, 1},  // District6: California
    {9, 0, 1, 0, 1, 1, 0, 0},  // District7
    {9, 1, 0, 0, 0, 1, 1, 0},  // District8
    {9, 0, 1, 0, 1, 0, 1, 0},  // District9
    {9, 0, 1, 1, 0, 0, 0, 1},  // Hawaii
    {9, 0, 1, 0, 2, 0, 0, 0},  // Alaska
    {2, 1, 0, 0, 0, 0, 0, 9},  // Caribbean
    {3, 0, 3, 0, 5, 1, 0, 0},  // Maritimes
    {4, 0, 4, 2, 2, 0, 0, 0},  // Quebec
    {6, 0, 3, 1, 1, 1, 0, 0},  // Ontario
    {6, 0, 2, 1, 2, 0, 1, 0},  // CanadianWest
    {5, 0, 4, 0, 3, 0, 0, 0},  // CanadianNorth
    {6, 0, 2, 2, 0, 0, 0, 2},  // Elsewhere
}};

CallArea District(int digit) {
  return static_cast<CallArea>(digit);
}

bool IsUsPrefix(std::string_view prefix) {
  if (prefix.empty() || prefix.size() > 2) return false;
  if (prefix[0] == 'K' || prefix[0] == 'N' || prefix[0] == 'W') return true;
  return prefix[0] == 'A' && prefix.size() == 2 && prefix[1] <= 'L';
}

CallArea CanadianArea(std::string_view prefix, int digit) {
  if (prefix == "VO") return CallArea::Maritimes;
  if (prefix == "VY") {
    if (digit == 2) return CallArea::Maritimes;
    return CallArea::CanadianNorth;
  }
  switch (digit) {
    case 1:
    case 9:
      return CallArea::Maritimes;
    case 2:
      return CallArea::Quebec;
    case 3:
      return CallArea::Ontario;
    case 4:
    case 5:
    case 6:
    case 7:
      return CallArea::CanadianWest;
    case 8:
      return CallArea::CanadianNorth;
    default:
      return CallArea::Elsewhere;
  }
}

CallArea UsArea(std::string_view prefix, int digit) {
  if (prefix.size() == 2) {
    if (prefix[1] == 'H') return CallArea::Hawaii;
    if (prefix[1] == 'L') return CallArea::Alaska;
    if (prefix[1] == 'P') return CallArea::Caribbean;
  }
  return District(digit);
}

// An accent drawn by the shares of an area.
const char* DrawAccent(const std::array<int, 8>& shares, std::uint64_t draw) {
  const int total = std::accumulate(shares.begin(), shares.end(), 0);
  int pick = static_cast<int>(draw % static_cast<std::uint64_t>(total));
  for (std::size_t i = 0; i < shares.size(); ++i) {
    if (pick < shares[i]) return kAccents[i];
    pick -= shares[i];
  }
  return kAccents[0];
}

Voice DrawVoice(const std::string& accent, std::uint64_t state) {
  const int slowest = accent == "en-029" ? kSlowestCaribbeanRate : kSlowestRate;
  Voice voice;
  voice.name = accent + "+" + kStationVariants[SplitMix64(state) % kStationVariants.size()];
  voice.pitch = 35 + static_cast<int>(SplitMix64(state) % 26);
  voice.range = 35 + static_cast<int>(SplitMix64(state) % 41);
  voice.rate = slowest + static_cast<int>(SplitMix64(state) % (kFastestRate - slowest + 1));
  return voice;
}

// About a quarter of the operators spell with the contesters' words and a
// third say a section's letters; the other habits are even shares.
SpeakingHabits DrawHabits(std::uint64_t state) {
  SpeakingHabits habits;
  habits.phonetics = SplitMix64(state) % 4 == 0 ? Phonetics::Contest : Phonetics::Itu;
  habits.secondWords = static_cast<std::uint32_t>(SplitMix64(state) & 0x3ffffffu);
  habits.groupedNumbers = SplitMix64(state) % 2 == 0;
  habits.checkAsNumber = SplitMix64(state) % 2 == 0;
  habits.sectionLetters = SplitMix64(state) % 3 == 0;
  habits.thanks = static_cast<Thanks>(SplitMix64(state) % 3);
  habits.farewell = static_cast<Farewell>(SplitMix64(state) % 3);
  return habits;
}

}  // namespace

CallArea CallAreaOf(std::string_view call) {
  const std::size_t stroke = call.find('/');
  const std::string_view home = call.substr(0, stroke);
  const std::size_t digitAt = home.find_first_of("0123456789");
  if (digitAt == std::string_view::npos || digitAt == 0) return CallArea::Elsewhere;
  const std::string_view prefix = home.substr(0, digitAt);
  const int digit = home[digitAt] - '0';
  if (prefix == "VE" || prefix == "VA" || prefix == "VO" || prefix == "VY")
    return CanadianArea(prefix, digit);
  if (!IsUsPrefix(prefix)) return CallArea::Elsewhere;
  const CallArea area = UsArea(prefix, digit);
  // Signing portable in another district: "W6XYZ/7".
  const std::string_view portable = stroke == std::string_view::npos ? "" : call.substr(stroke + 1);
  const bool otherDistrict =
      portable.size() == 1 && std::isdigit(static_cast<unsigned char>(portable[0]));
  if (otherDistrict && area <= CallArea::District9) return District(portable[0] - '0');
  return area;
}

Operator OperatorOf(std::string_view call) {
  Operator op;
  const auto& shares = kAccentShares[static_cast<int>(CallAreaOf(call))];
  std::uint64_t accentState = Fnv1a(call, Fnv1a("accent"));
  op.accent = DrawAccent(shares, SplitMix64(accentState));
  op.voice = DrawVoice(op.accent, Fnv1a(call));
  op.habits = DrawHabits(Fnv1a(call, Fnv1a("habits")));
  return op;
}

}  // namespace tovk::audio
