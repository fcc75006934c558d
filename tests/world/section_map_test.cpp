// The section map: cell colours by status, area boxes by completion, the highlight.
#include "world/section_map.h"

#include <gtest/gtest.h>

#include "support/recording_screen.h"
#include "support/scripted_random.h"

namespace tovk {
namespace {

// Each test gets a fresh Game drawing on a recording screen and a scripted random source, so every
// status and colour starts from its default.
class SectionMapTest : public ::testing::Test {
 protected:
  testing::RecordingScreen screen;
  testing::ScriptedRandom random;
  Game g{screen, random};
};

// Section 2 keeps its default status, which paints as NeededColour.
TEST_F(SectionMapTest, CellTakesTheColourOfItsStatus) {
  g.map.SectionStatus[3] = SectionState::Heard;
  g.map.SectionStatus[4] = SectionState::Worked;
  UpdateSectionDisplay(g, 2);
  UpdateSectionDisplay(g, 3);
  UpdateSectionDisplay(g, 4);
  EXPECT_EQ(g.sectionCellColour[2], g.options.NeededColour);
  EXPECT_EQ(g.sectionCellColour[3], g.options.HeardColour);
  EXPECT_EQ(g.sectionCellColour[4], g.options.WorkedColour);
}

// Sections 56 to 58 are all of area 8, so it is complete. Updating 57 paints that area's box in
// SectionsColour rather than WorkedColour, and an area left untouched shows kButtonFace. Only the
// repaint done by SectionMapClicked brings the completion colour back.
TEST_F(SectionMapTest, HighlightOverridesTheAreaBoxUntilTheNextAreaRepaint) {
  for (int i = 56; i <= 58; ++i) g.map.SectionStatus[i] = SectionState::Worked;  // W9 complete
  UpdateSectionDisplay(g, 57);
  EXPECT_EQ(g.areaBoxColour[8], g.options.SectionsColour);
  EXPECT_EQ(g.areaBoxColour[0], kButtonFace);
  SectionMapClicked(g);
  EXPECT_EQ(g.areaBoxColour[8], g.options.WorkedColour);
  EXPECT_EQ(g.areaBoxColour[0], kButtonFace);
}

TEST_F(SectionMapTest, IndexWithoutACellRepaintsAreasOnly) {
  const Colour untouched = Colour::Rgb(1, 2, 3);
  g.sectionCellColour.fill(untouched);
  g.areaBoxColour.fill(untouched);
  g.map.SectionStatus[75] = SectionState::Worked;
  UpdateSectionDisplay(g, 75);
  // Index 75 has a status slot but no cell and, as AreaOfSection shows, no area, so the repaint
  // leaves every box plain and changes no cell.
  for (int area = 0; area < kAreaCount; ++area) EXPECT_EQ(g.areaBoxColour[area], kButtonFace);
  for (Colour cell : g.sectionCellColour) EXPECT_EQ(cell, untouched);

  g.areaBoxColour.fill(untouched);
  UpdateSectionDisplay(g, 81);  // outside the section arrays: nothing at all
  UpdateSectionDisplay(g, -1);
  for (Colour box : g.areaBoxColour) EXPECT_EQ(box, untouched);
}

}  // namespace
}  // namespace tovk
