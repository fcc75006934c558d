// The pull-style mixer: a front-end asks for the next block of samples and
// gets the band-noise bed with any queued speech mixed in, through the
// receiver filter, as 16-bit mono PCM. The game thread queues lines while an
// audio thread pulls blocks; a mutex guards the short moments they share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "audio/band_settings.h"
#include "audio/sound_random.h"

namespace tovk::audio {

class BandMixer {
 public:
  BandMixer(const BandSettings& settings, std::uint64_t seed);

  void SetSettings(const BandSettings& settings);

  // Plays `signal` after whatever speech is already queued.
  void Queue(const std::vector<float>& signal);
  // Plays `signal` over the speech queued last, starting `delay` samples
  // after it started (not before what is being heard now): the callers of a
  // pile-up calling over each other.
  void QueueOver(const std::vector<float>& signal, std::size_t delay);
  // Stops what is being heard at once (the player transmits); noise goes on.
  void StopSpeech();
  // Samples of queued speech not yet pulled.
  std::size_t SpeechPending() const;

  // The next `count` samples of the band.
  void Fill(std::int16_t* out, std::size_t count);
  // The next signal.size() samples of the band with `signal` heard over
  // them instead of the queue: a whole line at once.
  void FillOver(const std::vector<float>& signal, std::int16_t* out);

 private:
  // The next sample of static crashes: now and then a short burst of noise
  // that dies away.
  float Crash();
  void Mix(const float* speech, std::size_t speechCount, std::int16_t* out, std::size_t count);

  mutable std::mutex mutex_;
  BandSettings settings_;
  ReceiverFilter filter_;
  SoundRandom random_;
  std::vector<float> speech_;
  std::size_t played_ = 0;     // samples of speech_ already pulled
  std::size_t lastStart_ = 0;  // where the speech queued last starts in speech_
  std::size_t crashLeft_ = 0;  // samples of the crash being heard still to come
  std::size_t crashLength_ = 1;
  float crashLoudness_ = 0;
};

// Where a pile-up's next caller starts after the one before: a quarter to
// two thirds of a second, by `seed`.
std::size_t OverlapDelay(std::uint64_t seed);

// The whole sound of one line as a file holds it: `signal` over band noise,
// from a mixer of its own seeded with `seed`.
std::vector<std::int16_t> MixLine(const std::vector<float>& signal, const BandSettings& settings,
                                  std::uint64_t seed);

}  // namespace tovk::audio
