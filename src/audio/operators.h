// The operators of the contest stations: each callsign is one operator with
// a way of speaking that is the same in every game. The accent suits the
// station's call area (New York calls often sound like New York, Puerto
// Rico's like the Caribbean, the Maritimes' like Scotland), drawn so that a
// band has a mix; the voice, its pitch and pace, and the operator's habits
// (alphabet, numbers, checks, sections, thanks and sign-off) are drawn from
// the callsign too.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "audio/spoken_forms.h"
#include "audio/voices.h"

namespace tovk::audio {

// Where a callsign is from, as its prefix says.
enum class CallArea {
  District0,
  District1,
  District2,
  District3,
  District4,
  District5,
  District6,
  District7,
  District8,
  District9,
  Hawaii,         // KH6, the Pacific
  Alaska,         // KL7
  Caribbean,      // KP4, KP2
  Maritimes,      // VE1, VE9, VY2, VO
  Quebec,         // VE2
  Ontario,        // VE3
  CanadianWest,   // VE4 .. VE7
  CanadianNorth,  // VE8, VY1, VY0
  Elsewhere,
};

// The call area of `call`: US districts by their digit, the US's other
// areas by the prefix's second letter (KH, KL, KP), Canada by province.
CallArea CallAreaOf(std::string_view call);

// The espeak-ng accents the operators speak with.
extern const std::array<const char*, 8> kAccents;

// Speech rates in words per minute: from a slow, careful operator to a
// seasoned contester's pace.
constexpr int kSlowestRate = 155;
constexpr int kFastestRate = 240;
// The Caribbean accent draws out its stressed syllables: slower than this it
// is hard to copy.
constexpr int kSlowestCaribbeanRate = 175;

struct Operator {
  std::string accent;  // one of kAccents
  Voice voice;         // accent and variant, pitch, range, rate
  SpeakingHabits habits;
  bool operator==(const Operator&) const = default;
};

// The operator of the station `call`: the same for the same callsign always.
Operator OperatorOf(std::string_view call);

}  // namespace tovk::audio
