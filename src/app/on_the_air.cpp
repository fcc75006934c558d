// Holding each line of a timed run's band until its sender starts saying it.
#include "app/on_the_air.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tovk {
namespace {

using Time = OnTheAir::Time;

// Rounds to the nearest millisecond: 1.21 s becomes 1210 ms.
Time Millis(double seconds) {
  return Time(static_cast<long long>(std::lround(seconds * 1000.0)));
}

// A caller of a pile comes in this long after the one before it: part of
// its own answering delay.
Time OverlapAfter(double replyDelay) {
  // A reply delay of 0.7 s gives 0.15 + 0.21 = 0.36 s, that is 360 ms after the previous caller's
  // start.
  return Millis(0.15 + replyDelay * 0.3);
}

}  // namespace

double EstimatedAirtime::Seconds(const Transmission& said, const GameState& /*g*/) const {
  int words = 0;
  for (const SaidPart& part : said.parts) {
    // Each part counts its blanks plus one. An empty part counts one word, and "CQ TEST" counts
    // two. Three words give 0.55 + 0.99 = 1.54 s.
    words += 1 + static_cast<int>(std::count(part.text.begin(), part.text.end(), ' '));
  }
  return words == 0 ? 0.0 : 0.55 + words * 0.33;
}

double EstimatedAirtime::ReplyDelay(const Sender& sender) const {
  return sender.kind == SenderKind::Player ? 0.0 : 0.7;
}

void OnTheAir::Start(Time now) {
  *this = OnTheAir(*meter_, std::move(deliver_), std::move(wake_));
  active_ = true;
  // Every mark starts at the run's own time, so the first station's reply is timed from `now`, not
  // from zero.
  playerFrom_ = playerUntil_ = stationsUntil_ = lastStart_ = quietFrom_ = now;
}

void OnTheAir::Stop() {
  active_ = false;
  waiting_.clear();
}

bool OnTheAir::Say(Time now, TextWindow window, const Transmission& said, const std::string& text,
                   const GameState& g, int contact) {
  // Lines and notices are both numbered in the order they are taken. DropAfterPlayer tells the
  // lines that came after the player's transmission by this number.
  const std::size_t number = taken_++;
  const Time airtime = Millis(meter_->Seconds(said, g));
  Line line{now, now + airtime, window, said, text, contact};
  if (said.sender.kind == SenderKind::Player) {
    // The player's lines follow each other; what stations were about to say
    // meanwhile is lost to him, the band being half duplex.
    line.start = std::max(now, playerUntil_);
    line.end = line.start + airtime;
    const auto lost = std::remove_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) {
      // A waiting station line is lost when it starts within [start, end) of the player's line.
      // Waiting notices are kept.
      return w.line.said && w.line.start >= line.start && w.line.start < line.end;
    });
    lostToPlayer_ += static_cast<int>(waiting_.end() - lost);
    waiting_.erase(lost, waiting_.end());
    playerFrom_ = line.start;
    playerUntil_ = line.end;
    newLines_ = true;
    repeats_ = 0;
    ++playerLines_;
    // Lines numbered from here on answer this transmission.
    afterPlayer_ = taken_;
    // Removing lost lines may shorten stationsUntil_, so it is worked out again.
    Recount();
    deliver_(line);
    // The player's line is delivered at once, even when it starts later than `now`.
    return false;
  }
  const double delay = meter_->ReplyDelay(said.sender);
  if (said.overlapsPrevious && number > 0) {
    // The first line ever taken cannot overlap. Otherwise a station waits for the player's end
    // plus its delay and for the other stations to finish. For example, with the player ending at
    // 10000 ms and a delay of 0.7 s, it starts at 10700 ms.
    line.start = std::max(now, lastStart_ + OverlapAfter(delay));
  } else {
    line.start = std::max({now, playerUntil_ + Millis(delay), stationsUntil_});
  }
  line.end = line.start + airtime;
  lastStart_ = line.start;
  stationsUntil_ = std::max(stationsUntil_, line.end);
  quietFrom_ = std::max(quietFrom_, line.end);
  // Passing a line only when nothing waits keeps it from overtaking an earlier line that is still
  // held.
  if (line.start <= now && waiting_.empty()) {
    Pass(line);
    return false;
  }
  waiting_.push_back({number, std::move(line)});
  // A stable sort keeps lines that have the same start in the order they were taken.
  std::stable_sort(waiting_.begin(), waiting_.end(),
                   [](const Waiting& a, const Waiting& b) { return a.line.start < b.line.start; });
  wake_(waiting_.back().line.start);
  return true;
}

void OnTheAir::Notice(Time now, const std::string& text) {
  const std::size_t number = taken_++;
  Line line{now, now, TextWindow::Incoming, std::nullopt, text};
  // After the lines it follows: the player's own, and those still to come.
  line.start = line.end =
      std::max(now, waiting_.empty() ? playerUntil_ : waiting_.back().line.start);
  if (line.start <= now) return Pass(line);
  waiting_.push_back({number, std::move(line)});
  wake_(waiting_.back().line.start);
}

void OnTheAir::Due(Time now) {
  // One call passes every line that has come due, in order of start.
  while (!waiting_.empty() && waiting_.front().line.start <= now) {
    const Line line = std::move(waiting_.front().line);
    waiting_.erase(waiting_.begin());
    Pass(line);
  }
}

void OnTheAir::Pass(const Line& line) {
  if (line.said) {
    // The first station line after the player's transmission or a repeat clears the old group.
    if (std::exchange(newLines_, false)) lastHeard_.clear();
    lastHeard_.push_back(*line.said);
    // Only station lines set passedUntil_, so a notice never makes StationTalking true.
    passedUntil_ = std::max(passedUntil_, line.end);
  }
  deliver_(line);
}

void OnTheAir::DropAfterPlayer() {
  const std::size_t mark = afterPlayer_;
  // Notices taken after the mark are dropped too.
  std::erase_if(waiting_, [mark](const Waiting& w) { return w.number >= mark; });
  Recount();
}

void OnTheAir::Recount() {
  // Lines already passed still count, because a station may still be saying one. Waiting notices
  // do not extend the quiet time.
  stationsUntil_ = passedUntil_;
  for (const Waiting& w : waiting_) {
    if (w.line.said) stationsUntil_ = std::max(stationsUntil_, w.line.end);
  }
  quietFrom_ = std::max(playerUntil_, stationsUntil_);
}

std::optional<Time> OnTheAir::QuietSince(Time now) const {
  // The band counts as quiet only when nothing waits and `now` has reached quietFrom_.
  if (!waiting_.empty() || now < quietFrom_) return std::nullopt;
  return quietFrom_;
}

}  // namespace tovk
