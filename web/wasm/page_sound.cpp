// Planning the page's lines and handing them to the page's script.
#include "page_sound.h"

#include <emscripten/emscripten.h>

#include <string>

#include "audio/band_settings.h"
#include "audio/band_sound.h"
#include "audio/planned_line_text.h"
#include "audio/sound_random.h"

namespace {

// clang-format off
EM_JS(void, tovk_page_show_sound, (int on, int monitor, const char* settings), {
  Module.page.showSound(on !== 0, monitor !== 0, UTF8ToString(settings));
});
EM_JS(void, tovk_page_seed_sound, (const char* seed), { Module.page.seedSound(UTF8ToString(seed)); });
EM_JS(void, tovk_page_hear, (const char* line), { Module.page.hear(UTF8ToString(line)); });
// `line` empty: the transmission is not heard, only cuts off the band.
EM_JS(void, tovk_page_transmit, (const char* line), { Module.page.transmit(UTF8ToString(line)); });
// clang-format on

}  // namespace

namespace tovk::web {

void PageSound::Show(const SoundOptions& sound) {
  sound_ = sound;
  tovk_page_show_sound(sound.on ? 1 : 0, sound.monitor ? 1 : 0,
                       audio::BandSettingsText(audio::BandSettingsOf(sound)).c_str());
}

void PageSound::Seed(std::uint64_t seed) {
  seedState_ = seed ^ audio::Fnv1a("page sound");
  tovk_page_seed_sound(std::to_string(audio::SplitMix64(seedState_)).c_str());
}

std::uint64_t PageSound::NextSeed() {
  return audio::SplitMix64(seedState_);
}

void PageSound::Hear(const Transmission& said, const GameState& g) {
  if (!sound_.on) return;
  if (auto planned = audio::PlanLine(said, g, NextSeed()))
    tovk_page_hear(audio::PlannedLineText(*planned).c_str());
  // Now and then a neighbour bleeds through, as in the window.
  if (!sound_.neighbour) return;
  if (auto neighbour = audio::PlanNeighbour(g, NextSeed()))
    tovk_page_hear(audio::PlannedLineText(*neighbour).c_str());
}

void PageSound::Transmit(const Transmission& said, const GameState& g) {
  if (!sound_.on) return;
  std::string line;
  if (sound_.monitor) {
    if (auto planned = audio::PlanLine(said, g, NextSeed()))
      line = audio::PlannedLineText(*planned);
  }
  tovk_page_transmit(line.c_str());
}

}  // namespace tovk::web
