// The page's sound on the game's side, as the window's band player plans it
// on the game's thread: each line heard or transmitted is planned here, from
// the game state of the moment, and handed as text to the page's script,
// whose workers speak and mix it (web/page/js/sound.js). The settings in
// force go along; a line is planned only while the sound is on.
#pragma once

#include <cstdint>
#include <deque>
#include <utility>

#include "world/game_state.h"
#include "world/transmission.h"

namespace tovk::web {

class PageSound {
 public:
  // The settings in force: on or off, the band, Monitor.
  void Show(const SoundOptions& sound);
  // The sound's own randomness, from the game's seed: a seeded game sounds
  // the same every time.
  void Seed(std::uint64_t seed);

  // Another station will say `said` shortly: its sound is made ready now, so
  // that it starts on time when heard.
  void Prepare(const Transmission& said, const GameState& g);
  // Another station says `said` now: the sound made ready for it, if any.
  void Hear(const Transmission& said, const GameState& g);
  // The player transmits `said`: what is heard stops; with Monitor it is
  // heard in the player's own voice.
  void Transmit(const Transmission& said, const GameState& g);

 private:
  std::uint64_t NextSeed();

  void ForgetPrepared();

  SoundOptions sound_;
  std::uint64_t seedState_ = 0;
  // The lines made ready and not yet heard, oldest first, with their numbers.
  std::deque<std::pair<Transmission, int>> prepared_;
  int lastPrepared_ = 0;
};

}  // namespace tovk::web
