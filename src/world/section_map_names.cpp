// The spoken names of the section map's cells and area boxes.
#include "world/section_map_names.h"

#include "world/sections.h"

namespace tovk {
namespace {

// Any status other than Worked or Heard reads as "needed".
const char* StateWord(SectionState state) {
  if (state == SectionState::Worked) return "worked";
  if (state == SectionState::Heard) return "heard";
  return "needed";
}

}  // namespace

// A section index outside 0..kSectionCount-1 gives an empty name. Otherwise the result is the
// map's name for the section, a blank, then its state word.
std::string SectionCellName(const GameState& s, int section) {
  if (section < 0 || section >= kSectionCount) return {};
  return s.map.SectionName[section].str() + " " + StateWord(s.map.SectionStatus[section]);
}

std::string AreaBoxName(const GameState& s, int area) {
  if (area < 0 || area >= kAreaCount) return {};
  const CallArea& callArea = kCallAreas[area];
  int worked = 0;
  // Each area's range is inclusive at both ends. W1, for example, spans sections 0..6, so count is
  // 7, and three worked sections read "W1, 3 of 7 worked".
  for (int section = callArea.first; section <= callArea.last; ++section) {
    if (s.map.SectionStatus[section] == SectionState::Worked) ++worked;
  }
  const int count = callArea.last - callArea.first + 1;
  return std::string(callArea.caption) + ", " + std::to_string(worked) + " of " +
         std::to_string(count) + " worked";
}

}  // namespace tovk
