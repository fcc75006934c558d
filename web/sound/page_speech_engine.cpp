// Words to samples through the worker's espeak-ng module: the script says
// them and keeps the samples, which are then copied into this module's
// memory.
#include "page_speech_engine.h"

#include <emscripten/emscripten.h>

namespace {

// clang-format off
// The espeak-ng module's sample rate, or 0 when it has not started.
EM_JS(int, tovk_speech_rate, (), { return Module.speech ? Module.speech.sampleRate() : 0; });
// Says `words`; the count of samples made, or -1 when espeak-ng fails.
EM_JS(int, tovk_speech_say, (const char* words, const char* voice, int pitch, int range, int rate), {
  return Module.speech.say(UTF8ToString(words), UTF8ToString(voice), pitch, range, rate);
});
// Copies the samples just made to `into`.
EM_JS(void, tovk_speech_take, (std::int16_t* into), { Module.speech.take(HEAP16, into >> 1); });
// clang-format on

}  // namespace

namespace tovk::web {

PageSpeechEngine::PageSpeechEngine() {
  const int rate = tovk_speech_rate();
  if (rate <= 0) {
    problem_ = "espeak-ng has not started";
    return;
  }
  sampleRate_ = rate;
  ready_ = true;
}

bool PageSpeechEngine::Say(const std::string& words, const audio::Voice& voice,
                           std::vector<std::int16_t>& samples) {
  if (!ready_) return false;
  const int count =
      tovk_speech_say(words.c_str(), voice.name.c_str(), voice.pitch, voice.range, voice.rate);
  if (count < 0) return false;
  const std::size_t at = samples.size();
  samples.resize(at + static_cast<std::size_t>(count));
  if (count > 0) tovk_speech_take(samples.data() + at);
  return true;
}

}  // namespace tovk::web
