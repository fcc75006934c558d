// The main window as the game's screen: each call shows what the game tells
// it on the matching control. Boxes and dialogs are real and modal; the text
// windows show their gathered lines before any of them opens.
#include "ui/main_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QSignalBlocker>

#include "ui/colours.h"
#include "ui/file_dialogs.h"
#include "ui/sound_output.h"
#include "world/section_map_names.h"

namespace tovk::ui {
namespace {

// Converts the game's standard strings for Qt; fromStdString reads the bytes as UTF-8.
QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

// Each of the three text windows shows its gathered lines; every box and dialog below calls this
// first, so the text behind it is up to date.
void MainWindow::FlushWindows() {
  for (TextWindowView* textWindow : windowViews_) textWindow->Flush();
}

// Goes through the view's own AppendLine, so the line may wait there until a flush or a notebook
// page change shows it.
void MainWindow::AppendLine(TextWindow textWindow, const std::string& line) {
  WindowView(textWindow)->AppendLine(Q(line));
}

// The line is shown even in a silent window; only a window made with playSound has a SoundOutput
// to say it.
void MainWindow::HearTransmission(const Transmission& said, const std::string& shown) {
  WindowView(TextWindow::Incoming)->AppendLine(Q(shown));
  if (sound_) sound_->Hear(said, game());
}

void MainWindow::Transmit(const Transmission& said, const std::string& line) {
  WindowView(TextWindow::Outgoing)->AppendLine(Q(line));
  if (sound_) sound_->Transmit(said, game());
}

// Rewrites lines already in the incoming window, each at its recorded place, rather than appending
// new ones.
void MainWindow::RevealLines(const std::vector<HiddenLine>& lines) {
  for (const HiddenLine& line : lines)
    WindowView(TextWindow::Incoming)->ReplaceLine(line.place, Q(line.text));
}

// Before StartSound has run, only the latest options are kept: each call overwrites soundWaiting_,
// and StartSound applies that one value after the first frame.
void MainWindow::ShowSound(const SoundOptions& sound) {
  if (!sound_) return;
  if (!soundStarted_) {
    soundWaiting_ = sound;  // until the first frame is on the screen
    return;
  }
  sound_->SetSound(sound);
}

void MainWindow::ClearLines(TextWindow textWindow) {
  WindowView(textWindow)->ClearLines();
}

void MainWindow::ShowMessage(const std::string& text) {
  FlushWindows();
  QMessageBox::information(this, QStringLiteral("Tovk"), Q(text));
}

// Yes is the default button; any other outcome, closing the box included, gives false.
bool MainWindow::AskYesNo(const std::string& question) {
  FlushWindows();
  return QMessageBox::question(this, QStringLiteral("Confirm"), Q(question),
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

std::optional<std::string> MainWindow::ChooseFile(const FileRequest& request) {
  FlushWindows();
  return ShowFileDialog(this, request);
}

// Without a runner set, only the flush happens.
void MainWindow::RunSettingsDialog(SettingsPage page) {
  FlushWindows();
  if (settingsDialog_) settingsDialog_(page, this);
}

void MainWindow::SetFieldText(Field field, const std::string& text) {
  entries_->ShowFieldText(field, Q(text));
}

void MainWindow::SetBandBox(const std::string& band) {
  entries_->ShowBand(Q(band));
}

void MainWindow::SetQsoNumber(const std::string& text) {
  entries_->QsoNumberBox()->setText(Q(text));
}

void MainWindow::SetButtonEnabled(Command button, bool enabled) {
  buttons_->ButtonOf(button)->setEnabled(enabled);
}

void MainWindow::SetCallButtonCaption(const std::string& caption) {
  // The accessible name follows the new caption, so a screen reader reads what is shown.
  QToolButton* button = buttons_->ButtonOf(Command::CallStation);
  button->setText(Q(caption));
  button->setAccessibleName(button->text());
}

void MainWindow::SetStatusPanel(StatusPanel panel, const std::string& text) {
  statusBar_->SetPanel(static_cast<int>(panel), Q(text));
}

// QTimer::start on a running timer restarts its 1000 ms interval, so starting it again would put
// off the next Tick.
void MainWindow::SetTimerEnabled(bool enabled) {
  if (enabled) {
    if (!autoCqTimer_.isActive()) autoCqTimer_.start();
    return;
  }
  autoCqTimer_.stop();
}

void MainWindow::ShowNotebookPage(NotebookPage page) {
  // Blocks currentChanged, so a page chosen by the game is not passed back to the session through
  // NotebookPageChosen.
  const QSignalBlocker quiet(notebook_);
  notebook_->setCurrentIndex(static_cast<int>(page));
}

void MainWindow::PaintSectionCell(int section, Colour colour) {
  sectionMap_->PaintCell(section, ToQColor(colour), Q(SectionCellName(game(), section)));
}

void MainWindow::PaintAreaBox(int area, Colour colour) {
  sectionMap_->PaintArea(area, ToQColor(colour), Q(AreaBoxName(game(), area)));
}

void MainWindow::DockSectionPanel(bool right) {
  sectionPanelRight_ = right;
  // The row built in BuildLayout holds the map and the window area. Index 1 puts the map after the
  // area, index 0 before it.
  auto* row = static_cast<QHBoxLayout*>(middle_->layout());
  row->removeWidget(sectionMap_);
  row->insertWidget(right ? 1 : 0, sectionMap_, 0, Qt::AlignTop);
}

void MainWindow::EndProgram() {
  // Leaves the event loop once the handler that asked has returned.
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                            Qt::QueuedConnection);
}

}  // namespace tovk::ui
