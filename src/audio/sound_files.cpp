// Numbering the line files and stopping after the first failure.
#include "audio/sound_files.h"

#include <cstdio>

#include "audio/line_files.h"

namespace tovk::audio {

LineFilesOutcome SoundFiles::Write(const Transmission& said, const GameState& g,
                                   const BandSettings& settings) {
  // Once a failure has happened, every later call returns an empty outcome without making any
  // sound.
  if (failed_) return {};
  sound_.settings = settings;
  const auto rendered = sound_.Hear(said, g);
  // Nothing was heard, so there is no file and no failure; written_ stays as it is, so the
  // numbering has no gaps.
  if (!rendered) return {};
  if (!rendered->ok) {
    failed_ = true;
    // An engine failure fills only the message, not the error, so the caller can tell it apart
    // from a file failure.
    return {{}, {}, "No sound: espeak-ng failed; the game goes on without sound"};
  }
  char name[16];
  // Numbered from written_, which grows only after a success: the third file written is
  // 000003.wav.
  std::snprintf(name, sizeof name, "%06d.wav", written_ + 1);
  const std::filesystem::path wav = folder_ / name;
  std::error_code error;
  // Runs on every call, so a folder removed during the game is made again.
  std::filesystem::create_directories(folder_, error);
  if (error) {
    failed_ = true;
    return {{}, "Error writing file " + wav.string()};
  }
  if (const auto failure = WriteLineFiles(wav, sound_.MixLastLine(*rendered), rendered->cues)) {
    failed_ = true;
    return {{}, *failure};
  }
  ++written_;
  return {name, {}};
}

}  // namespace tovk::audio
