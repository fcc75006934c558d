// A transmission made ready to speak: its parts in the order said, each with
// its text as the window shows it, its spoken words and whether it is lost
// in noise.
#pragma once

#include <string>
#include <vector>

#include "audio/spoken_forms.h"
#include "world/game_state.h"
#include "world/transmission.h"

namespace tovk::audio {

// What a transmission sounds like.
enum class LineSound {
  Silence,  // nothing to say: band noise only
  Speech,   // one station speaking, lost parts as crashes of static
  Qrm,      // two stations over each other under noise
};

struct LinePart {
  std::string text;   // exactly as the window shows it
  std::string words;  // as said; for a lost part, what would have been said
  bool lost = false;  // lost in noise: heard as static, never spoken
};

struct HeardLine {
  LineSound sound = LineSound::Silence;
  std::vector<LinePart> parts;
};

// The parts of `said` as they are spoken. Text is said word by word, one
// part per word. Other stations spell their callsigns and exchange, a
// contest station with its operator's habits, anyone else with the textbook
// forms; the player's own transmissions are read as written. The game state
// at that moment says which section a shared name means ("LA", "SD").
HeardLine SpokenParts(const Transmission& said, const GameState& g);

// The same, with the other station speaking with `habits`.
HeardLine SpokenParts(const Transmission& said, const GameState& g, const SpeakingHabits& habits);

// The habits of whoever sends `sender`: a contest station's operator's, the
// textbook forms for everyone else.
SpeakingHabits HabitsOf(const Sender& sender);

}  // namespace tovk::audio
