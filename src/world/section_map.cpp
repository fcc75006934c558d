// The section map's repaint: section cells by status, area boxes by
// completion, and the highlight of the area of the section shown last.
#include "world/section_map.h"

#include "world/sections.h"

namespace tovk {
namespace {

Colour StatusColour(const Game& g, SectionState status) {
  if (status == SectionState::Worked) return g.options.WorkedColour;
  if (status == SectionState::Heard) return g.options.HeardColour;
  return g.options.NeededColour;
}

}  // namespace

void UpdateSectionDisplay(Game& g, int index) {
  if (index < 0 || index >= kSectionSlots) return;
  const Colour colour = StatusColour(g, g.map.SectionStatus[index]);
  if (index < kSectionCount) g.PaintSectionCell(index, colour);
  UpdateAreaDisplay(g);
  if (const auto area = AreaOfSection(index)) g.PaintAreaBox(*area, g.options.SectionsColour);
}

void UpdateAreaDisplay(Game& g) {
  UpdateAreaCompletion(g);
  for (int area = 0; area < kAreaCount; ++area) {
    g.PaintAreaBox(area, g.map.AreaComplete[area] ? g.options.WorkedColour : kButtonFace);
  }
}

void SectionMapClicked(Game& g) {
  UpdateAreaDisplay(g);
}

}  // namespace tovk
