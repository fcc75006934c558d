// The help window: where the document is found, the message when it is
// missing, the places each Help entry opens, finding text; and the about box.
#include "help_viewer_test.h"

#include <QMenuBar>
#include <QTest>
#include <QTextCursor>
#include <filesystem>

#include "test_window.h"
#include "ui/about_dialog.h"
#include "ui/help_viewer.h"

namespace tovk::testing {
namespace {

namespace fs = std::filesystem;

// Copies the built help document into the folder under the name the viewer looks for, creating the
// folder first.
void PutHelpFile(const fs::path& folder) {
  fs::create_directories(folder);
  fs::copy_file(TOVK_HELP_FILE, folder / ui::kHelpFileName);
}

// Searches only the menu captioned Help and returns null when no entry has the caption; callers
// use the result directly.
QAction* HelpEntry(QMenuBar* bar, const QString& caption) {
  for (QAction* menu : bar->actions()) {
    if (menu->text() != QStringLiteral("Help") || !menu->menu()) continue;
    for (QAction* entry : menu->menu()->actions()) {
      if (entry->text() == caption) return entry;
    }
  }
  return nullptr;
}

// The fragment of the browser's source is the anchor of the place shown.
QString Place(const ui::HelpViewer& viewer) {
  return viewer.Browser()->source().fragment();
}

}  // namespace

// The program's folder alone holds no document, so nothing is found. A copy under share/tovk
// beside bin's parent is found, and it is compared after normalising because the returned path may
// contain "..". Once a copy sits in bin itself, that one is returned exactly.
void HelpViewerTest::helpFileIsFoundBesideTheProgramOrInstalled() {
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  const fs::path bin = root / "bin";
  fs::create_directories(bin);
  QVERIFY(!ui::FindHelpFile(bin));
  PutHelpFile(root / "share" / "tovk");
  QCOMPARE(ui::FindHelpFile(bin)->lexically_normal(),
           (root / "share" / "tovk" / ui::kHelpFileName).lexically_normal());
  PutHelpFile(bin);
  QCOMPARE(*ui::FindHelpFile(bin), bin / ui::kHelpFileName);
  // A folder of that name is not the document.
  QTemporaryDir other;
  // A directory named like the document is not accepted as the document.
  fs::create_directories(fs::path(other.path().toStdString()) / ui::kHelpFileName);
  QVERIFY(!ui::FindHelpFile(other.path().toStdString()));
}

// With no document in the game folder, Help reports the file name and folder and keeps the window
// hidden. Full text search reports too, adding a second message.
void HelpViewerTest::missingHelpFileIsReportedNotShown() {
  WindowFixture f;
  TestWindow& w = *f.window;
  HelpEntry(w.menuBar(), QStringLiteral("Help"))->trigger();
  QCOMPARE(w.messages.size(), size_t(1));
  QVERIFY(w.messages[0].starts_with("The help file tovk-help.html was not found in " +
                                    f.Folder().string()));
  QVERIFY(!w.HelpWindow()->isVisible());
  HelpEntry(w.menuBar(), QStringLiteral("Full text search"))->trigger();
  QCOMPARE(w.messages.size(), size_t(2));
}

// Each Help entry opens the same non-modal viewer at its own anchor. Back starts disabled because
// nothing has been seen before contents.
void HelpViewerTest::helpMenuEntriesOpenTheirPlacesInOneWindow() {
  WindowFixture f;
  TestWindow& w = *f.window;
  PutHelpFile(f.Folder());
  ui::HelpViewer& viewer = *w.HelpWindow();

  HelpEntry(w.menuBar(), QStringLiteral("Help"))->trigger();
  QVERIFY(w.messages.empty());
  QVERIFY(viewer.isVisible());
  QVERIFY(!viewer.isModal());
  QCOMPARE(Place(viewer), QStringLiteral("contents"));
  QVERIFY(viewer.Browser()->toPlainText().contains(QStringLiteral("keyword index")));
  QVERIFY(!viewer.BackButton()->isEnabled());

  HelpEntry(w.menuBar(), QStringLiteral("Help on help"))->trigger();
  QCOMPARE(Place(viewer), QStringLiteral("helponhelp"));
  HelpEntry(w.menuBar(), QStringLiteral("Search"))->trigger();
  QCOMPARE(Place(viewer), QStringLiteral("index"));

  // Back and Forward walk the places seen.
  QVERIFY(viewer.BackButton()->isEnabled());
  viewer.BackButton()->click();
  QCOMPARE(Place(viewer), QStringLiteral("helponhelp"));
  viewer.ForwardButton()->click();
  QCOMPARE(Place(viewer), QStringLiteral("index"));
  viewer.ContentsButton()->click();
  QCOMPARE(Place(viewer), QStringLiteral("contents"));
  viewer.IndexButton()->click();
  QCOMPARE(Place(viewer), QStringLiteral("index"));

  // Full text search stays at the place shown and waits in the find box.
  HelpEntry(w.menuBar(), QStringLiteral("Full text search"))->trigger();
  QCOMPARE(Place(viewer), QStringLiteral("index"));
  QTRY_VERIFY(viewer.FindBox()->hasFocus());
  // Screenshots are saved only when the environment variable names a folder.
  if (!qEnvironmentVariable("TOVK_SCREENSHOTS").isEmpty()) {
    viewer.grab().save(qEnvironmentVariable("TOVK_SCREENSHOTS") + QStringLiteral("/help.png"));
  }
  // One viewer exists after all these entries, so each entry reused the window.
  QCOMPARE(w.findChildren<ui::HelpViewer*>().size(), qsizetype(1));
}

// The first Return selects the first match. Repeated finds must come back to it, which shows the
// search wraps.
void HelpViewerTest::findGoesRoundTheWholeText() {
  WindowFixture f;
  TestWindow& w = *f.window;
  PutHelpFile(f.Folder());
  HelpEntry(w.menuBar(), QStringLiteral("Full text search"))->trigger();
  ui::HelpViewer& viewer = *w.HelpWindow();

  QTest::keyClicks(viewer.FindBox(), "contest is over");
  QTest::keyClick(viewer.FindBox(), Qt::Key_Return);
  const QTextCursor first = viewer.Browser()->textCursor();
  QCOMPARE(first.selectedText().toLower(), QStringLiteral("contest is over"));

  // Onwards until the find comes round to the first place again.
  int steps = 0;
  // The limit of 200 keeps the loop finite if the find never returns to the first place.
  while (steps < 200) {
    QVERIFY(viewer.FindNext());
    ++steps;
    if (viewer.Browser()->textCursor().position() == first.position()) break;
  }
  QVERIFY(steps > 1);  // the message is explained in more than one place
  QVERIFY(viewer.Browser()->textCursor().position() == first.position());
  QVERIFY(!viewer.FindResult()->text().isEmpty());

  // Backwards from the first place goes round to the last one.
  QVERIFY(viewer.FindNext(true));
  QVERIFY(viewer.Browser()->textCursor().position() > first.position());

  // Text that is not in the document returns false with a message, and an empty find box also
  // returns false.
  viewer.FindBox()->setText(QStringLiteral("xyzzy plugh"));
  QVERIFY(!viewer.FindNext());
  QVERIFY(viewer.FindResult()->text().contains(QStringLiteral("not in the help")));
  viewer.FindBox()->clear();
  QVERIFY(!viewer.FindNext());
}

// The box has a fixed size of 391 by 196 and stays on top without being modal. It is centred with
// integer halves, so its x is the window's x plus half the width minus 195.
void HelpViewerTest::aboutBoxIsCentredOnTopAndReused() {
  WindowFixture f;
  TestWindow& w = *f.window;
  w.move(120, 90);
  ui::AboutBox* about = w.About();
  QVERIFY(about && !about->isVisible());
  HelpEntry(w.menuBar(), QStringLiteral("About Tovk"))->trigger();
  QVERIFY(about->isVisible());
  QVERIFY(!about->isModal());
  QVERIFY(about->windowFlags() & Qt::WindowStaysOnTopHint);
  QCOMPARE(about->windowTitle(), QStringLiteral("About Tovk"));
  QCOMPARE(about->size(), QSize(391, 196));
  QCOMPARE(about->minimumSize(), about->maximumSize());
  QCOMPARE(about->Title()->text(), QStringLiteral("Tovk - Incremental release"));
  QVERIFY(about->Title()->font().bold());
  QCOMPARE(about->Version()->text(), QStringLiteral("Version 1.0"));
  QVERIFY(about->Licence()->text().contains(QStringLiteral("GPL-3.0-or-later")));
  QCOMPARE(about->x(), w.x() + w.width() / 2 - 391 / 2);
  QCOMPARE(about->y(), w.y() + w.height() / 2 - 196 / 2);
  if (!qEnvironmentVariable("TOVK_SCREENSHOTS").isEmpty()) {
    about->grab().save(qEnvironmentVariable("TOVK_SCREENSHOTS") + QStringLiteral("/about.png"));
  }

  // Closing with OK hides the box without destroying it. Opening it again returns the same object,
  // recentred over the window's new position.
  about->OkButton()->click();
  QVERIFY(!about->isVisible());
  // Shown again: the same box, centred over where the window is now.
  w.move(300, 200);
  HelpEntry(w.menuBar(), QStringLiteral("About Tovk"))->trigger();
  QCOMPARE(w.About(), about);
  QVERIFY(about->isVisible());
  QCOMPARE(about->x(), w.x() + w.width() / 2 - 391 / 2);
}

}  // namespace tovk::testing

QTEST_MAIN(tovk::testing::HelpViewerTest)
