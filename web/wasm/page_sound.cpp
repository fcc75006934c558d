// Planning the page's lines and handing them to the page's script.
#include "page_sound.h"

#include <emscripten/emscripten.h>

#include <algorithm>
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
EM_JS(void, tovk_page_prepare, (int id, const char* line), {
  Module.page.prepareLine(id, UTF8ToString(line));
});
EM_JS(void, tovk_page_play, (int id), { Module.page.playLine(id); });
EM_JS(void, tovk_page_forget, (int id), { Module.page.forgetLine(id); });
// `line` empty: the transmission is not heard, only cuts off the band.
EM_JS(void, tovk_page_transmit, (const char* line), { Module.page.transmit(UTF8ToString(line)); });
// clang-format on

}  // namespace

namespace tovk::web {

namespace {
// Lines made ready that long ago and never heard (lost to the player) go.
constexpr std::size_t kMostPrepared = 16;
}  // namespace

void PageSound::Show(const SoundOptions& sound) {
  sound_ = sound;
  if (!sound.on) ForgetPrepared();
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

void PageSound::Prepare(const Transmission& said, const GameState& g) {
  if (!sound_.on) return;
  const auto planned = audio::PlanLine(said, g, NextSeed());
  if (!planned) return;
  if (prepared_.size() == kMostPrepared) {
    tovk_page_forget(prepared_.front().second);
    prepared_.pop_front();
  }
  prepared_.emplace_back(said, ++lastPrepared_);
  tovk_page_prepare(lastPrepared_, audio::PlannedLineText(*planned).c_str());
}

void PageSound::ForgetPrepared() {
  for (const auto& [said, id] : prepared_) tovk_page_forget(id);
  prepared_.clear();
}

void PageSound::Hear(const Transmission& said, const GameState& g) {
  if (!sound_.on) return;
  // Lines are heard in the order they were made ready; those before this one
  // were lost on the way.
  const auto ready = std::find_if(prepared_.begin(), prepared_.end(),
                                  [&said](const auto& line) { return line.first == said; });
  if (ready != prepared_.end()) {
    for (auto lost = prepared_.begin(); lost != ready; ++lost) tovk_page_forget(lost->second);
    tovk_page_play(ready->second);
    prepared_.erase(prepared_.begin(), ready + 1);
  } else if (auto planned = audio::PlanLine(said, g, NextSeed())) {
    tovk_page_hear(audio::PlannedLineText(*planned).c_str());
  }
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
