// Letting time pass in tovk-term.
#include "term/term_clock.h"

#include <algorithm>
#include <thread>

namespace tovk::term {

void TermClock::Pass(std::chrono::milliseconds time, Session& session) {
  if (virtual_) {
    virtualTime_.Pass(time);
    session.AdvanceTime();
    return;
  }
  // The real clock is read often, so a long wait is not taken for sleep.
  constexpr std::chrono::milliseconds kStep{200};
  const auto end = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    std::this_thread::sleep_for(std::min(kStep, left));
    session.AdvanceTime();
  }
}

}  // namespace tovk::term
