// The real clock a timed run follows.
#include "app/time_source.h"

namespace tovk {

std::chrono::milliseconds SteadyTimeSource::Now() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace tovk
