// The bands' places in the band box, their frequencies and the contest hours.
#include "world/bands.h"

namespace tovk {

int BandIndex(std::string_view band) {
  for (int i = 0; i < kBandCount; ++i) {
    if (band == kBands[i]) return i;
  }
  return -1;
}

int BandFrequencyKhz(std::string_view band) {
  constexpr int kFrequencies[kBandCount] = {3800, 7200, 14250, 21300, 28500};
  int index = BandIndex(band);
  return index < 0 ? 0 : kFrequencies[index];
}

int ContestHour(const LoggedContact& contact) {
  return (contact.day - 18) * 24 + contact.hour - 21;
}

}  // namespace tovk
