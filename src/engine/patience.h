// A station's patience in a timed run: who is waiting for the player, and
// what happens when it gives up and goes elsewhere.
#pragma once

#include "world/game.h"

namespace tovk {

// A station waits for the player: a pile not picked from, a station that
// called him, or one in contact waiting for his exchange or his QSL.
bool StationWaitsForPlayer(const GameState& s);

// The station (or the whole pile) waited in vain and leaves: the contact is
// not logged, its callers count as lost, and the entry fields are emptied.
void StationsGoAway(Game& g);

}  // namespace tovk
