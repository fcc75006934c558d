// The sound of the band as the game goes: each transmission is given its
// spoken words and its speaker's voice and strength from the game state at
// the moment it is said, and made into sound. The sound's randomness is
// its own, seeded from the game's seed, so a seeded game sounds the same
// every time.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "audio/band_settings.h"
#include "audio/line_renderer.h"
#include "audio/speech_engine.h"
#include "audio/spoken_transmission.h"
#include "audio/voices.h"
#include "world/game_state.h"
#include "world/transmission.h"

namespace tovk::audio {

// A line ready to be made into sound: what is said, who says it (the second
// voice for a QRM line) and the seed of its own randomness.
struct PlannedLine {
  HeardLine heard;
  Speaker first;
  Speaker second;
  std::uint64_t seed = 0;
  // A pile-up's caller after the first: heard over the line before it.
  bool overlapsPrevious = false;
};

// Plans `said` as the game says it (the player's own transmissions in the
// player's own voice); nothing when there is nothing to say.
std::optional<PlannedLine> PlanLine(const Transmission& said, const GameState& g,
                                    std::uint64_t seed);

// One line in five (by `seed`), a station calling CQ a few kilohertz away,
// heard faintly under the line before: what a neighbour bleeding through
// says after a line heard.
std::optional<PlannedLine> PlanNeighbour(const GameState& g, std::uint64_t seed);

// Makes a planned line into sound.
RenderedLine RenderLine(LineRenderer& renderer, const PlannedLine& line);

class BandSound {
 public:
  BandSound(SpeechEngine& engine, std::uint64_t gameSeed)
      : engine_(engine), renderer_(engine, settings), gameSeed_(gameSeed) {}
  BandSound(const BandSound&) = delete;
  BandSound& operator=(const BandSound&) = delete;

  BandSettings settings;

  // The sound of `said` as the game says it, or nothing when there is
  // nothing to say or no speech engine.
  std::optional<RenderedLine> Hear(const Transmission& said, const GameState& g);

  // The whole sound of the line heard last, band noise included, as its file keeps it.
  std::vector<std::int16_t> MixLastLine(const RenderedLine& line) const;

 private:
  std::uint64_t LineSeed(std::uint64_t salt) const;

  SpeechEngine& engine_;
  LineRenderer renderer_;
  std::uint64_t gameSeed_;
  std::uint64_t linesHeard_ = 0;
};

}  // namespace tovk::audio
