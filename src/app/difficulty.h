// The difficulty levels: what each sets of the band's activity and sound,
// and how a change by hand makes the level "Custom".
#pragma once

#include "world/game_state.h"

namespace tovk {

// Sets the callers, the weak callers' share, the crashes, the neighbour, the
// noise level and the speech rate as `difficulty` has them (Custom changes
// nothing but the level's name).
void ApplyDifficulty(Difficulty difficulty, BandActivity& activity, SoundOptions& sound);

// The level a band and sound so set are at: the one named, while every value
// it sets is still as it sets it (Standard does not look at the noise and the
// speech rate); otherwise Custom.
Difficulty DifficultyAfterChange(const BandActivity& activity, const SoundOptions& sound);

}  // namespace tovk
