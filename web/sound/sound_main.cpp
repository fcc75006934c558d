// The sound library in the page's two sound workers, as the window's band
// player runs it on its two threads: the speech worker makes each planned
// line into sound (the player's worker thread), the band worker mixes it
// over the band noise through the receiver filter and hands blocks to the
// page's audio worklet (the sound device's thread). Both load this one
// module and call:
//   speech worker: tovk_speech_start()                   1 when it can speak
//                  tovk_speech_render(line, settings)    the line's signal
//                  tovk_speech_length()                  its length
//                  tovk_speech_overlap()                 the samples it starts
//                                                        after the line before
//                                                        it began, or -1
//   band worker:   tovk_band_start(seed), tovk_band_settings(settings),
//                  tovk_band_signal(count) then tovk_band_queue() or
//                  tovk_band_queue_over(delay),
//                  tovk_band_stop_speech(), tovk_band_fill(count),
//                  tovk_band_speech_pending()
#include <emscripten/emscripten.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/band_mixer.h"
#include "audio/band_sound.h"
#include "audio/line_renderer.h"
#include "audio/planned_line_text.h"
#include "audio/sound_random.h"
#include "audio/voices.h"
#include "page_speech_engine.h"

namespace {

using namespace tovk::audio;

// --- The speech worker ---
std::unique_ptr<tovk::web::PageSpeechEngine> engine;
BandSettings renderSettings;
std::optional<LineRenderer> renderer;
std::vector<float> rendered;
int overlap = -1;  // of the line just rendered

// --- The band worker ---
std::unique_ptr<BandMixer> mixer;
std::vector<float> arriving;
std::vector<std::int16_t> block;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int tovk_speech_start() {
  engine = std::make_unique<tovk::web::PageSpeechEngine>();
  if (!engine->Ready()) return 0;
  renderer.emplace(*engine, renderSettings);
  // The engine's first words take it far longer than any after, and the
  // browser compiles espeak-ng's script to its fastest only once it has run
  // a while: an exchange is said here in a few voices, before any station
  // needs them.
  std::vector<std::int16_t> warmUp;
  for (const char* call : {"W1AW", "K6XX", "N5DX"}) {
    engine->Say("quebec one alpha alpha alpha, you are one two three, alpha, check six eight",
                StationVoice(call), warmUp);
    warmUp.clear();
  }
  return 1;
}

// The sound of the planned line `line` at `settings`; null when it cannot
// be read or the engine fails.
EMSCRIPTEN_KEEPALIVE const float* tovk_speech_render(const char* line, const char* settings) {
  rendered.clear();
  if (!renderer) return nullptr;
  const std::optional<PlannedLine> planned = ReadPlannedLine(line);
  const std::optional<BandSettings> band = ReadBandSettings(settings);
  if (!planned || !band) return nullptr;
  renderSettings = *band;
  RenderedLine sound = RenderLine(*renderer, *planned);
  if (!sound.ok) return nullptr;
  rendered = std::move(sound.signal);
  overlap = planned->overlapsPrevious ? static_cast<int>(OverlapDelay(planned->seed)) : -1;
  return rendered.data();
}

EMSCRIPTEN_KEEPALIVE int tovk_speech_overlap() {
  return overlap;
}

EMSCRIPTEN_KEEPALIVE int tovk_speech_length() {
  return static_cast<int>(rendered.size());
}

EMSCRIPTEN_KEEPALIVE void tovk_band_start(const char* seed) {
  std::uint64_t value = 0;
  const std::string text(seed);
  std::from_chars(text.data(), text.data() + text.size(), value);
  mixer = std::make_unique<BandMixer>(BandSettings{}, value ^ Fnv1a("band noise"));
}

EMSCRIPTEN_KEEPALIVE void tovk_band_settings(const char* settings) {
  const std::optional<BandSettings> band = ReadBandSettings(settings);
  if (mixer && band) mixer->SetSettings(*band);
}

// Room for a line's signal of `count` samples, which the script fills.
EMSCRIPTEN_KEEPALIVE float* tovk_band_signal(int count) {
  arriving.assign(static_cast<std::size_t>(count), 0.0f);
  return arriving.data();
}

// Plays the signal just filled after whatever speech is queued.
EMSCRIPTEN_KEEPALIVE void tovk_band_queue() {
  if (mixer) mixer->Queue(arriving);
  arriving.clear();
}

// A pile-up's caller or a neighbour: over the line before, `delay` samples
// after it began.
EMSCRIPTEN_KEEPALIVE void tovk_band_queue_over(int delay) {
  if (mixer) mixer->QueueOver(arriving, static_cast<std::size_t>(std::max(delay, 0)));
  arriving.clear();
}

EMSCRIPTEN_KEEPALIVE void tovk_band_stop_speech() {
  if (mixer) mixer->StopSpeech();
}

EMSCRIPTEN_KEEPALIVE int tovk_band_speech_pending() {
  return mixer ? static_cast<int>(mixer->SpeechPending()) : 0;
}

// The next `count` samples of the band, 16-bit.
EMSCRIPTEN_KEEPALIVE const std::int16_t* tovk_band_fill(int count) {
  block.resize(static_cast<std::size_t>(count));
  if (mixer) mixer->Fill(block.data(), block.size());
  return block.data();
}

}  // extern "C"
