// The settings dialog: what OK applies, what takes effect at once and stays
// after Cancel, opening with the game's values, colours, fonts, the
// saved-game file, and the timeout taken through the dialog.
#include "settings_dialog_test.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "engine/actions.h"
#include "test_window.h"
#include "ui/band_page.h"
#include "ui/colours.h"
#include "ui/file_dialogs.h"
#include "ui/settings_dialog.h"
#include "ui/sound_page.h"
#include "world/section_map.h"
#include "world/sections.h"

namespace tovk::testing {
namespace {

using ui::ColourLabel;
using ui::SettingsDialog;

// The dialog as "Settings" or the Timeout button makes it, shown but not
// modal, so that the test can drive it.
std::unique_ptr<SettingsDialog> Open(TestWindow& w, SettingsPage page) {
  // The dialog is built over the window's session with the window as parent, which is what the
  // centring checks below measure against.
  auto dialog = std::make_unique<SettingsDialog>(w.session(), &w);
  dialog->ShowPage(page);
  // show() rather than exec() returns at once, so the test keeps control and can click the
  // dialog's controls itself.
  dialog->show();
  return dialog;
}

// Drives the settings dialog once the window has opened it modally; the
// dialog is closed afterwards in any case, so a failed check cannot hang.
void WhenDialogOpens(std::function<void(SettingsDialog&)> drive) {
  // A zero-length single shot fires only once an event loop runs, which is the modal loop the
  // window starts when it opens the dialog, so this must be called before the click or menu entry
  // that opens it.
  QTimer::singleShot(0, [drive] {
    // qobject_cast yields null when the active modal widget is anything other than the settings
    // dialog, and the check below then fails the test.
    auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
    QVERIFY2(dialog, "the settings dialog is not open");
    drive(*dialog);
    // A driver that failed partway returns early with the dialog still shown; rejecting it ends
    // the modal loop so the window's call returns and the test can finish.
    if (dialog->isVisible()) dialog->reject();
  });
}

// Only the bar's own top-level actions are searched, not their submenus, and the text must match
// exactly; nullptr is returned when none does.
QAction* MenuEntry(QMenuBar* bar, const QString& caption) {
  for (QAction* action : bar->actions()) {
    if (action->text() == caption) return action;
  }
  return nullptr;
}

// Saves a picture of the dialog when TOVK_SCREENSHOTS names a folder.
void Picture(QWidget& widget, const QString& name) {
  const QString folder = qEnvironmentVariable("TOVK_SCREENSHOTS");
  // With the variable unset or empty no picture is taken, so normal runs write nothing.
  if (folder.isEmpty()) return;
  widget.grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

}  // namespace

void SettingsDialogTest::okAppliesCallsignCheckAndTimeout() {
  WindowFixture f;
  Game& g = f.window->game();
  auto d = Open(*f.window, SettingsPage::MyStation);
  d->CallsignEdit()->clear();
  // Typed in lower case so that the edit's upper-casing can be checked on the very next line.
  QTest::keyClicks(d->CallsignEdit(), "k1abc");
  QCOMPARE(d->CallsignEdit()->text(), QStringLiteral("K1ABC"));  // typed letters become capitals
  d->CheckEdit()->setText(QStringLiteral("77"));
  d->HoursBox()->setValue(1);
  d->MinutesBox()->setValue(20);
  // OK both closes the dialog as Accepted and writes the pending callsign, check and timeout into
  // the game.
  d->OkButton()->click();
  QCOMPARE(d->result(), int(QDialog::Accepted));
  QVERIFY(!d->isVisible());
  // No 3 in the callsign: operated portable in the third call area.
  QCOMPARE(g.own.Mycall.str(), std::string("K1ABC/3"));
  QCOMPARE(g.own.CQText.str(), std::string("Tovk de K1ABC/3 SS"));
  QCOMPARE(g.own.Mycheck.str(), std::string("77"));
  QCOMPARE(g.options.TimeoutHours, 1);
  QCOMPARE(g.options.TimeoutMinutes, 20);

  // Unchanged callsign: only the check and the timeout (at its 2 h 30 min).
  g.own.CQText = "kept";
  auto again = Open(*f.window, SettingsPage::MyStation);
  // The reopened dialog shows the stored call with its /3, so pressing OK with it untouched counts
  // as no change.
  QCOMPARE(again->CallsignEdit()->text(), QStringLiteral("K1ABC/3"));
  again->CheckEdit()->setText(QStringLiteral("123"));
  again->OkButton()->click();
  QCOMPARE(g.own.Mycall.str(), std::string("K1ABC/3"));
  QCOMPARE(g.own.CQText.str(), std::string("kept"));
  QCOMPARE(g.own.Mycheck.str(), std::string("12"));  // cut to two characters
  // Neither spin box was touched, yet OK stores what they show, so the 1 h 20 min applied earlier
  // is replaced.
  QCOMPARE(g.options.TimeoutHours, 2);
  QCOMPARE(g.options.TimeoutMinutes, 30);
}

void SettingsDialogTest::okRenamesThePoolStationThatCarriesTheNewCallsign() {
  WindowFixture f;
  Game& g = f.window->game();
  // Index 7 is used below, so the pool must hold more than eight stations.
  QVERIFY(g.pool.StationMax > 10);
  // A pool station given the very callsign the player is about to take, with a section that OK has
  // to change.
  g.pool.stations[7].call = "W3XYZ";
  g.pool.stations[7].section = 40;
  auto d = Open(*f.window, SettingsPage::MyStation);
  d->CallsignEdit()->setText(QStringLiteral("W3XYZ"));
  d->OkButton()->click();
  // After OK the pool station carries a different call and section, so it no longer shares the
  // player's callsign.
  QCOMPARE(g.pool.stations[7].call.str(), std::string("W3/Q3CCC"));
  QCOMPARE(g.pool.stations[7].section, 14);
  QCOMPARE(g.own.Mycall.str(), std::string("W3XYZ"));  // a 3 before the end: as typed
}

void SettingsDialogTest::cancelAndCloseBoxKeepOnlyWhatTookEffectAtOnce() {
  WindowFixture f;
  TestWindow& w = *f.window;
  Game& g = w.game();
  const std::string call = g.own.Mycall.str();
  const std::string check = g.own.Mycheck.str();

  // Opened on the time-out page, the only page where Cancel is shown.
  auto d = Open(w, SettingsPage::TimeOut);
  // The minutes, callsign and check below only take effect on OK, so Cancel must drop them.
  d->MinutesBox()->setValue(45);
  d->CallsignEdit()->setText(QStringLiteral("N0NE"));
  d->CheckEdit()->setText(QStringLiteral("99"));
  // The side, auto-clear and power controls take effect when clicked, so these three must stay
  // after Cancel.
  d->SideItem(1)->click();  // "Right"
  d->AutoClearBox()->click();
  d->PowerItem(1)->click();  // "1000"
  d->CancelButton()->click();
  QCOMPARE(d->result(), int(QDialog::Rejected));
  QCOMPARE(g.own.Mycall.str(), call);
  QCOMPARE(g.own.Mycheck.str(), check);
  // The fixture's game starts with no timeout, and the 45 minutes never reach it.
  QCOMPARE(g.options.TimeoutHours, 0);
  QCOMPARE(g.options.TimeoutMinutes, 0);
  QCOMPARE(g.options.SectionPosition.str(), std::string("R"));
  QVERIFY(w.SectionPanelOnRight());
  // QTRY_VERIFY waits for the layout to settle before the section map is found right of the text
  // window area.
  QTRY_VERIFY(w.SectionMap()->x() > w.WindowArea()->x());
  QVERIFY(!g.options.AutoClear);
  // Power item 1 is stored as precedence "B" with a power factor of 10; item 0 is "A" with 40, as
  // the opening test shows.
  QCOMPARE(g.own.Myprec.str(), std::string("B"));
  QCOMPARE(g.own.PowerFactor, 10);

  // The close box: the same as Cancel, on any page.
  auto closed = Open(w, SettingsPage::MyStation);
  closed->CallsignEdit()->setText(QStringLiteral("N0NE"));
  // Item 0 moves the panel to the left at once, and the close box keeps that.
  closed->SideItem(0)->click();
  // close() ends the dialog the same way Cancel does, with Rejected as its result.
  closed->close();
  QCOMPARE(closed->result(), int(QDialog::Rejected));
  QCOMPARE(g.own.Mycall.str(), call);
  QCOMPARE(g.options.TimeoutMinutes, 0);
  QVERIFY(!w.SectionPanelOnRight());
  QTRY_VERIFY(w.SectionMap()->x() < w.WindowArea()->x());
}

void SettingsDialogTest::cancelIsOfferedOnlyOnTheTimeOutPage() {
  WindowFixture f;
  auto d = Open(*f.window, SettingsPage::MyStation);
  // Opening on My Station selects tab 1; tab 0 is the time-out page, as the tab text checked below
  // confirms.
  QCOMPARE(d->Notebook()->currentIndex(), 1);
  QVERIFY(!d->CancelButton()->isVisible());
  QVERIFY(d->OkButton()->isVisible());
  d->Notebook()->setCurrentIndex(0);
  QVERIFY(d->CancelButton()->isVisible());
  // Cancel stays hidden on the other pages too, while OK shows on every page.
  d->Notebook()->setCurrentIndex(3);
  QVERIFY(!d->CancelButton()->isVisible());

  auto timeOut = Open(*f.window, SettingsPage::TimeOut);
  QCOMPARE(timeOut->Notebook()->tabText(timeOut->Notebook()->currentIndex()),
           QStringLiteral("Time out"));
  QVERIFY(timeOut->CancelButton()->isVisible());
}

void SettingsDialogTest::openingLoadsTheGameAndRederivesPowerAndSide() {
  WindowFixture f;
  TestWindow& w = *f.window;
  Game& g = w.game();
  g.own.Mycall = "K3LR";
  g.own.Mycheck = "64";
  // The full path is stored, but the edit shows only the file name.
  g.options.SavedGameFile = (f.Folder() / "games" / "weekend.sav").string();
  g.own.Myprec = "Q";  // an odd value from a hand-edited settings file
  g.own.PowerFactor = 40;
  g.options.SectionPosition = "R";
  g.options.TimeoutHours = 0;
  g.options.TimeoutMinutes = 50;
  w.move(100, 80);

  auto d = Open(w, SettingsPage::MyStation);
  QCOMPARE(d->CallsignEdit()->text(), QStringLiteral("K3LR"));
  QCOMPARE(d->CheckEdit()->text(), QStringLiteral("64"));
  QCOMPARE(d->SavedGameEdit()->text(), QStringLiteral("weekend.sav"));
  // The spin boxes open at their own values, not the last timeout.
  QCOMPARE(d->HoursBox()->value(), 2);
  QCOMPARE(d->MinutesBox()->value(), 30);
  // An unknown precedence opens with item 1 checked, and opening alone rewrites the game to "B"
  // with factor 10 before anything is clicked.
  QVERIFY(d->PowerItem(1)->isChecked());
  QCOMPARE(g.own.Myprec.str(), std::string("B"));
  QCOMPARE(g.own.PowerFactor, 10);
  // The stored "R" checks item 1 and places the panel on the right as the dialog opens.
  QVERIFY(d->SideItem(1)->isChecked());
  QVERIFY(w.SectionPanelOnRight());
  // Centred over the main window, fixed in size.
  QCOMPARE(d->x(), w.x() + w.width() / 2 - d->width() / 2);
  QCOMPARE(d->y(), w.y() + w.height() / 2 - d->height() / 2);
  // Equal minimum and maximum sizes mean the user cannot resize the dialog.
  QCOMPARE(d->minimumSize(), d->maximumSize());
  // Rejected now so that the next opening starts from the game's values again.
  d->reject();

  g.own.Myprec = "A";
  auto low = Open(w, SettingsPage::MyStation);
  QVERIFY(low->PowerItem(0)->isChecked());
  // Opening with "A" sets the factor back to 40 from the 10 written above, without any click.
  QCOMPARE(g.own.PowerFactor, 40);
  low->PowerItem(1)->click();
  // Each power click writes precedence and factor at once, and the pair follows whichever item was
  // clicked last.
  QCOMPARE(g.own.PowerFactor, 10);
  low->PowerItem(0)->click();
  QCOMPARE(g.own.Myprec.str(), std::string("A"));
  QCOMPARE(g.own.PowerFactor, 40);
}

void SettingsDialogTest::optionBoxesChangeTheGameAtOnce() {
  WindowFixture f;
  TestWindow& w = *f.window;
  Game& g = w.game();
  QToolButton* logButton = w.Buttons()->ButtonOf(Command::LogQso);
  g.options.AutoClear = false;
  g.options.AutoDetect = true;
  g.options.SilentMode = true;
  g.options.AutoSave = true;
  g.options.Debug = false;
  g.options.Assist = false;
  // The exchange is not sent and the Log button is disabled first, so the effects of opening the
  // dialog and of Assist can be seen.
  g.contact.ExchangeSent = false;
  logButton->setEnabled(false);

  auto d = Open(w, SettingsPage::Misc);
  QVERIFY(!d->AutoClearBox()->isChecked());
  QVERIFY(d->AutoDetectBox()->isChecked());
  QVERIFY(d->SilentModeBox()->isChecked());
  QVERIFY(d->AutoSaveBox()->isChecked());
  QVERIFY(!d->AssistBox()->isChecked());
  // The Debug box is hidden, yet setChecked below still reaches the game through it.
  QVERIFY(d->DebugBox()->isHidden());
  // Opening with Log Assist off frees the Log button.
  QVERIFY(logButton->isEnabled());

  d->AssistBox()->click();
  QVERIFY(g.options.Assist);
  // With Assist on and no exchange sent, the Log button is disabled again.
  QVERIFY(!logButton->isEnabled());  // the exchange has not been sent
  d->SilentModeBox()->click();
  QVERIFY(!g.options.SilentMode);
  d->AutoSaveBox()->click();
  QVERIFY(!g.options.AutoSave);
  d->AutoDetectBox()->click();
  QVERIFY(!g.options.AutoDetect);
  d->AutoClearBox()->click();
  QVERIFY(g.options.AutoClear);
  d->DebugBox()->setChecked(true);
  QVERIFY(g.options.Debug);
  // Closing rejects the dialog, yet every box already wrote the game, so all the changes remain.
  d->close();
  QVERIFY(g.options.Assist && !g.options.SilentMode && !g.options.AutoSave &&
          !g.options.AutoDetect && g.options.AutoClear);
}

void SettingsDialogTest::colourLabelsRecolourTheirPartsAndRepaintTheMap() {
  WindowFixture f;
  TestWindow& w = *f.window;
  Game& g = w.game();
  std::vector<QColor> starts;
  std::optional<QColor> answer = QColor(10, 20, 30);
  auto d = Open(w, SettingsPage::Colours);
  // The stub stands in for the colour dialog: it records the colour it was started from and
  // returns the current answer, where nullopt means the user cancelled.
  d->SetColourChooser([&](const QColor& start, QWidget*) {
    starts.push_back(start);
    return answer;
  });
  QCOMPARE(d->LabelColour(ColourLabel::Heard), QColor(255, 255, 0));
  Picture(*d, QStringLiteral("settings-colours"));

  // Section index 0 is used both as the cell marked heard and as call area 0 of the map.
  constexpr int kCt = 0;
  g.map.SectionStatus[kCt] = SectionState::Heard;
  Perform(g, [&] { UpdateSectionDisplay(g, kCt); });
  // A heard section highlights its call area in the sections colour before any label is clicked.
  QCOMPARE(w.SectionMap()->Area(0)->Background(), ui::ToQColor(g.options.SectionsColour));

  d->Label(ColourLabel::Heard)->click();
  QCOMPARE(g.options.HeardColour, Colour::Rgb(10, 20, 30));
  // The heard cell is repainted at once in the colour just chosen.
  QCOMPARE(w.SectionMap()->Cell(kCt)->Background(), QColor(10, 20, 30));
  QCOMPARE(d->LabelColour(ColourLabel::Heard), QColor(10, 20, 30));
  // The whole map is repainted, so the area highlight is gone.
  QCOMPARE(w.SectionMap()->Area(0)->Background(), ui::ToQColor(kButtonFace));

  // Any label repaints the map; the dialog starts from its last answer.
  answer = QColor(200, 0, 0);
  // The area highlight is put back first, so the repaint that the next label causes can be seen.
  Perform(g, [&] { UpdateSectionDisplay(g, kCt); });
  d->Label(ColourLabel::Incoming)->click();
  QCOMPARE(w.WindowView(TextWindow::Incoming)->palette().color(QPalette::Base), QColor(200, 0, 0));
  QCOMPARE(g.options.Look.incomingColour, Colour::Rgb(200, 0, 0));
  QCOMPARE(w.SectionMap()->Area(0)->Background(), ui::ToQColor(kButtonFace));
  // Two chooser calls so far: the first started from black, the second from the answer the first
  // one gave.
  QCOMPARE(starts.size(), size_t(2));
  QCOMPARE(starts[0], QColor(Qt::black));
  QCOMPARE(starts[1], QColor(10, 20, 30));

  // The radio group colour also paints the "Band" box, the data group the
  // "QSO #" box.
  answer = QColor(1, 2, 3);
  d->Label(ColourLabel::Radio)->click();
  QCOMPARE(g.options.Look.radioColour, Colour::Rgb(1, 2, 3));
  // Choosing the radio colour also writes the band colour.
  QCOMPARE(g.options.Look.bandColour, Colour::Rgb(1, 2, 3));
  answer = QColor(4, 5, 6);
  d->Label(ColourLabel::Data)->click();
  QCOMPARE(g.options.Look.dataColour, Colour::Rgb(4, 5, 6));
  // Choosing the data colour also writes the QSO number colour.
  QCOMPARE(g.options.Look.qsoNumberColour, Colour::Rgb(4, 5, 6));
  answer = QColor(7, 8, 9);
  d->Label(ColourLabel::Sections)->click();
  QCOMPARE(g.options.SectionsColour, Colour::Rgb(7, 8, 9));

  // A cancelled colour dialog changes nothing.
  answer = std::nullopt;
  d->Label(ColourLabel::Worked)->click();
  // The worked colour keeps its default green, and the chooser still started from the last colour
  // actually chosen, 7, 8, 9.
  QCOMPARE(g.options.WorkedColour, Colour::Rgb(0, 255, 0));
  QCOMPARE(starts.back(), QColor(7, 8, 9));

  // Three columns: text windows, button groups and call areas, section cells.
  const int left = d->Label(ColourLabel::Outgoing)->x();
  const int middle = d->Label(ColourLabel::Radio)->x();
  const int right = d->Label(ColourLabel::Needed)->x();
  QVERIFY(left < middle && middle < right);
  // Sections sits in the same middle column as the button-group labels.
  QCOMPARE(d->Label(ColourLabel::Sections)->x(), middle);
  QVERIFY(d->Label(ColourLabel::Outgoing)->y() < d->Label(ColourLabel::Incoming)->y());
  QVERIFY(d->Label(ColourLabel::Misc)->y() < d->Label(ColourLabel::Sections)->y());
}

void SettingsDialogTest::fontsMenuGivesATextWindowTheChosenFont() {
  WindowFixture f;
  TestWindow& w = *f.window;
  Game& g = w.game();
  // Kept so it can be shown that choosing a font leaves the text colour alone.
  const Colour textColour = g.options.Look.outgoingFont.colour;
  std::optional<QFont> answer = QFont(QStringLiteral("Liberation Mono"), 15);
  QFont offered;
  auto d = Open(w, SettingsPage::MyStation);
  // The stub records the font it is preset with and returns the current answer, where nullopt
  // means the font dialog was cancelled.
  d->SetFontChooser([&](const QFont& start, QWidget*) {
    offered = start;
    return answer;
  });
  const QFont before = w.WindowView(TextWindow::Outgoing)->font();
  d->FontsEntry(ui::FontEntry::Outgoing)->trigger();
  QCOMPARE(offered, before);  // preset with the window's font
  QCOMPARE(w.WindowView(TextWindow::Outgoing)->font().family(), QStringLiteral("Liberation Mono"));
  QCOMPARE(g.options.Look.outgoingFont.name, std::string("Liberation Mono"));
  // 15 points × 96 / 72 = 20 pixels, stored negated as a pixel height.
  QCOMPARE(g.options.Look.outgoingFont.height, -20);  // 15 point at 96 dots per inch
  QCOMPARE(g.options.Look.outgoingFont.colour, textColour);
  // Only the window that was chosen changes; the incoming font keeps the FontLook default.
  QCOMPARE(g.options.Look.incomingFont.name, FontLook{}.name);

  answer = std::nullopt;
  d->FontsEntry(ui::FontEntry::Log)->trigger();
  // The cancelled choice leaves the log font at its default name.
  QCOMPARE(g.options.Look.logFont.name, std::string("Courier New"));
}

void SettingsDialogTest::saveGameFieldChoosesTheFile() {
  WindowFixture f;
  TestWindow& w = *f.window;
  Game& g = w.game();
  const std::string chosen = (f.Folder() / "other" / "night.sav").string();
  // The file requests below are answered from this list, so the first one returns the chosen path.
  w.chosenFiles = {chosen};
  auto d = Open(w, SettingsPage::Misc);
  // A mouse click on the read-only edit opens the file dialog rather than placing a cursor.
  QTest::mouseClick(d->SavedGameEdit(), Qt::LeftButton);
  QCOMPARE(w.fileRequests.size(), size_t(1));
  QCOMPARE(w.fileRequests[0].title, std::string("Select Save Game File ?"));
  QCOMPARE(ui::ToQtFilter(w.fileRequests[0].types),
           QStringLiteral("Saved files (*.sav);;All files (*)"));
  // The request is for an open dialog, not a save dialog.
  QVERIFY(!w.fileRequests[0].save);
  QCOMPARE(g.options.SavedGameFile, chosen);
  QCOMPARE(d->SavedGameEdit()->text(), QStringLiteral("night.sav"));
  // Typed text is not taken as a file name.
  QVERIFY(d->SavedGameEdit()->isReadOnly());
  // A cancelled file dialog keeps the name; the choice stands after Cancel.
  QTest::keyClick(d->SavedGameEdit(), Qt::Key_Space);
  QCOMPARE(w.fileRequests.size(), size_t(2));
  d->close();
  // The file chosen first is still set after the dialog is closed.
  QCOMPARE(g.options.SavedGameFile, chosen);
}

void SettingsDialogTest::soundPageChangesTheSoundAtOnceAndCopyByEarTurnsAutoDetectOff() {
  // Settings text for the fixture, giving the Sound page non-default starting values.
  WindowFixture f("[Sound]\nVolume=40\nFilter=off\nMonitor=1\n");
  TestWindow& w = *f.window;
  Game& g = w.game();
  auto d = Open(w, SettingsPage::Sound);
  ui::SoundPage& page = *d->Sound();
  QCOMPARE(d->Notebook()->currentWidget(), &page);
  QCOMPARE(page.VolumeSlider()->value(), 40);
  QCOMPARE(page.FilterBox()->currentText(), QStringLiteral("Off"));
  QVERIFY(page.MonitorBox()->isChecked());
  QCOMPARE(g.options.Sound,
           (SoundOptions{true, 40, 30, "off", 100, false, true}));  // opening changes nothing

  page.SoundOnBox()->click();
  page.VolumeSlider()->setValue(65);
  page.NoiseSlider()->setValue(5);
  page.FilterBox()->setCurrentIndex(0);
  // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the signal
  // is raised by hand.
  emit page.FilterBox()->activated(0);
  page.SpeechRateBox()->setValue(150);
  page.MonitorBox()->click();
  // Every control wrote the game at once: sound off, volume 65, noise 5, filter index 0 stored as
  // "2.4", speech rate 150, monitor off.
  QCOMPARE(g.options.Sound, (SoundOptions{false, 65, 5, "2.4", 150, false, false}));

  QVERIFY(g.options.AutoDetect);
  QVERIFY(d->AutoDetectBox()->isEnabled());
  // Copy by ear turns auto-detect off and also unchecks and disables its box on the Misc page.
  page.CopyByEarBox()->click();
  QVERIFY(g.options.Sound.copyByEar);
  QVERIFY(!g.options.AutoDetect);
  QVERIFY(!d->AutoDetectBox()->isChecked());
  QVERIFY(!d->AutoDetectBox()->isEnabled());
  d->OkButton()->click();
  // OK after these changes asks no question.
  QVERIFY(w.questions.empty());

  // The menu entry and its key turn the sound on and off.
  w.RunCommand(Command::SoundOnOff);
  QVERIFY(g.options.Sound.on);
  QTest::keyClick(&w, Qt::Key_F12);
  QVERIFY(!g.options.Sound.on);
}

void SettingsDialogTest::bandPageSetsTheDifficultyAndTheSoundPageFollows() {
  WindowFixture f;
  TestWindow& w = *f.window;
  Game& g = w.game();
  auto d = Open(w, SettingsPage::Band);
  ui::BandPage& page = *d->Band();
  QCOMPARE(d->Notebook()->currentWidget(), &page);
  QCOMPARE(page.DifficultyBox()->currentText(), QStringLiteral("Standard"));
  QCOMPARE(page.CallersBox()->value(), 1);

  page.DifficultyBox()->setCurrentIndex(3);
  // Emitted by hand for the same reason as on the Sound page.
  emit page.DifficultyBox()->activated(3);
  QCOMPARE(g.options.Activity.difficulty, Difficulty::Expert);
  // Expert sets four callers here and a noise of 45 on the Sound page in the same step.
  QCOMPARE(page.CallersBox()->value(), 4);
  QCOMPARE(d->Sound()->NoiseSlider()->value(), 45);
  // A value of the level changed by hand, here or on the Sound page: Custom.
  d->Sound()->SpeechRateBox()->setValue(110);
  QCOMPARE(page.DifficultyBox()->currentText(), QStringLiteral("Custom"));
  // Callers and one-part requests are written to the game as soon as they change.
  page.CallersBox()->setValue(2);
  page.AskOnePartBox()->click();
  QCOMPARE(g.options.Activity.callers, 2);
  QVERIFY(g.options.Activity.askOnePart);
  d->OkButton()->click();
}

void SettingsDialogTest::settingsMenuOpensMyStationAndEveryControlIsNamed() {
  WindowFixture f;
  TestWindow& w = *f.window;
  int page = -1;
  QStringList unnamed;
  QSize size;
  // Registered before the menu entry is triggered, because the trigger blocks in the dialog's
  // modal loop until the driver closes it.
  WhenDialogOpens([&](SettingsDialog& d) {
    page = d.Notebook()->currentIndex();
    size = d.size();
    for (QWidget* control : d.findChildren<QWidget*>()) {
      // Only widgets that can take focus count as controls the user reaches.
      const bool interactive = control->focusPolicy() != Qt::NoFocus;
      // Tab bars, stacked pages and the editors inside spin boxes are skipped; a spin box carries
      // the name for its own editor.
      if (interactive && control->accessibleName().isEmpty() && !control->inherits("QTabBar") &&
          !control->inherits("QStackedWidget") && control->parent() &&
          !control->parentWidget()->inherits("QAbstractSpinBox")) {
        // Each unnamed control is listed by object name and class, so a failure shows which ones
        // they are.
        unnamed << control->objectName() + u':' + control->metaObject()->className();
      }
    }
    for (int p = 0; p < d.Notebook()->count(); ++p) {
      d.Notebook()->setCurrentIndex(p);
      Picture(d, QStringLiteral("settings-page%1").arg(p));
    }
    // Closing here ends the modal loop, so the trigger below returns.
    d.close();
  });
  MenuEntry(w.menuBar(), QStringLiteral("Settings"))->trigger();
  // The menu opens the dialog on tab 1, My Station.
  QCOMPARE(page, 1);
  QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));
  QVERIFY(size.width() >= ui::kSettingsWidth && size.height() >= ui::kSettingsHeight);
  // The dialog is gone once closed.
  QVERIFY(w.findChildren<SettingsDialog*>().isEmpty());
}

