// The session's band in a timed run: the player's commands on the air while
// a station is still talking (the station does not hear them), and what the
// band does when it falls quiet: Auto CQ calls again, a waiting station
// says its line again, and at last goes elsewhere.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/session.h"
#include "engine/actions.h"
#include "engine/patience.h"

namespace tovk {
namespace {

using std::chrono::milliseconds;

// A station waiting for the player says its line again after this much
// silence, at most kMostRepeats times, then leaves.
constexpr milliseconds kPatience{5'000};
constexpr int kMostRepeats = 3;
// Auto CQ calls again once the band has been quiet this long after a CQ.
constexpr milliseconds kAutoCqQuiet{2'000};

}  // namespace

milliseconds Session::PlayerAirtimeLeft() const {
  if (!run_ || !onAir_.Active()) return milliseconds(0);
  return std::max(onAir_.PlayerUntil() - run_->played, milliseconds(0));
}

void Session::RunOnTheAir(Command command, const std::function<void()>& action) {
  // Half duplex: what the player sends while a station is still talking,
  // that station does not hear; the contact stays as it was, and what the
  // game had it answer is never said. A command that starts another game
  // leaves this band behind.
  const bool newGame = command == Command::TimedRun || command == Command::NewGame ||
                       command == Command::RestoreGame;
  const bool overStation = !newGame && onAir_.Active() && onAir_.StationTalking(run_->played);
  const ContactInHand contact = game_.contact;
  const PileUp pile = game_.pile;
  const std::array<std::string, kFieldCount> fields = game_.fieldText;
  const int serial = game_.log.Mynumber;
  const int sent = onAir_.PlayerLines();
  Perform(game_, action);
  if (!run_) return;
  const bool unheard = overStation && onAir_.PlayerLines() != sent &&
                       game_.log.Mynumber == serial && onAir_.Active();
  if (unheard) {
    onAir_.DropAfterPlayer();
    Perform(game_, [&] {
      for (int i = 0; i < kFieldCount; ++i) {
        if (game_.fieldText[i] != fields[i]) SetFieldText(game_, static_cast<Field>(i), fields[i]);
      }
      game_.contact = contact;
      game_.pile = pile;
      RefreshDisplay(game_);
    });
  }
  WatchBand();
}

void Session::WatchBand() {
  if (!run_ || !onAir_.Active() || onAir_.Holding()) return;
  const bool autoCq = game_.autoCqTimer;
  if (!autoCq && !StationWaitsForPlayer(game_)) return;
  const milliseconds quietFrom = onAir_.QuietFrom();
  const milliseconds at = std::max(quietFrom + (autoCq ? kAutoCqQuiet : kPatience), run_->played);
  // One watch for each silence.
  if (watching_ == at) return;
  watching_ = at;
  run_->schedule.Add(at, [this, quietFrom] { BandQuiet(quietFrom); });
}

void Session::BandQuiet(milliseconds quietFrom) {
  watching_.reset();
  if (!run_ || !onAir_.Active()) return;
  if (onAir_.Holding() || onAir_.QuietFrom() != quietFrom) return WatchBand();
  if (game_.autoCqTimer) {
    ClockTick(game_);
  } else if (StationWaitsForPlayer(game_) && !onAir_.LastHeard().empty()) {
    if (onAir_.Repeats() < kMostRepeats) {
      const std::vector<Transmission> lines = onAir_.LastHeard();
      onAir_.Repeated();
      Perform(game_, [&] {
        for (const Transmission& said : lines) game_.Say(said);
      });
    } else {
      Perform(game_, [&] { StationsGoAway(game_); });
    }
  } else {
    // Nothing to say again: the band waits for the player.
    return;
  }
  if (recovery_) recovery_->AfterAction(game_);
  WatchBand();
}

}  // namespace tovk
