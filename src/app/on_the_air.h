// The band in a timed run: every line takes its airtime, stations answer
// once the player's transmission has ended and a moment has passed, callers
// of a pile come in a fraction of a second apart, and the band is half
// duplex. The game makes its lines at once, action by action; this keeps
// each one until the moment its sender starts saying it, and loses those
// that fall while the player transmits.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "world/airtime.h"
#include "world/screen.h"
#include "world/transmission.h"

namespace tovk {

// Without the sound library's meter: a word takes a third of a second.
class EstimatedAirtime final : public AirtimeMeter {
 public:
  double Seconds(const Transmission& said, const GameState& g) const override;
  double ReplyDelay(const Sender& sender) const override;
};

class OnTheAir {
 public:
  using Time = std::chrono::milliseconds;
  // A line as the listening screen passes it on: a transmission, or (no
  // transmission) one of the game's notices.
  struct Line {
    Time start{0};
    Time end{0};
    TextWindow window = TextWindow::Incoming;
    std::optional<Transmission> said;
    std::string text;
    int contact = 0;  // the caller's count of contacts ended when it was said
  };
  using Deliver = std::function<void(const Line&)>;
  using Wake = std::function<void(Time at)>;

  // `deliver` passes a line on when its sender starts saying it; `wake` asks
  // for `Due` to be called at that time of the run.
  OnTheAir(const AirtimeMeter& meter, Deliver deliver, Wake wake)
      : meter_(&meter), deliver_(std::move(deliver)), wake_(std::move(wake)) {}

  // A run starts at `now` (its clock's time) or ends: nothing is kept.
  void Start(Time now);
  void Stop();
  bool Active() const { return active_; }

  // The game says `said` at `now`: the player's line goes out at once (once
  // his previous one has ended), another station's when its sender starts.
  // True when the line waits for its time.
  bool Say(Time now, TextWindow window, const Transmission& said, const std::string& text,
           const GameState& g, int contact = 0);
  // One of the game's notices in the incoming window: after the lines before it.
  void Notice(Time now, const std::string& text);
  // The run's clock has reached `now`: the lines due are passed on.
  void Due(Time now);

  // The player's transmissions so far.
  int PlayerLines() const { return playerLines_; }
  // The player is transmitting until then.
  Time PlayerUntil() const { return playerUntil_; }
  // A station is talking at `now`: a line it has started has not ended.
  bool StationTalking(Time now) const { return now < passedUntil_; }
  // Nothing is said or waiting to be said after `now`: since when the band
  // has been quiet.
  std::optional<Time> QuietSince(Time now) const;
  // The stations' last lines: those said after the player's last
  // transmission, or, none yet, those before it.
  const std::vector<Transmission>& LastHeard() const { return lastHeard_; }
  // The end of everything said or waiting to be said.
  Time QuietFrom() const { return quietFrom_; }
  bool Holding() const { return !waiting_.empty(); }
  // The lines taken since the player's last transmission are not said after
  // all: the station was talking and did not hear what they answer.
  void DropAfterPlayer();
  // How many times the stations have said their lines again since the
  // player last transmitted.
  int Repeats() const { return repeats_; }
  void Repeated() {
    ++repeats_;
    newLines_ = true;
  }
  // The lines lost to the player so far (said while he transmitted).
  int LostToPlayer() const { return lostToPlayer_; }

 private:
  struct Waiting {
    std::size_t number = 0;
    Line line;
  };
  void Pass(const Line& line);
  void Recount();

  const AirtimeMeter* meter_;
  Deliver deliver_;
  Wake wake_;
  bool active_ = false;
  std::vector<Waiting> waiting_;  // in the order of their start
  std::size_t taken_ = 0;
  Time playerFrom_{0};
  Time playerUntil_{0};
  Time stationsUntil_{0};        // the end of the last station line passed on or waiting
  Time passedUntil_{0};          // the end of the last station line passed on
  std::size_t afterPlayer_ = 0;  // the lines taken when the player last transmitted
  int repeats_ = 0;
  int playerLines_ = 0;
  Time lastStart_{0};  // the start of the last station line taken
  Time quietFrom_{0};  // the end of the last line said by anyone
  int lostToPlayer_ = 0;
  std::vector<Transmission> lastHeard_;
  bool newLines_ = false;  // the next station line starts a new group of last lines
};

}  // namespace tovk
