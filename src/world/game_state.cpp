// The game state's start values that are not plain member defaults (the
// section names and the CQ call built from the own callsign), and what counts
// as a copied part of the exchange.
#include "world/game_state.h"

#include "world/sections.h"
#include "world/text.h"

namespace tovk {

GameState::GameState() {
  for (int i = 0; i < kSectionCount; ++i) map.SectionName[i] = kSectionNames[i];
  own.CQText = "Tovk de " + own.Mycall + " SS";
}

namespace {
constexpr std::string_view kDifficultyWords[] = {"standard", "beginner", "contest", "expert",
                                                 "custom"};
}  // namespace

std::string_view DifficultyWord(Difficulty difficulty) {
  return kDifficultyWords[static_cast<std::size_t>(difficulty)];
}

std::optional<Difficulty> DifficultyOfWord(std::string_view word) {
  const std::string wanted = ToLower(word);
  for (std::size_t i = 0; i < std::size(kDifficultyWords); ++i) {
    if (wanted == kDifficultyWords[i]) return static_cast<Difficulty>(i);
  }
  return std::nullopt;
}

bool PartCopied(const ContactInHand& c, Part part) {
  if (!c.PartReceived[part]) return false;
  if (part == Part::Call) return !Trim(c.Hiscall.str()).empty();
  if (part == Part::Section) return !Trim(c.Hissection.str()).empty();
  return true;
}

}  // namespace tovk
