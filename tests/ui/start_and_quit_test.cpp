// Start-up from the settings file and the quit flow, as the window runs them.
#include "start_and_quit_test.h"

#include <QTest>
#include <filesystem>

#include "test_window.h"

namespace tovk::testing {

void StartAndQuitTest::settingsFileShapesTheWindow() {
  // Settings text with CRLF line ends. A colour number keeps red in its low byte and blue in its
  // high byte, so 255 gives red and 16711680 gives blue.
  WindowFixture f(
      "[Forms]\r\nTerminal width=700\r\nTerminal height=640\r\nIncoming color=255\r\n"
      "Incoming Wordwrap=0\r\nOutgoing Font.height=-16\r\nOutgoing Font.Style=1\r\n"
      "[Panels]\r\nRadio color=16711680\r\n[Calls]\r\nMycall=W1AW\r\n");
  TestWindow& w = *f.window;
  QCOMPARE(w.size(), QSize(700, 640));
  ui::TextWindowView* incoming = w.WindowView(TextWindow::Incoming);
  QCOMPARE(incoming->palette().color(QPalette::Base), QColor(255, 0, 0));
  QCOMPARE(incoming->lineWrapMode(), QPlainTextEdit::NoWrap);
  ui::TextWindowView* outgoing = w.WindowView(TextWindow::Outgoing);
  // The negative height -16 becomes a 16-pixel font, and Style=1 makes it bold.
  QCOMPARE(outgoing->font().pixelSize(), 16);
  QVERIFY(outgoing->font().bold());
  QCOMPARE(outgoing->palette().color(QPalette::Text), QColor(255, 0, 0));
  QCOMPARE(outgoing->font().family(), QStringLiteral("Courier New"));
  // The radio colour is blue, and the band box takes it too.
  QCOMPARE(w.Buttons()->Group(ButtonGroup::Radio)->palette().color(QPalette::Window),
           QColor(0, 0, 255));
  QCOMPARE(w.Entries()->BandGroup()->palette().color(QPalette::Window), QColor(0, 0, 255));
  // The CQ text is built from the callsign read at start-up.
  QCOMPARE(w.game().own.CQText.str(), std::string("Tovk de W1AW SS"));
}

void StartAndQuitTest::sectionPanelStartsOnTheRightWhenSet() {
  WindowFixture f("[Panels]\r\nSection Position=R\r\n");
  QVERIFY(f.window->SectionPanelOnRight());
  // Lets the layout place the panels before the map's position is compared.
  QCoreApplication::processEvents();
  QVERIFY(f.window->SectionMap()->x() > f.window->WindowArea()->x());
}

void StartAndQuitTest::closeAnsweredNoKeepsTheWindowRunning() {
  WindowFixture f;
  TestWindow& w = *f.window;
  // The auto-CQ timer is started so it can be shown that answering No leaves it running.
  w.game().SetAutoCqTimer(true);
  w.answers = {false};
  QVERIFY(!w.close());
  QVERIFY(w.isVisible());
  QCOMPARE(w.questions, std::vector<std::string>{"Are you sure ?"});
  QVERIFY(!w.ended);
  QVERIFY(w.AutoCqTimer().isActive());
}

void StartAndQuitTest::closeAnsweredYesWritesTheWindowsLookAndEnds() {
  WindowFixture f;
  TestWindow& w = *f.window;
  // This size must be what the Yes answer writes to the settings file.
  w.resize(720, 650);
  FontLook bigLog{"Courier New", kWindowText, -15};
  SettingsChange font;
  font.font = {TextWindow::Log, bigLog};
  w.session().ApplySettings(font);
  w.answers = {true};
  QVERIFY(!w.close());  // the window never closes by itself
  QVERIFY(w.ended);
  const std::string settings = f.SettingsText();
  QVERIFY2(settings.find("Terminal width=720") != std::string::npos, settings.c_str());
  QVERIFY(settings.find("Terminal height=650") != std::string::npos);
  // The key, with its two spaces, is the form the log font's height is written in.
  QVERIFY(settings.find("Logbook  Font.height=-15") != std::string::npos);
}

void StartAndQuitTest::aGameDroppedWithoutQuittingIsOfferedAndComesBack() {
  const std::string question = "Restore the game from the last session?";
  WindowFixture first;
  TestWindow& w = *first.window;
  QCoreApplication::processEvents();  // the start's offer: no copy, no question
  QVERIFY(w.questions.empty());
  // A stub replaces the dialog and sets a 30-minute timeout straight into the game.
  w.SetSettingsDialog([&w](SettingsPage, QWidget*) {
    w.game().options.TimeoutHours = 0;
    w.game().options.TimeoutMinutes = 30;
  });
  w.RunCommand(Command::Qrv);
  w.answers = {true};
  w.RunCommand(Command::Timeout);  // a timeout is kept, as a contact is
  // The recovery copy is written into the first fixture's folder.
  const std::filesystem::path copy = first.Folder() / "tovk-recovery.sav";
  QVERIFY(std::filesystem::exists(copy));
  QCOMPARE(w.game().clock.Minute, 30);

  // The next start in another folder finds the copy the dropped game left.
  WindowFixture second;
  TestWindow& next = *second.window;
  // The copy is placed before events are processed, so the second start's offer finds it.
  std::filesystem::copy_file(copy, second.Folder() / "tovk-recovery.sav");
  next.answers = {true};
  // Runs the start-up offer, which asks one question and, on the answer yes, restores the game.
  QCoreApplication::processEvents();
  QCOMPARE(next.questions, std::vector<std::string>{question});
  QCOMPARE(next.game().clock.Minute, 30);
  QCOMPARE(next.game().Lines(TextWindow::Log), w.game().Lines(TextWindow::Log));
  // Pushes pending lines into the views, so the log text can be compared with the first game's.
  next.FlushWindows();
  QCOMPARE(next.WindowView(TextWindow::Log)->toPlainText(), GameLines(w.game(), TextWindow::Log));
}

}  // namespace tovk::testing

QTEST_MAIN(tovk::testing::StartAndQuitTest)
