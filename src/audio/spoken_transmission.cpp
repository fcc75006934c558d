// From a transmission's parts to the words said: spelled by other stations,
// read as written by the player, text word by word.
#include "audio/spoken_transmission.h"

#include <algorithm>
#include <string_view>

#include "audio/spoken_forms.h"
#include "world/sections.h"

namespace tovk::audio {
namespace {

// The section of the station in hand, where a shared section name is looked up.
int SectionOf(const Sender& sender, const GameState& g) {
  if (sender.poolIndex < 0 || sender.poolIndex >= kPoolSize) return -1;
  return g.pool.stations[sender.poolIndex].section;
}

// A word as written: a procedure word as operators say it, anything shaped
// like a callsign spelled, any other word as espeak-ng reads it.
std::string WrittenWord(std::string_view word) {
  if (const auto procedure = SpokenProcedureWord(word)) return *procedure;
  if (LooksLikeCallsign(word)) return SpokenCallsign(word);
  return SpokenPlainWord(word);
}

// A part as another station says it: callsigns spelled, figures one by one,
// the section by its name on the air.
std::string SpelledWords(const SaidPart& part, int likelySection) {
  switch (part.kind) {
    case SaidKind::Callsign:
      return SpokenCallsign(part.text);
    case SaidKind::Number:
    case SaidKind::Check:
      return SpokenDigits(part.text);
    case SaidKind::Precedence:
      return SpokenPrecedence(part.text);
    case SaidKind::Section:
      return SpokenSection(part.text, likelySection);
    case SaidKind::ProcedureWord:
    case SaidKind::Text:
    case SaidKind::Noise:
      break;
  }
  return WrittenWord(part.text);
}

// Adds each word of a text part, one part per word.
void AddWordByWord(std::string_view text, std::vector<LinePart>& parts) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t end = std::min(text.find(' ', i), text.size());
    if (end > i) {
      const std::string_view word = text.substr(i, end - i);
      parts.push_back({std::string(word), WrittenWord(word), false});
    }
    i = end + 1;
  }
}

}  // namespace

HeardLine SpokenParts(const Transmission& said, const GameState& g) {
  HeardLine heard;
  const bool own = said.sender.kind == SenderKind::Player;
  const int likelySection = SectionOf(said.sender, g);
  const auto words = [&](const SaidPart& part) {
    return own ? WrittenWord(part.text) : SpelledWords(part, likelySection);
  };
  for (const SaidPart& part : said.parts) {
    // Lost under the static of the part before: that static lasts as long
    // as both would have taken to say.
    if (part.gap == Gap::SameNoise && !heard.parts.empty()) {
      heard.parts.back().words += ' ' + words(part);
      continue;
    }
    if (part.Lost()) {
      heard.parts.push_back({std::string(NoiseText(part.noise)), words(part), true});
      continue;
    }
    if (part.kind == SaidKind::Text) {
      AddWordByWord(part.text, heard.parts);
      continue;
    }
    if (part.text.empty()) continue;
    heard.parts.push_back({part.text, words(part), false});
  }
  if (heard.parts.empty()) return heard;
  heard.sound = said.sender.kind == SenderKind::Qrm ? LineSound::Qrm : LineSound::Speech;
  return heard;
}

}  // namespace tovk::audio
