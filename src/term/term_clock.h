// tovk-term's time: the real clock, or with `--clock virtual` a clock that
// moves only when `wait` lets time pass, so a scripted timed run prints the
// same lines every time.
#pragma once

#include <chrono>

#include "app/session.h"
#include "app/time_source.h"

namespace tovk::term {

class TermClock {
 public:
  explicit TermClock(bool isVirtual) : virtual_(isVirtual) {}
  TimeSource& Source() { return virtual_ ? static_cast<TimeSource&>(virtualTime_) : realTime_; }
  bool IsVirtual() const { return virtual_; }
  // Lets `time` pass, the run following it; on the real clock this waits.
  void Pass(std::chrono::milliseconds time, Session& session);

 private:
  bool virtual_;
  VirtualTimeSource virtualTime_;
  SteadyTimeSource realTime_;
};

}  // namespace tovk::term
