// Who speaks a transmission, in which voice and how strong: the player, the
// station in hand, the third station of a contact, a phone-patch seeker, a
// broadcast station or a station already on the frequency. A contest
// station's voice is its operator's (operators.h), drawn from its callsign,
// so a station sounds the same in every game.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "world/game_state.h"
#include "world/transmission.h"

namespace tovk::audio {

// A voice as the speech engine takes it.
struct Voice {
  std::string name = "en-us";  // espeak-ng voice and variant: "en-us+f3"
  int pitch = 50;              // 0..100
  int range = 50;              // pitch range 0..100
  int rate = 175;              // words per minute
  bool operator==(const Voice&) const = default;
};

// One station on the air as the listener hears it.
struct Speaker {
  std::string call;  // callsign, or the broadcaster's name
  Voice voice;
  double levelDb = 0;   // signal strength against a loud station
  double fadingDb = 0;  // depth of the slow fading (QSB); 0: steady
};

// The voice variants the contest stations speak with (male and female).
extern const std::array<const char*, 11> kStationVariants;

// The voice of a contest station: its operator's.
Voice StationVoice(std::string_view call);
// A voice for `call` that does not sound like `other` (another variant in
// the operator's accent).
Voice VoiceUnlike(std::string_view call, const Voice& other);
// The voices of the non-contest stations: phone-patch seekers, broadcasts.
Voice PhonePatchVoice(std::string_view call);
Voice BroadcastVoice(std::string_view station);

// The player's own voice, heard when monitoring the transmissions: another
// accent than the stations', and lower.
Speaker OwnSpeaker(std::string_view mycall);

// The strength of the station in hand from its section's path on the
// current band and hour: loud on a sure path, weaker on a 4-in-10 or
// 1-in-10 path, with slow fading on the weak ones; 12 dB weaker and fading
// deeper for the difficulty's share of weak stations (not under Standard).
void SetStrengthByPath(Speaker& speaker, const GameState& g, int section);

// Who speaks a transmission: `first`; for a QRM line `second` is the third
// station over it (otherwise the same as `first`).
struct Speakers {
  Speaker first;
  Speaker second;
};

// The voices and strengths of `sender` at this moment of the game: the
// player's own voice, the station in hand's from its callsign at the
// strength of its path, a phone-patch seeker's or a broadcast station's from
// its call or name, a station already on the frequency unlike the station in
// hand, and for QRM the station in hand with the third station.
Speakers SpeakersOf(const Sender& sender, const GameState& g);

}  // namespace tovk::audio
