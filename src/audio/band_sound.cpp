// From a transmission to its sound.
#include "audio/band_sound.h"

#include <algorithm>

#include "audio/band_mixer.h"
#include "audio/sound_random.h"

namespace tovk::audio {

// Mixes the game seed, the count of lines heard and a salt: Hear uses salt 1 for rendering and
// MixLastLine salt 2 for band noise, so one line gets two distinct streams that repeat across runs
// of a seeded game.
std::uint64_t BandSound::LineSeed(std::uint64_t salt) const {
  std::uint64_t state = gameSeed_ ^ Fnv1a("line sound");
  state += linesHeard_ * 0x2545f4914f6cdd1dull + salt;
  return SplitMix64(state);
}

std::optional<PlannedLine> PlanLine(const Transmission& said, const GameState& g,
                                    std::uint64_t seed) {
  HeardLine heard = SpokenParts(said, g);
  if (heard.sound == LineSound::Silence) return std::nullopt;
  auto [first, second] = SpeakersOf(said.sender, g);
  // A pile-up's caller: each S unit below S9 is 6 dB down, never louder than
  // its path allows.
  if (said.sUnits > 0) {
    // Example: 5 S units gives -6 × (9 − 5) = -24 dB; 12 clamps to 9, giving 0 dB.
    const double level = -6.0 * (9 - std::clamp(said.sUnits, 1, 9));
    first.levelDb = std::min(first.levelDb, level);
    second.levelDb = first.levelDb;
  }
  return PlannedLine{std::move(heard), std::move(first), std::move(second), seed,
                     said.overlapsPrevious};
}

std::optional<PlannedLine> PlanNeighbour(const GameState& g, std::uint64_t seed) {
  // Far below the stations worked, and fading.
  constexpr double kNeighbourDb = -30;
  // Seeds divisible by 5 pass; with StationMax 10 and (seed >> 8) % 10 = 3, index is 4, always
  // within 1..StationMax.
  if (seed % 5 != 0 || g.pool.StationMax < 1) return std::nullopt;
  const int index =
      1 + static_cast<int>((seed >> 8) % static_cast<std::uint64_t>(g.pool.StationMax));
  const std::string call = g.pool.stations[index].call.str();
  if (call.empty()) return std::nullopt;
  auto planned =
      PlanLine(ByStationOnFrequency().Words("CQ CONTEST").Word("DE").Call(call), g, seed);
  if (!planned) return std::nullopt;
  for (Speaker* speaker : {&planned->first, &planned->second}) {
    speaker->levelDb = kNeighbourDb;
    speaker->fadingDb = 6;
  }
  // Makes the player's worker queue it over the line before rather than after it.
  planned->overlapsPrevious = true;
  return planned;
}

RenderedLine RenderLine(LineRenderer& renderer, const PlannedLine& line) {
  SoundRandom random(line.seed);
  return renderer.Render(line.heard, line.first, line.second, random);
}

std::optional<RenderedLine> BandSound::Hear(const Transmission& said, const GameState& g) {
  if (!engine_.Ready()) return std::nullopt;
  auto planned = PlanLine(said, g, 0);
  if (!planned) return std::nullopt;
  // Counted before LineSeed, so the first line uses count 1 and the seed passed to PlanLine is
  // replaced.
  ++linesHeard_;
  planned->seed = LineSeed(1);
  return RenderLine(renderer_, *planned);
}

std::vector<std::int16_t> BandSound::MixLastLine(const RenderedLine& line) const {
  return MixLine(line.signal, settings, LineSeed(2));
}

}  // namespace tovk::audio
