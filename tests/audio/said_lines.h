// Transmissions for the sound's tests, made as the engine makes them.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "world/text.h"
#include "world/transmission.h"

namespace tovk::audio {

// The station in hand's exchange to the player from what `g` says it sends
// ("K1XYZ UR 12 A W1AW Check 68 CT"), the parts at `lost` (0 number ..
// 5 section) lost in noise.
inline Transmission StationExchange(const GameState& g, const std::vector<int>& lost = {}) {
  constexpr std::array<SaidKind, 6> kKinds = {SaidKind::Number,   SaidKind::Precedence,
                                              SaidKind::Callsign, SaidKind::ProcedureWord,
                                              SaidKind::Check,    SaidKind::Section};
  Transmission said = ByStationInHand(g).Call(g.own.Mycall).Word("UR");
  for (int i = 0; i < 6; ++i) {
    std::string text(Trim(g.contact.PartText[static_cast<Part>(i)].str(), " "));
    if (std::find(lost.begin(), lost.end(), i) == lost.end()) {
      said.Add(kKinds[i], std::move(text));
    } else {
      said.Lose(kKinds[i], std::move(text), LostInExchange(kKinds[i]), Gap::None);
    }
  }
  return said;
}

// The station in hand says `words`.
inline Transmission StationSays(const GameState& g, std::string words) {
  return ByStationInHand(g).Words(std::move(words));
}

}  // namespace tovk::audio
