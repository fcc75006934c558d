// The difficulty levels' values.
#include "app/difficulty.h"

namespace tovk {
namespace {

struct Level {
  Difficulty difficulty;
  int callers;
  int weakShare;
  int crashes;
  bool neighbour;
  int noise;
  int speechRate;
};

// Standard is the game as it always was; the others run from an easy band
// with slow, clear stations to a crowded, noisy one with fast talkers.
constexpr Level kLevels[] = {
    {Difficulty::Standard, 1, 20, 0, false, 30, 100},
    {Difficulty::Beginner, 1, 10, 0, false, 15, 85},
    {Difficulty::Contest, 2, 25, 20, true, 30, 100},
    {Difficulty::Expert, 4, 40, 40, true, 45, 120},
};

const Level* LevelOf(Difficulty difficulty) {
  for (const Level& level : kLevels) {
    if (level.difficulty == difficulty) return &level;
  }
  return nullptr;
}

}  // namespace

void ApplyDifficulty(Difficulty difficulty, BandActivity& activity, SoundOptions& sound) {
  activity.difficulty = difficulty;
  const Level* level = LevelOf(difficulty);
  if (level == nullptr) return;
  activity.callers = level->callers;
  activity.weakShare = level->weakShare;
  sound.crashes = level->crashes;
  sound.neighbour = level->neighbour;
  sound.noise = level->noise;
  sound.speechRate = level->speechRate;
}

Difficulty DifficultyAfterChange(const BandActivity& activity, const SoundOptions& sound) {
  const Level* level = LevelOf(activity.difficulty);
  if (level == nullptr) return Difficulty::Custom;
  // Standard leaves the noise and the speech rate to the player, as they
  // always were.
  const bool soundAsSet = activity.difficulty == Difficulty::Standard ||
                          (sound.noise == level->noise && sound.speechRate == level->speechRate);
  const bool asSet = activity.callers == level->callers && activity.weakShare == level->weakShare &&
                     sound.crashes == level->crashes && sound.neighbour == level->neighbour &&
                     soundAsSet;
  return asSet ? activity.difficulty : Difficulty::Custom;
}

}  // namespace tovk
