// The band's timing as the sound would play it: a transmission lasts as
// long as its spoken words at the speaker's pace, and each operator takes
// his own moment before answering. Worked out from the transmission record,
// never from rendered sound, so a run keeps its timing with the sound off.
#pragma once

#include "world/airtime.h"

namespace tovk::audio {

class SpokenAirtime final : public AirtimeMeter {
 public:
  double Seconds(const Transmission& said, const GameState& g) const override;
  double ReplyDelay(const Sender& sender) const override;
};

// The answering delay of the operator of `call`: 0.2 to 1.3 seconds, the
// same for that callsign every time.
double ReplyDelayOf(std::string_view call);

}  // namespace tovk::audio
