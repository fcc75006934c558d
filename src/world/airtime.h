// How long a transmission takes to say, and how long an operator takes to
// start answering: the timing of a timed run's band. The sound library
// measures it from the words and the speaker's pace (front-ends hand its
// meter to the session); tests give their own.
#pragma once

#include "world/game_state.h"
#include "world/transmission.h"

namespace tovk {

class AirtimeMeter {
 public:
  virtual ~AirtimeMeter() = default;
  // Seconds on the air of `said`, as the game stands when it is said: its
  // words at the speaker's pace, from the record alone, so a run takes the
  // same time heard or silent.
  virtual double Seconds(const Transmission& said, const GameState& g) const = 0;
  // Seconds `sender` waits after the player's transmission before answering.
  virtual double ReplyDelay(const Sender& sender) const = 0;
};

}  // namespace tovk
