// The main window over the game: buttons, fields and clicks run the game's
// handlers, and every control shows what the game keeps.
#include "main_window_test.h"

#include <QTest>

#include "engine/actions.h"
#include "test_window.h"

namespace tovk::testing {
namespace {

// Resolves a command to its tool button through the window's button bar, so tests reach buttons by
// Command value rather than by widget name.
QToolButton* ButtonOf(ui::MainWindow& w, Command command) {
  return w.Buttons()->ButtonOf(command);
}

// Sends a real left mouse click to the command's button, so the button's own signal path into the
// game runs, just as it would for a user.
void Click(ui::MainWindow& w, Command command) {
  QTest::mouseClick(ButtonOf(w, command), Qt::LeftButton);
  // Pending events are processed so that updates queued by the handler reach the widgets before
  // the caller inspects them.
  QCoreApplication::processEvents();
}

// Every control agrees with the game's copy of what is shown.
void VerifyWindowFollowsGame(TestWindow& w) {
  const Game& g = w.game();
  // Lines the game appends are batched and only reach a view's plain text after events run, so
  // this flush comes before any text comparison.
  QCoreApplication::processEvents();
  // Each of the three text windows must show exactly the game's lines for that window, joined as
  // GameLines joins them.
  for (TextWindow textWindow : {TextWindow::Incoming, TextWindow::Log, TextWindow::Outgoing})
    QCOMPARE(w.WindowView(textWindow)->toPlainText(), GameLines(g, textWindow));
  for (int i = 0; i < kStatusPanelCount; ++i) {
    if (g.statusPanel[i].empty()) continue;  // label panels keep their captions
    QCOMPARE(w.Status()->PanelText(i), QString::fromStdString(g.statusPanel[i]));
  }
  // Commands are cast from 0 to kButtonCount - 1, so each button's enabled state is matched
  // against the game's flag at the same index.
  for (int i = 0; i < kButtonCount; ++i)
    QCOMPARE(ButtonOf(w, static_cast<Command>(i))->isEnabled(), g.buttonEnabled[i]);
  // Fields are walked by index in the same way, and each edit's text must equal the game's stored
  // text for that field.
  for (int i = 0; i < kFieldCount; ++i)
    QCOMPARE(w.Entries()->FieldEdit(static_cast<Field>(i))->text(),
             QString::fromStdString(g.fieldText[i]));
  QCOMPARE(ButtonOf(w, Command::CallStation)->text(), QString::fromStdString(g.callButtonCaption));
  QCOMPARE(w.Entries()->BandBox()->currentText(), QString::fromStdString(g.bandBox));
  QCOMPARE(w.Entries()->QsoNumberBox()->text(), QString::fromStdString(g.qsoNumberText));
  // The Qt timer's running state must mirror the game's own Auto CQ timer flag.
  QCOMPARE(w.AutoCqTimer().isActive(), g.autoCqTimer);
}

}  // namespace

// A fresh fixture window must come up with the start-of-contest clocks, zeroed counters, band 40
// and QSO number 1.
void MainWindowTest::startShowsCaptionStatusBarBandAndNumber() {
  WindowFixture f;
  TestWindow& w = *f.window;
  QCOMPARE(w.windowTitle(), QStringLiteral("Tovk Sweepstakes Version 1.0"));
  // The 19 entries alternate caption and value. The loop indexes this list for every status panel,
  // so it must hold at least kStatusPanelCount entries.
  const QStringList expected{"GMT",  "21:00",    "Local", "16:00", "Op", "00:00:00", "QSo's",
                             "0",    "Sections", "0",     "Score", "0",  "Q/hr",     "-",
                             "Dups", "0",        "Lids",  "0",     "--"};
  for (int i = 0; i < kStatusPanelCount; ++i) QCOMPARE(w.Status()->PanelText(i), expected[i]);
  // Panel 11 is the "0" that follows "Score"; its accessible name joins the caption and the value.
  QCOMPARE(w.Status()->Panel(11)->accessibleName(), QStringLiteral("Score value 0"));
  QCOMPARE(w.Entries()->BandBox()->currentText(), QStringLiteral("40"));
  QCOMPARE(w.Entries()->QsoNumberBox()->text(), QStringLiteral("1"));
  QCOMPARE(w.Notebook()->currentIndex(), 0);
  QVERIFY(!w.AutoCqTimer().isActive());
  // The fixture records message boxes in messages, so an empty list means no box appeared at
  // start.
  QVERIFY(w.messages.empty());
  VerifyWindowFollowsGame(w);
}

// The texts that users of assistive tools depend on are checked on buttons, text windows, entry
// fields and the section map.
void MainWindowTest::controlsCarryCaptionsHintsAndAccessibleNames() {
  WindowFixture f;
  TestWindow& w = *f.window;
  QToolButton* callCq = ButtonOf(w, Command::CallCq);
  QCOMPARE(callCq->text(), QStringLiteral("Call CQ"));
  QCOMPARE(callCq->accessibleName(), QStringLiteral("Call CQ"));
  QVERIFY(!callCq->icon().isNull());
  QCOMPARE(ButtonOf(w, Command::Repeat)->toolTip(),
           QStringLiteral("Ask for a  repeat of the contest exchange (F7)"));
  QCOMPARE(ButtonOf(w, Command::Qrt)->toolTip(), QStringLiteral("Shut down the program"));
  // Every button must have both an accessible name and a tooltip; its object name goes into the
  // failure message so a failing button can be identified.
  for (int i = 0; i < kButtonCount; ++i) {
    QToolButton* button = ButtonOf(w, static_cast<Command>(i));
    QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
    QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
  }
  QCOMPARE(w.WindowView(TextWindow::Incoming)->accessibleName(), QStringLiteral("Incoming"));
  QCOMPARE(w.WindowView(TextWindow::Log)->accessibleName(), QStringLiteral("Log"));
  QCOMPARE(w.WindowView(TextWindow::Outgoing)->accessibleName(), QStringLiteral("Outgoing"));
  QCOMPARE(w.Entries()->FieldEdit(Field::Section)->accessibleName(), QStringLiteral("Section"));
  QCOMPARE(w.Entries()->FieldEdit(Field::Number)->toolTip(), QStringLiteral("Incoming QSO number"));
  // Cell 0 is CT, and its accessible name reflects the "needed" status that every section has at
  // the start.
  QCOMPARE(w.SectionMap()->Cell(0)->accessibleName(), QStringLiteral("CT needed"));
  // Area 10 is the VE box and area 1 the W2 box; each tooltip names its call areas.
  QCOMPARE(w.SectionMap()->Area(10)->toolTip(), QStringLiteral("Sections in the VE call areas"));
  QCOMPARE(w.SectionMap()->Area(1)->toolTip(), QStringLiteral("Sections in the W2 call area"));
}

void MainWindowTest::buttonsDriveTheGameAndWindowsShowItsLines() {
  WindowFixture f;
  TestWindow& w = *f.window;
  // A CQ is sent first so that the commands clicked below act on a contest that is under way.
  Click(w, Command::CallCq);
  QVERIFY(w.WindowView(TextWindow::Outgoing)
              ->toPlainText()
              .contains(QStringLiteral("Tovk de Q1AAA SS")));
  QVERIFY(!w.WindowView(TextWindow::Log)->toPlainText().isEmpty());  // going on the air is logged
  VerifyWindowFollowsGame(w);
  // Each command is clicked in turn, and after every click the whole window must still agree with
  // the game.
  for (Command command : {Command::CallStation, Command::SendMessage, Command::SendQsl,
                          Command::Repeat, Command::TuneBand, Command::SendSection,
                          Command::CheckLog, Command::ClearContact, Command::CallCq}) {
    Click(w, command);
    VerifyWindowFollowsGame(w);
  }
  // Every handler must leave the game's busy count balanced once the clicks have run.
  QCOMPARE(w.game().busy, 0);
}

void MainWindowTest::logButtonFollowsExchangeSentUnderAssist() {
  WindowFixture f;
  TestWindow& w = *f.window;
  Game& g = w.game();
  // The default fixture options are expected to have Assist turned on; the rest of the test
  // depends on it.
  QVERIFY(g.options.Assist);
  Click(w, Command::CallCq);
  // After a CQ no exchange has been sent yet, so under Assist the Log QSO button must be disabled.
  QVERIFY(!g.contact.ExchangeSent);
  QVERIFY(!ButtonOf(w, Command::LogQso)->isEnabled());

  // Without Assist the refresh leaves the button as it was.
  g.options.Assist = false;
  // The button is enabled directly on the game. With Assist off, the refresh caused by
  // ClearContact must leave that state alone.
  g.SetButtonEnabled(Command::LogQso, true);
  Click(w, Command::ClearContact);
  QVERIFY(ButtonOf(w, Command::LogQso)->isEnabled());
}

void MainWindowTest::callButtonCaptionFollowsTheStation() {
  WindowFixture f;
  TestWindow& w = *f.window;
  Game& g = w.game();
  // The contact's state is set directly, and a refresh is run inside Perform so the window picks
  // it up.
  g.contact.StationState = ssHeardSection;
  g.contact.Hissection = "NTX";
  Perform(g, [&] { RefreshDisplay(g); });
  QToolButton* callHim = ButtonOf(w, Command::CallStation);
  // When only the section has been heard, the caption becomes "QRZ" followed by that section.
  QCOMPARE(callHim->text(), QStringLiteral("QRZ NTX"));
  QCOMPARE(callHim->accessibleName(), QStringLiteral("QRZ NTX"));
  // Once a station has called and its call has been received, the caption returns to "Call Stn".
  g.contact.StationState = ssCalledMe;
  g.contact.PartReceived[Part::Call] = true;
  Perform(g, [&] { RefreshDisplay(g); });
  QCOMPARE(callHim->text(), QStringLiteral("Call Stn"));
}

void MainWindowTest::typedLettersBecomeCapitalsAndReachTheGame() {
  WindowFixture f;
  TestWindow& w = *f.window;
  Game& g = w.game();
  QLineEdit* call = w.Entries()->FieldEdit(Field::Call);
  // Lower-case keystrokes must appear as capitals in the edit and also in the game's Hiscall, and
  // they mark the call as received.
  QTest::keyClicks(call, "w1aw");
  QCOMPARE(call->text(), QStringLiteral("W1AW"));
  QCOMPARE(g.contact.Hiscall.str(), std::string("W1AW"));
  QVERIFY(g.contact.PartReceived[Part::Call]);

  // Text the game sets shows without being taken for typing.
  Perform(g, [&] { SetFieldText(g, Field::Section, "NTX"); });
  QCOMPARE(w.Entries()->FieldEdit(Field::Section)->text(), QStringLiteral("NTX"));
  QCOMPARE(g.contact.Hissection.str(), std::string("NTX"));
  // Clearing the contact empties the call edit, and the full consistency check then confirms that
  // nothing else drifted.
  Perform(g, [&] { ClearContact(g); });
  QCOMPARE(call->text(), QString());
  VerifyWindowFollowsGame(w);
}

void MainWindowTest::rightClickClearsIncomingAndOutgoingOnly() {
  WindowFixture f;
  TestWindow& w = *f.window;
  Game& g = w.game();
  // Lines go straight into the game's model; processEvents then carries them to the views.
  g.AppendLine(TextWindow::Incoming, "Q1AAA UR 5 A W1AW 68 CT");
  g.AppendLine(TextWindow::Outgoing, "Tovk de Q1AAA SS");
  QCoreApplication::processEvents();
  ui::TextWindowView* incoming = w.WindowView(TextWindow::Incoming);
  // A left click must leave the text alone; only the right button clears.
  QTest::mouseClick(incoming->viewport(), Qt::LeftButton);
  QCOMPARE(incoming->toPlainText(), QStringLiteral("Q1AAA UR 5 A W1AW 68 CT"));
  // A right click empties both the view and the game's own line list for that window.
  QTest::mouseClick(incoming->viewport(), Qt::RightButton);
  QCOMPARE(incoming->toPlainText(), QString());
  QVERIFY(g.Lines(TextWindow::Incoming).empty());
  QTest::mouseClick(w.WindowView(TextWindow::Outgoing)->viewport(), Qt::RightButton);
  QVERIFY(g.Lines(TextWindow::Outgoing).empty());
  // The log window has no such handler.
  const QString log = w.WindowView(TextWindow::Log)->toPlainText();
  QTest::mouseClick(w.WindowView(TextWindow::Log)->viewport(), Qt::RightButton);
  QCOMPARE(w.WindowView(TextWindow::Log)->toPlainText(), log);
}

void MainWindowTest::bandChoiceAndNotebookPageReachTheGame() {
  WindowFixture f;
  TestWindow& w = *f.window;
  QComboBox* band = w.Entries()->BandBox();
  // setCurrentIndex does not emit activated, which is the user-choice signal, so the test emits it
  // by hand. Index 2 holds band "20".
  band->setCurrentIndex(2);
  emit band->activated(2);
  QCOMPARE(w.game().radio.Band.str(), std::string("20"));
  // Turning to notebook page 1 must set the game's page to the Log.
  w.Notebook()->setCurrentIndex(1);
  QCOMPARE(w.game().notebookPage, NotebookPage::Log);
}

void MainWindowTest::appendedLinesShowInOrderAcrossBatches() {
  WindowFixture f;
  TestWindow& w = *f.window;
  Game& g = w.game();
  ui::TextWindowView* incoming = w.WindowView(TextWindow::Incoming);
  g.AppendLine(TextWindow::Incoming, "");  // an empty first line stays a line
  QCoreApplication::processEvents();
  g.AppendLine(TextWindow::Incoming, "one");
  g.AppendLine(TextWindow::Incoming, "two");
  // AllText already holds every appended line before the flush. The view's plain text catches up
  // only after events run.
  QCOMPARE(incoming->AllText(), QStringLiteral("\none\ntwo"));  // before the flush as well
  QCoreApplication::processEvents();
  QCOMPARE(incoming->toPlainText(), QStringLiteral("\none\ntwo"));
  // There are three blocks: the empty first line counts as one of them.
  QCOMPARE(incoming->blockCount(), 3);
  // A clear followed by an append within the same batch must leave only the new line once the
  // batch is flushed.
  g.ClearWindow(TextWindow::Incoming);
  g.AppendLine(TextWindow::Incoming, "three");
  QCoreApplication::processEvents();
  QCOMPARE(incoming->toPlainText(), QStringLiteral("three"));
}

void MainWindowTest::copiedByEarTheWindowShowsHeardUntilTheContactEndsThenTheLinesInPlace() {
  // The fixture is given settings text that turns on copy by ear.
  WindowFixture f("[Sound]\nCopy by ear=1\n");
  TestWindow& w = *f.window;
  Game& g = w.game();
  ui::TextWindowView* incoming = w.WindowView(TextWindow::Incoming);
  g.ClearWindow(TextWindow::Incoming);
  // While the contact lasts, each of the station's transmissions shows only as "(heard)", not as
  // its words.
  g.Say(ByStationInHand(g).Words("CQ CQ CQ").Word("DE").Call("K1AA"));
  g.AppendLine(TextWindow::Incoming, "*** No response");  // the game's own notice stays shown
  QCoreApplication::processEvents();
  g.Say(ByStationInHand(g).Words("Q1AAA UR 7 A K1AA Check 55 CT"));  // not yet laid out
  // This shows two placeholders with the game's notice between them, in the order the three
  // entries were added.
  QCOMPARE(incoming->AllText(), QStringLiteral("(heard)\n*** No response\n(heard)"));

  // Ending the contact replaces the placeholders with the real lines at once, in AllText and,
  // after the flush, in the view.
  Click(w, Command::ClearContact);
  QCOMPARE(incoming->AllText(), GameLines(g, TextWindow::Incoming));
  QCoreApplication::processEvents();
  QCOMPARE(incoming->toPlainText(), GameLines(g, TextWindow::Incoming));
}

void MainWindowTest::boxesShowTheLinesWrittenBeforeThem() {
  WindowFixture f;
  TestWindow& w = *f.window;
  Game& g = w.game();
  QString shownDuringBox;
  // The duringBox hook runs while a message box is up and records what the incoming window shows
  // at that moment.
  w.duringBox = [&] { shownDuringBox = w.WindowView(TextWindow::Incoming)->toPlainText(); };
  // The line and the box come from the same action. The box must not appear before the pending
  // line has been written into the view.
  Perform(g, [&] {
    g.AppendLine(TextWindow::Incoming, "W1AW B4");
    g.ShowMessage("Callsign not heard");
  });
  QCOMPARE(shownDuringBox, QStringLiteral("W1AW B4"));
}

void MainWindowTest::timerTickDuringAnotherActionsBoxIsSkipped() {
  WindowFixture f;
  TestWindow& w = *f.window;
  Game& g = w.game();
  // The Auto CQ timer is started so that the session's Tick has something to act on.
  g.SetAutoCqTimer(true);
  QVERIFY(w.AutoCqTimer().isActive());
  const std::size_t outgoingBefore = g.Lines(TextWindow::Outgoing).size();
  // A tick fired while another action's box is open must change nothing.
  w.duringBox = [&] { w.session().Tick(); };
  Perform(g, [&] { g.ShowMessage("Callsign not heard"); });
  QCOMPARE(g.Lines(TextWindow::Outgoing).size(), outgoingBefore);

  // Outside any action the tick runs the Auto CQ handler.
  w.duringBox = nullptr;
  // With AutoCQ set and no action running, the tick must send a CQ into the outgoing window.
  g.radio.AutoCQ = true;
  w.session().Tick();
  QVERIFY(g.Lines(TextWindow::Outgoing).size() > outgoingBefore);
  // The busy count must be back to 0 after the tick's own action.
  QCOMPARE(g.busy, 0);
}

}  // namespace tovk::testing

QTEST_MAIN(tovk::testing::MainWindowTest)
