// Band noise, speech, the receiver filter and the volume, sample by sample.
#include "audio/band_mixer.h"

#include <algorithm>
#include <cmath>

namespace tovk::audio {
namespace {

// Noise level 100 gives this much noise (RMS, full scale 1.0) before the
// filter; the level goes by its square, so the low levels where weak
// stations are still copied get most of the scale.
constexpr float kLoudestNoise = 0.18f;
// The loudest static crash, as loud as a loud station's peaks.
constexpr double kLoudestCrash = 0.6;

float NoiseAmplitude(int level) {
  const float share = std::clamp(level, 0, 100) / 100.0f;
  // Two uniform draws summed have an RMS of sqrt(2/3).
  return kLoudestNoise * share * share / std::sqrt(2.0f / 3.0f);
}

}  // namespace

BandMixer::BandMixer(const BandSettings& settings, std::uint64_t seed)
    : settings_(settings), filter_(kSampleRate, settings.filter), random_(seed) {}

void BandMixer::SetSettings(const BandSettings& settings) {
  std::lock_guard lock(mutex_);
  if (settings.filter != settings_.filter) filter_ = ReceiverFilter(kSampleRate, settings.filter);
  settings_ = settings;
}

void BandMixer::Queue(const std::vector<float>& signal) {
  std::lock_guard lock(mutex_);
  if (played_ > 0 && played_ >= speech_.size() / 2) {
    speech_.erase(speech_.begin(), speech_.begin() + static_cast<std::ptrdiff_t>(played_));
    lastStart_ -= std::min(lastStart_, played_);
    played_ = 0;
  }
  lastStart_ = speech_.size();
  speech_.insert(speech_.end(), signal.begin(), signal.end());
}

void BandMixer::QueueOver(const std::vector<float>& signal, std::size_t delay) {
  std::lock_guard lock(mutex_);
  const std::size_t start = std::max(lastStart_ + delay, played_);
  if (speech_.size() < start + signal.size()) speech_.resize(start + signal.size(), 0.0f);
  for (std::size_t i = 0; i < signal.size(); ++i) speech_[start + i] += signal[i];
  lastStart_ = start;
}

std::size_t OverlapDelay(std::uint64_t seed) {
  const std::size_t quarter = kSampleRate / 4;
  return quarter +
         static_cast<std::size_t>(seed % static_cast<std::uint64_t>(kSampleRate * 5 / 12));
}

void BandMixer::StopSpeech() {
  std::lock_guard lock(mutex_);
  speech_.clear();
  played_ = 0;
  lastStart_ = 0;
}

std::size_t BandMixer::SpeechPending() const {
  std::lock_guard lock(mutex_);
  return speech_.size() - played_;
}

void BandMixer::Fill(std::int16_t* out, std::size_t count) {
  std::lock_guard lock(mutex_);
  const std::size_t speech = std::min(count, speech_.size() - played_);
  Mix(speech_.data() + played_, speech, out, count);
  played_ += speech;
}

void BandMixer::FillOver(const std::vector<float>& signal, std::int16_t* out) {
  std::lock_guard lock(mutex_);
  Mix(signal.data(), signal.size(), out, signal.size());
}

float BandMixer::Crash() {
  if (crashLeft_ == 0) {
    // At level 100 a crash every second and a half or so.
    const double chance = std::clamp(settings_.crashes, 0, 100) / 100.0 / (1.5 * kSampleRate);
    if (random_.Unit() >= chance) return 0.0f;
    crashLength_ = static_cast<std::size_t>(kSampleRate * (0.03 + 0.12 * random_.Unit()));
    crashLeft_ = crashLength_;
    crashLoudness_ = static_cast<float>(kLoudestCrash * (0.4 + 0.6 * random_.Unit()));
  }
  const float left = static_cast<float>(crashLeft_--) / static_cast<float>(crashLength_);
  return crashLoudness_ * left * left * random_.Signed();
}

void BandMixer::Mix(const float* speech, std::size_t speechCount, std::int16_t* out,
                    std::size_t count) {
  const float noise = NoiseAmplitude(settings_.noise);
  const float volume = std::clamp(settings_.volume, 0, 100) / 100.0f * 32767.0f;
  for (std::size_t i = 0; i < count; ++i) {
    const auto [a, b] = random_.SignedPair();
    float sample = (a + b) * noise;
    if (settings_.crashes > 0) sample += Crash();
    if (i < speechCount) sample += speech[i];
    const float heard = std::clamp(filter_.Process(sample) * volume, -32768.0f, 32767.0f);
    out[i] = static_cast<std::int16_t>(std::lrint(heard));
  }
}

std::vector<std::int16_t> MixLine(const std::vector<float>& signal, const BandSettings& settings,
                                  std::uint64_t seed) {
  BandMixer mixer(settings, seed);
  std::vector<std::int16_t> pcm(signal.size());
  mixer.FillOver(signal, pcm.data());
  return pcm;
}

}  // namespace tovk::audio
