// Voices from callsigns, strengths from propagation, and who speaks a transmission.
#include "audio/voices.h"

#include <array>

#include "audio/operators.h"
#include "audio/sound_random.h"
#include "world/station_pool.h"

namespace tovk::audio {

// Variant f3 is left out: the recogniser of the intelligibility benchmark
// misses its callsigns too often.
const std::array<const char*, 11> kStationVariants = {"m1", "m2", "m3", "m4", "m5", "m6",
                                                      "m7", "f1", "f2", "f4", "f5"};

namespace {

// A voice spread over `variants` by `hash`, with pitch, range and rate
// inside the given spans.
template <std::size_t N>
Voice HashedVoice(std::string_view language, const std::array<const char*, N>& variants,
                  std::uint64_t hash, int slowestRate, int rateSpan) {
  std::uint64_t state = hash;
  Voice voice;
  voice.name = std::string(language) + "+" + variants[SplitMix64(state) % N];
  voice.pitch = 35 + static_cast<int>(SplitMix64(state) % 26);
  voice.range = 35 + static_cast<int>(SplitMix64(state) % 41);
  voice.rate = slowestRate + static_cast<int>(SplitMix64(state) % (rateSpan + 1));
  return voice;
}

constexpr std::array<const char*, 4> kPatchVariants = {"m3", "m6", "f2", "m7"};
constexpr std::array<const char*, 3> kBroadcastVariants = {"m1", "m4", "f2"};

// A station's own offset of strength, -2..+2 dB.
double OwnStrength(std::string_view call) {
  return static_cast<double>(Fnv1a(call, Fnv1a("strength")) % 5) - 2.0;
}

int SectionOf(const Sender& sender, const GameState& g) {
  if (sender.poolIndex < 0 || sender.poolIndex >= kPoolSize) return -1;
  return g.pool.stations[sender.poolIndex].section;
}

// The station in hand, at the strength of its path.
Speaker StationInHand(const Sender& sender, const GameState& g) {
  Speaker speaker{sender.call, StationVoice(sender.call)};
  SetStrengthByPath(speaker, g, SectionOf(sender, g));
  return speaker;
}

// The third station, over the station in hand in a QRM line: another voice,
// a little weaker.
Speaker OtherStation(const Speaker& first, const std::string& call, const GameState& g) {
  Speaker other{call, VoiceUnlike(call, first.voice)};
  SetStrengthByPath(other, g, -1);
  other.levelDb = first.levelDb - 2;
  return other;
}

// A station already on the frequency, nobody the game names: one voice per
// moment of the contest, unlike the station in hand's.
Speaker StationOnFrequency(const GameState& g) {
  const std::string moment = "busy " + std::to_string(g.clock.Day) + ":" +
                             std::to_string(g.clock.Hour) + ":" + std::to_string(g.clock.Minute) +
                             ":" + std::to_string(g.clock.Second);
  return {moment, VoiceUnlike(moment, StationVoice(g.contact.Hiscall.str())), -2, 3};
}

}  // namespace

Voice StationVoice(std::string_view call) {
  return OperatorOf(call).voice;
}

Voice VoiceUnlike(std::string_view call, const Voice& other) {
  const Operator op = OperatorOf(call);
  Voice voice = op.voice;
  for (std::uint64_t salt = 1; voice.name == other.name; ++salt)
    voice = HashedVoice(op.accent, kStationVariants, Fnv1a(call, salt * 0x9e3779b97f4a7c15ull),
                        kSlowestRate, kFastestRate - kSlowestRate);
  return voice;
}

Voice PhonePatchVoice(std::string_view call) {
  return HashedVoice("en-029", kPatchVariants, Fnv1a(call), 140, 25);
}

Voice BroadcastVoice(std::string_view station) {
  return HashedVoice("en-gb-x-rp", kBroadcastVariants, Fnv1a(station), 145, 15);
}

Speaker OwnSpeaker(std::string_view mycall) {
  Speaker own{std::string(mycall), {"en+m3", 45, 50, 225}};
  own.levelDb = -9;
  return own;
}

void SetStrengthByPath(Speaker& speaker, const GameState& g, int section) {
  const char code = PropagationCode(g, section);
  double level = -9;
  double fading = 6;
  switch (code) {
    case 'A':
      level = 0;
      fading = 0;
      break;
    case 's':
      level = -2;
      fading = 3;
      break;
    case 'h':
      level = -4;
      fading = 4;
      break;
    case '4':
      level = -6;
      fading = 5;
      break;
    default:
      break;
  }
  speaker.levelDb = level + OwnStrength(speaker.call);
  speaker.fadingDb = fading;
  // A difficulty other than Standard makes its share of the stations weak
  // and fading deep, the same stations in every game.
  const BandActivity& band = g.options.Activity;
  if (band.difficulty == Difficulty::Standard) return;
  if (Fnv1a(speaker.call, 0x7765616bull) % 100 >= static_cast<std::uint64_t>(band.weakShare)) return;
  speaker.levelDb -= 12;
  speaker.fadingDb += 6;
}

Speakers SpeakersOf(const Sender& sender, const GameState& g) {
  Speaker first;
  switch (sender.kind) {
    case SenderKind::Player:
      first = OwnSpeaker(sender.call);
      break;
    case SenderKind::Broadcast:
      first = {sender.call, BroadcastVoice(sender.call), 3, 0};
      break;
    case SenderKind::PhonePatch:
      first = {sender.call, PhonePatchVoice(sender.call), -6, 6};
      break;
    case SenderKind::FrequencyInUse:
      first = StationOnFrequency(g);
      break;
    case SenderKind::Qrm: {
      first = StationInHand(sender, g);
      Speaker second = OtherStation(first, sender.otherCall, g);
      return {std::move(first), std::move(second)};
    }
    case SenderKind::Station:
      first = StationInHand(sender, g);
      break;
  }
  return {first, first};
}

}  // namespace tovk::audio
