// The speech engine of the page's speech worker: espeak-ng compiled for the
// browser, a module of its own beside this one in the worker, reached
// through the worker's script (Module.speech in speech-worker.js), which
// calls it synchronously and hands its samples back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/speech_engine.h"

namespace tovk::web {

class PageSpeechEngine final : public audio::SpeechEngine {
 public:
  PageSpeechEngine();

  bool Ready() const override { return ready_; }
  std::string Problem() const override { return problem_; }
  int SampleRate() const override { return sampleRate_; }
  bool Say(const std::string& words, const audio::Voice& voice,
           std::vector<std::int16_t>& samples) override;

 private:
  bool ready_ = false;
  std::string problem_;
  int sampleRate_ = 22050;
};

}  // namespace tovk::web
