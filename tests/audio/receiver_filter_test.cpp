// The receiver filter heard as a listener would: tones across and beyond
// each passband, and "off" hearing the whole band untouched.
#include "audio/receiver_filter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "audio/band_settings.h"

namespace tovk::audio {
namespace {

// The filter's gain in dB for a steady tone, measured over the second half
// of a second, once the filter has settled.
double GainDb(FilterWidth width, double frequency) {
  ReceiverFilter filter(kSampleRate, width);
  double in = 0;
  double out = 0;
  for (int i = 0; i < kSampleRate; ++i) {
    const auto x = static_cast<float>(std::sin(2 * std::numbers::pi * frequency * i / kSampleRate));
    const float y = filter.Process(x);
    if (i < kSampleRate / 2) continue;
    in += static_cast<double>(x) * x;
    out += static_cast<double>(y) * y;
  }
  return 10 * std::log10(out / in);
}

// Where a tone lies against the passband, which runs from 300 Hz up to
// 300 Hz plus the width, and the gain it must get. Both edges are fourth-order
// Butterworth: flat to a tenth of a dB in mid-band, 3 dB down at each corner,
// 80 dB a decade beyond it.
struct Tone {
  const char* where;
  bool fromUpperEdge;  // `hz` is counted from the passband's upper edge
  double hz;
  double lowestDb;
  double highestDb;
};

constexpr Tone kTones[] = {
    {"well below the passband", false, 100, -100, -30},
    {"at the low corner", false, 300, -3.1, -2.9},
    {"mid-band", false, 1000, -0.1, 0.1},
    {"in the passband", false, 2000, -0.5, 0.1},
    {"just inside the upper edge", true, -300, -2.0, -1.0},
    {"at the upper edge", true, 0, -3.1, -2.9},
    {"1 kHz beyond the upper edge", true, 1000, -100, -10},
    {"well above the passband", false, 5000, -100, -18},
};

TEST(ReceiverFilter, eachWidthPassesItsBandAndCutsWhatLiesBeyond) {
  const std::pair<FilterWidth, double> widths[] = {{FilterWidth::Narrow2400, 2400},
                                                   {FilterWidth::Normal2700, 2700},
                                                   {FilterWidth::Wide3000, 3000}};
  for (const auto& [width, hz] : widths) {
    const double upperEdge = 300 + hz;
    for (const Tone& tone : kTones) {
      const double frequency = tone.fromUpperEdge ? upperEdge + tone.hz : tone.hz;
      const double gain = GainDb(width, frequency);
      EXPECT_GE(gain, tone.lowestDb) << FilterWidthName(width) << " " << tone.where;
      EXPECT_LE(gain, tone.highestDb) << FilterWidthName(width) << " " << tone.where;
    }
  }
  for (const double frequency : {100.0, 1000.0, 3300.0, 5000.0, 10000.0})
    EXPECT_NEAR(GainDb(FilterWidth::Off, frequency), 0.0, 1e-9) << "off " << frequency;
}

}  // namespace
}  // namespace tovk::audio
