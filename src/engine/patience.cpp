// Stations that wait for the player, and leave when he keeps them waiting.
#include "engine/patience.h"

#include "engine/actions.h"

namespace tovk {

bool StationWaitsForPlayer(const GameState& s) {
  const auto state = s.contact.StationState;
  return state == ssPileUp || state == ssCalledMe || state == ssQSOInProgress;
}

void StationsGoAway(Game& g) {
  if (!StationWaitsForPlayer(g)) return;
  int leaving = 1;
  if (g.contact.StationState == ssPileUp) {
    leaving = 0;
    for (const PileCaller& caller : g.pile.callers) leaving += caller.calling ? 1 : 0;
  }
  g.pile.gaveUp += std::max(leaving, 1);
  g.pile.callers.clear();
  EmptyContact(g);
  RefreshDisplay(g);
}

}  // namespace tovk
