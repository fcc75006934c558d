// The section map: cells by status, area boxes by completion and the
// highlight, the click on a cell, the panel's side.
#include "section_map_test.h"

#include <QTest>

#include "engine/actions.h"
#include "test_window.h"
#include "ui/colours.h"
#include "world/section_map.h"
#include "world/sections.h"

namespace tovk::testing {
namespace {

// Index of the W9 call area within kCallAreas.
constexpr int kW9 = 7;
constexpr int kCtSection = 0;  // "CT", first of W1

// Converts a game colour to a QColor so it can be compared with widget backgrounds.
QColor Q(Colour colour) {
  return ui::ToQColor(colour);
}

}  // namespace

void SectionMapTest::newGameShowsEveryCellNeededAndEveryAreaPlain() {
  WindowFixture f;
  TestWindow& w = *f.window;
  for (int i = 0; i < kSectionCount; ++i)
    QCOMPARE(w.SectionMap()->Cell(i)->Background(), Q(w.game().options.NeededColour));
  for (int a = 0; a < kAreaCount; ++a)
    QCOMPARE(w.SectionMap()->Area(a)->Background(), Q(kButtonFace));
}

void SectionMapTest::heardSectionTurnsYellowAndHighlightsItsArea() {
  WindowFixture f;
  TestWindow& w = *f.window;
  Game& g = w.game();
  // The status is set directly; UpdateSectionDisplay then repaints that one section.
  g.map.SectionStatus[kCtSection] = SectionState::Heard;
  Perform(g, [&] { UpdateSectionDisplay(g, kCtSection); });
  QCOMPARE(w.SectionMap()->Cell(kCtSection)->Background(), QColor(255, 255, 0));
  // Area 0 is W1, which holds CT, so it takes the highlight colour while its neighbour stays
  // plain.
  QCOMPARE(w.SectionMap()->Area(0)->Background(), Q(g.options.SectionsColour));
  QCOMPARE(w.SectionMap()->Area(1)->Background(), Q(kButtonFace));
  g.map.SectionStatus[kCtSection] = SectionState::Worked;
  Perform(g, [&] { UpdateSectionDisplay(g, kCtSection); });
  QCOMPARE(w.SectionMap()->Cell(kCtSection)->Background(), QColor(0, 255, 0));
}

void SectionMapTest::cellClickClearsTheHighlight() {
  WindowFixture f;
  TestWindow& w = *f.window;
  Game& g = w.game();
  g.map.SectionStatus[kCtSection] = SectionState::Heard;
  Perform(g, [&] { UpdateSectionDisplay(g, kCtSection); });
  // Clicking any cell, here cell 40, clears the area highlight but leaves the cells' status
  // colours alone.
  QTest::mouseClick(w.SectionMap()->Cell(40), Qt::LeftButton);
  QCOMPARE(w.SectionMap()->Area(0)->Background(), Q(kButtonFace));
  QCOMPARE(w.SectionMap()->Cell(kCtSection)->Background(), QColor(255, 255, 0));
}

void SectionMapTest::completedAreaTurnsWorked() {
  WindowFixture f;
  TestWindow& w = *f.window;
  Game& g = w.game();
  const CallArea& w9 = kCallAreas[kW9];
  // The bounds of a call area are inclusive, so every section from first to last is marked worked.
  for (int s = w9.first; s <= w9.last; ++s) {
    g.map.SectionStatus[s] = SectionState::Worked;
    Perform(g, [&] { UpdateSectionDisplay(g, s); });
  }
  // The last repaint of a section highlights its area over the completion...
  QCOMPARE(w.SectionMap()->Area(kW9)->Background(), Q(g.options.SectionsColour));
  // ...until the areas are repainted.
  Perform(g, [&] { UpdateAreaDisplay(g); });
  // After the areas are repainted, the completed W9 turns green, while the next area, still
  // incomplete, stays plain.
  QCOMPARE(w.SectionMap()->Area(kW9)->Background(), QColor(0, 255, 0));
  QCOMPARE(w.SectionMap()->Area(kW9 + 1)->Background(), Q(kButtonFace));
}

void SectionMapTest::cellsSitFiveToARowInTheirAreas() {
  WindowFixture f;
  ui::SectionMapPanel* map = f.window->SectionMap();
  QCOMPARE(map->width(), 174);
  for (int a = 0; a < kAreaCount; ++a) {
    const CallArea& area = kCallAreas[a];
    const int count = area.last - area.first + 1;
    // An area holding more than five cells needs a second row and is 42 high; one row fits in 29.
    QCOMPARE(map->Area(a)->height(), count > 5 ? 42 : 29);
    QCOMPARE(map->Area(a)->Caption(), QString::fromLatin1(area.caption));
    for (int s = area.first; s <= area.last; ++s) {
      ui::SectionCell* cell = map->Cell(s);
      QCOMPARE(cell->parentWidget(), map->Area(a));
      // Object names count from 1, so section 0 is Label1.
      QCOMPARE(cell->objectName(), QStringLiteral("Label%1").arg(s + 1));
      QCOMPARE(cell->text(), QString::fromLatin1(kSectionNames[s]));
      QCOMPARE(cell->size(), QSize(33, 13));
      // The first five cells sit at y 12 and the rest at y 25, one 13-pixel cell height lower.
      QCOMPARE(cell->y(), (s - area.first) < 5 ? 12 : 25);
    }
  }
  // The areas follow one another without a gap and fit the box "Sections".
  QVERIFY(map->Area(kAreaCount - 1)->geometry().bottom() < 425);
}

void SectionMapTest::panelMovesSidesKeepingItsColours() {
  WindowFixture f;
  TestWindow& w = *f.window;
  Game& g = w.game();
  // The panel starts to the left of the text windows.
  QVERIFY(!w.SectionPanelOnRight());
  QVERIFY(w.SectionMap()->x() < w.WindowArea()->x());
  g.map.SectionStatus[kCtSection] = SectionState::Heard;
  Perform(g, [&] { UpdateSectionDisplay(g, kCtSection); });
  // The move is asked for through the game's screen; processEvents lets the layout settle before
  // positions are read.
  g.screen.DockSectionPanel(true);
  QCoreApplication::processEvents();
  QVERIFY(w.SectionPanelOnRight());
  QVERIFY(w.SectionMap()->x() > w.WindowArea()->x());
  // The Heard yellow set before the move survives the move to the other side.
  QCOMPARE(w.SectionMap()->Cell(kCtSection)->Background(), QColor(255, 255, 0));
  g.screen.DockSectionPanel(false);
  QCoreApplication::processEvents();
  QVERIFY(w.SectionMap()->x() < w.WindowArea()->x());
}

}  // namespace tovk::testing

QTEST_MAIN(tovk::testing::SectionMapTest)
