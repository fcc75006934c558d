// The band as mixed: a station's speech above the noise bed by its
// strength, the noise level and the filter setting the bed, silence with no
// noise, and the volume scaling all of it.
#include "audio/band_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio/line_renderer.h"
#include "audio/recording_engine.h"

namespace tovk::audio {
namespace {

// One part said steadily (no fading) by a station `levelDb` from a loud one.
RenderedLine SaidAt(double levelDb, const BandSettings& settings) {
  RecordingEngine engine;
  LineRenderer renderer(engine, settings);
  const HeardLine line{LineSound::Speech, {{"W1AW", "Whiskey One Alpha Whiskey", false}}};
  const Speaker station{"W1AW", StationVoice("W1AW"), levelDb, 0};
  SoundRandom random(5);
  return renderer.Render(line, station, station, random);
}

std::size_t At(double seconds) {
  return static_cast<std::size_t>(seconds * kSampleRate);
}

// Mean power of pcm[from, to).
double Power(const std::vector<std::int16_t>& pcm, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(pcm[i]) * pcm[i];
  return sum / static_cast<double>(to - from);
}

// How far the line's speech rises above the noise bed heard before it, in dB.
double SpeechOverNoiseDb(double levelDb, const BandSettings& settings) {
  const RenderedLine line = SaidAt(levelDb, settings);
  const std::vector<std::int16_t> pcm = MixLine(line.signal, settings, 9);
  const Cue& said = line.cues.front();
  // The bed after the filter has settled, up to the first word.
  const double noise = Power(pcm, At(0.02), At(said.start));
  const double speech = Power(pcm, At(said.start), At(said.end)) - noise;
  return 10 * std::log10(speech / noise);
}

// A loud station's speech is 0.16 RMS and the noise 0.18 RMS at level 100,
// going by the square of the level, so over the whole band (filter off) a
// station `L` dB down at noise `N` stands 20 log10(0.16 / 0.18 / (N/100)^2) + L
// dB above the bed. The 2.7 kHz filter keeps 2.8 of the band's 11 kHz of
// noise (6 dB less) and takes 1 dB off the test engine's tone, low in the
// passband at 351 Hz. Within 1 dB: the noise is measured over a quarter second.
struct Heard {
  const char* what;
  double levelDb;
  int noise;
  FilterWidth filter;
  double marginDb;
};

constexpr Heard kHeard[] = {
    {"a loud station", 0, 30, FilterWidth::Off, 19.9},
    {"a weak station", -9, 30, FilterWidth::Off, 10.9},
    {"a loud station in little noise", 0, 10, FilterWidth::Off, 39.0},
    {"a loud station in heavy noise", 0, 60, FilterWidth::Off, 7.9},
    {"a loud station through the filter", 0, 30, FilterWidth::Normal2700, 24.9},
};

TEST(BandMixer, speechRisesAboveTheNoiseByTheStationsStrength) {
  for (const Heard& heard : kHeard) {
    BandSettings settings;
    settings.noise = heard.noise;
    settings.filter = heard.filter;
    EXPECT_NEAR(SpeechOverNoiseDb(heard.levelDb, settings), heard.marginDb, 1.0) << heard.what;
  }
}

TEST(BandMixer, volumeScalesTheBandAndNoNoiseIsSilenceBetweenLines) {
  BandSettings settings;
  settings.volume = 80;
  const RenderedLine line = SaidAt(0, settings);
  const std::vector<std::int16_t> loud = MixLine(line.signal, settings, 9);
  settings.volume = 40;
  const std::vector<std::int16_t> half = MixLine(line.signal, settings, 9);
  ASSERT_EQ(half.size(), loud.size());
  std::size_t off = 0;
  for (std::size_t i = 0; i < loud.size(); ++i) off += std::abs(2 * half[i] - loud[i]) > 2;
  EXPECT_EQ(off, 0u);

  settings.volume = 100;
  settings.noise = 0;
  const std::vector<std::int16_t> clean = MixLine(line.signal, settings, 9);
  const std::size_t firstWord = At(line.cues.front().start);
  EXPECT_TRUE(
      std::all_of(clean.begin(), clean.begin() + firstWord, [](std::int16_t s) { return s == 0; }));
  EXPECT_GT(Power(clean, firstWord, At(line.cues.front().end)), 1e6);
  BandMixer mixer(settings, 9);
  std::vector<std::int16_t> between(kSampleRate, 1);
  mixer.Fill(between.data(), between.size());
  EXPECT_TRUE(std::all_of(between.begin(), between.end(), [](std::int16_t s) { return s == 0; }));
}

TEST(BandMixer, aPileUpsCallersStartApartAndAreHeardOverEachOther) {
  BandSettings quiet;
  quiet.noise = 0;
  quiet.filter = FilterWidth::Off;
  quiet.volume = 100;
  BandMixer mixer(quiet, 1);
  const std::vector<float> one(At(1.0), 0.25f);
  mixer.Queue(one);
  mixer.QueueOver(one, At(0.5));
  mixer.QueueOver(one, At(0.25));
  // Three one-second lines, the second half a second and the third three
  // quarters in: 1.75 s of sound, not 3.
  EXPECT_EQ(mixer.SpeechPending(), At(1.75));
  std::vector<std::int16_t> pcm(At(1.75));
  mixer.Fill(pcm.data(), pcm.size());
  const auto level = [&](double seconds) { return pcm[At(seconds)] / 32767.0 / 0.25; };
  EXPECT_NEAR(level(0.2), 1, 0.01);
  EXPECT_NEAR(level(0.6), 2, 0.01);
  EXPECT_NEAR(level(0.9), 3, 0.01);
  EXPECT_NEAR(level(1.6), 1, 0.01);
  for (std::uint64_t seed : {0u, 7u, 123456789u}) {
    EXPECT_GE(OverlapDelay(seed), At(0.25));
    EXPECT_LT(OverlapDelay(seed), At(0.67));
  }
}

TEST(BandMixer, staticCrashesAreShortBurstsOnlyWhenSet) {
  BandSettings quiet;
  quiet.noise = 0;
  quiet.filter = FilterWidth::Off;
  quiet.crashes = 100;
  BandMixer mixer(quiet, 3);
  std::vector<std::int16_t> band(At(15.0));
  mixer.Fill(band.data(), band.size());
  // Bursts of 30 to 150 ms, about one every second and a half: some of the
  // band crackles, most of it stays silent.
  const auto loud = std::count_if(band.begin(), band.end(), [](std::int16_t s) { return s != 0; });
  EXPECT_GT(loud, static_cast<long>(At(0.1)));
  EXPECT_LT(loud, static_cast<long>(At(5.0)));
}

}  // namespace
}  // namespace tovk::audio
