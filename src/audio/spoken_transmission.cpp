// From a transmission's parts to the words said: spelled by other stations,
// read as written by the player, text word by word.
#include "audio/spoken_transmission.h"

#include <algorithm>
#include <string_view>

#include "audio/operators.h"
#include "audio/spoken_forms.h"
#include "world/sections.h"

namespace tovk::audio {
namespace {

// The section of the station in hand, where a shared section name is looked up.
int SectionOf(const Sender& sender, const GameState& g) {
  if (sender.poolIndex < 0 || sender.poolIndex >= kPoolSize) return -1;
  return g.pool.stations[sender.poolIndex].section;
}

// A word as written: a procedure word as the speaker says it, anything
// shaped like a callsign spelled, any other word as espeak-ng reads it.
std::string WrittenWord(std::string_view word, const SpeakingHabits& habits) {
  if (const auto procedure = SpokenProcedureWord(word, habits)) return *procedure;
  if (LooksLikeCallsign(word)) return SpokenCallsign(word, habits);
  return SpokenPlainWord(word);
}

// A part as another station says it: callsigns spelled, the number, check
// and section in the forms of the speaker's habits.
std::string SpelledWords(const SaidPart& part, int likelySection, const SpeakingHabits& habits) {
  switch (part.kind) {
    case SaidKind::Callsign:
      return SpokenCallsign(part.text, habits);
    case SaidKind::Number:
      return SpokenNumber(part.text, habits);
    case SaidKind::Check:
      return SpokenCheck(part.text, habits);
    case SaidKind::Precedence:
      return SpokenPrecedence(part.text, habits);
    case SaidKind::Section:
      return SpokenSection(part.text, likelySection, habits);
    case SaidKind::ProcedureWord:
    case SaidKind::Text:
    case SaidKind::Noise:
      break;
  }
  return WrittenWord(part.text, habits);
}

// Adds each word of a text part, one part per word.
void AddWordByWord(std::string_view text, const SpeakingHabits& habits,
                   std::vector<LinePart>& parts) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t end = std::min(text.find(' ', i), text.size());
    if (end > i) {
      const std::string_view word = text.substr(i, end - i);
      parts.push_back({std::string(word), WrittenWord(word, habits), false});
    }
    i = end + 1;
  }
}

}  // namespace

SpeakingHabits HabitsOf(const Sender& sender) {
  const bool contestStation = sender.kind == SenderKind::Station || sender.kind == SenderKind::Qrm;
  if (!contestStation || sender.call.empty()) return {};
  return OperatorOf(sender.call).habits;
}

HeardLine SpokenParts(const Transmission& said, const GameState& g) {
  return SpokenParts(said, g, HabitsOf(said.sender));
}

HeardLine SpokenParts(const Transmission& said, const GameState& g, const SpeakingHabits& habits) {
  HeardLine heard;
  const bool own = said.sender.kind == SenderKind::Player;
  const int likelySection = SectionOf(said.sender, g);
  // The player reads the exchange as written, in the textbook forms.
  const SpeakingHabits speaking = own ? SpeakingHabits{} : habits;
  const auto words = [&](const SaidPart& part) {
    return own ? WrittenWord(part.text, speaking) : SpelledWords(part, likelySection, speaking);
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
      AddWordByWord(part.text, speaking, heard.parts);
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