void SettingsDialogTest::timeoutButtonTakesItsLengthFromTheDialog() {
  WindowFixture f;
  TestWindow& w = *f.window;
  Game& g = w.game();
  QToolButton* timeout = w.Buttons()->ButtonOf(Command::Timeout);
  const int day = g.clock.Day;
  const int hour = g.clock.Hour;
  const int minute = g.clock.Minute;
  // Builds a driver that checks the Timeout button opened the time-out page with Cancel shown,
  // sets the length and presses OK.
  const auto setLength = [](int hours, int minutes) {
    return [hours, minutes](SettingsDialog& d) {
      QCOMPARE(d.Notebook()->currentIndex(), 0);
      QVERIFY(d.CancelButton()->isVisible());
      d.HoursBox()->setValue(hours);
      d.MinutesBox()->setValue(minutes);
      d.OkButton()->click();
    };
  };

  // Below 15 minutes: refused, the clock stays.
  w.answers = {true};
  WhenDialogOpens(setLength(0, 14));
  timeout->click();
  QCOMPARE(w.questions.back(), std::string("Are you sure?"));
  QCOMPARE(w.messages.back(),
           std::string("Sorry, rules state that a minimum timeout is 15 minutes"));
  QCOMPARE(g.clock.Hour, hour);
  QCOMPARE(g.clock.Minute, minute);

  // One hour: taken, and the hours are used up.
  g.clock.Operating = true;
  w.answers = {true};
  WhenDialogOpens(setLength(1, 0));
  timeout->click();
  QCOMPARE(g.clock.Day, day);
  // The clock moves forward by the one-hour length and the minute is unchanged.
  QCOMPARE(g.clock.Hour, hour + 1);
  QCOMPARE(g.clock.Minute, minute);
  QVERIFY(!g.clock.Operating);
  // The hours are used up: the stored timeout drops back to 0.
  QCOMPARE(g.options.TimeoutHours, 0);

  // Cancelled dialog: the last confirmed length, now 0 h 0 min, is refused.
  const std::size_t messages = w.messages.size();
  w.answers = {true};
  // Cancel leaves the last stored length, 0 h 0 min, and that is refused with one more message.
  WhenDialogOpens([](SettingsDialog& d) { d.CancelButton()->click(); });
  timeout->click();
  QCOMPARE(w.messages.size(), messages + 1);
  QCOMPARE(g.clock.Hour, hour + 1);

  // No at "Are you sure?": no dialog at all.
  w.answers = {false};
  // The answer No ends the command before any dialog is built, so no message is added.
  timeout->click();
  QVERIFY(w.findChildren<SettingsDialog*>().isEmpty());
  QCOMPARE(w.messages.size(), messages + 1);
}

}  // namespace tovk::testing

QTEST_MAIN(tovk::testing::SettingsDialogTest)
