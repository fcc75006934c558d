// Airtime and answering delays from the spoken words and the operators.
#include "audio/airtime.h"

#include <cstdint>

#include "audio/line_renderer.h"
#include "audio/spoken_transmission.h"
#include "audio/voices.h"

namespace tovk::audio {

double ReplyDelayOf(std::string_view call) {
  // FNV-1a of the callsign: an operator is quick or slow by nature.
  std::uint32_t hash = 2166136261u;
  for (char c : call) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return 0.2 + static_cast<double>(hash % 1101) / 1000.0;
}

double SpokenAirtime::Seconds(const Transmission& said, const GameState& g) const {
  const Speakers speakers = SpeakersOf(said.sender, g);
  return LineSeconds(SpokenParts(said, g), speakers.first.voice, speakers.second.voice,
                     g.options.Sound.speechRate);
}

double SpokenAirtime::ReplyDelay(const Sender& sender) const {
  if (sender.kind == SenderKind::Player) return 0;
  return ReplyDelayOf(sender.call);
}

}  // namespace tovk::audio
