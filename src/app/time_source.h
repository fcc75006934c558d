// Where a timed run's time comes from: the real clock (a steady clock, which
// the machine's sleep makes jump) or a virtual one that moves only when told,
// so a scripted run is the same every time.
#pragma once

#include <chrono>

namespace tovk {

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // The time since some fixed start; it never goes back.
  virtual std::chrono::milliseconds Now() = 0;
  // The real clock: a long gap between two readings means the machine slept.
  virtual bool IsReal() const = 0;
};

class SteadyTimeSource final : public TimeSource {
 public:
  std::chrono::milliseconds Now() override;
  bool IsReal() const override { return true; }
};

class VirtualTimeSource final : public TimeSource {
 public:
  std::chrono::milliseconds Now() override { return now_; }
  bool IsReal() const override { return false; }
  // Lets `time` pass.
  void Pass(std::chrono::milliseconds time) {
    if (time.count() > 0) now_ += time;
  }

 private:
  std::chrono::milliseconds now_{0};
};

}  // namespace tovk
