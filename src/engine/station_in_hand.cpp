// Pool look-ups of the station in hand and the choice of a third station.
#include "engine/station_in_hand.h"

#include <algorithm>

#include "world/section_map.h"

namespace tovk {

// Checks only the bounds of the pool's array, not StationMax, so every look-up below can index
// stations safely with any StationIndex, including a negative one.
bool InPool(int index) {
  return index >= 0 && index < kPoolSize;
}

// None when no pool station is in hand or its section lies outside 0..kSectionCount-1, so a caller
// can index the section map with the result directly.
std::optional<int> SectionOfStationInHand(const GameState& s) {
  if (!InPool(s.contact.StationIndex)) return std::nullopt;
  int section = s.pool.stations[s.contact.StationIndex].section;
  if (section < 0 || section >= kSectionCount) return std::nullopt;
  return section;
}

bool StationInHandWorked(const GameState& s) {
  return InPool(s.contact.StationIndex) &&
         s.pool.stations[s.contact.StationIndex].worked == StationLogState::Worked;
}

std::string BandOfStationInHand(const GameState& s) {
  // With no pool station in hand the text "99" stands in for a band.
  if (!InPool(s.contact.StationIndex)) return "99";
  return s.pool.stations[s.contact.StationIndex].band;
}

void MarkSectionHeard(Game& g) {
  auto section = SectionOfStationInHand(g);
  if (!section) return;
  // Only a Needed section becomes Heard; any other state is kept, but the display is redrawn
  // whenever a section was found.
  if (g.map.SectionStatus[*section] == SectionState::Needed)
    g.map.SectionStatus[*section] = SectionState::Heard;
  UpdateSectionDisplay(g, *section);
}

namespace {

// A callsign at `index` that can stand for a third station.
bool IsOtherCall(const GameState& s, int index) {
  // The index must lie within both StationMax and the pool's array; an empty callsign, or the one
  // in hand, is refused.
  if (index < 0 || index > s.pool.StationMax || !InPool(index)) return false;
  const std::string& call = s.pool.stations[index].call;
  return !call.empty() && call != s.contact.Hiscall.str();
}

}  // namespace

void ChooseOtherCall(Game& g) {
  g.contact.OtherCall = g.contact.Hiscall.str();
  if (g.pool.StationMax >= 1) {
    for (int draw = 0; draw < kOtherCallDraws; ++draw) {
      // Whatever Draw returns, IsOtherCall refuses an index beyond StationMax or the pool.
      int index = 1 + g.Draw(g.pool.StationMax);
      if (IsOtherCall(g, index)) {
        g.contact.OtherCall = g.pool.stations[index].call.str();
        return;
      }
    }
  }
  // After the random draws come up empty, indexes 1 to last are tried in order, then index 0.
  int last = std::min(g.pool.StationMax, kPoolSize - 1);
  for (int index = 1; index <= last; ++index) {
    if (IsOtherCall(g, index)) {
      g.contact.OtherCall = g.pool.stations[index].call.str();
      return;
    }
  }
  if (IsOtherCall(g, 0)) {
    g.contact.OtherCall = g.pool.stations[0].call.str();
    return;
  }
  // The last fallback picks whichever of the two fixed callsigns differs from Hiscall, so
  // OtherCall never equals Hiscall.
  g.contact.OtherCall = g.contact.Hiscall == "Q2BBB" ? "Q1AAA" : "Q2BBB";
}

}  // namespace tovk
