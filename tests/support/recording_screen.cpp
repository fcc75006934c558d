// The test screen's recording and scripted answers.
#include "support/recording_screen.h"

namespace tovk::testing {
namespace {
// Gives each text window the short tag that opens its event entries, e.g. a line appended to the
// Log window is recorded as "log|" followed by the line; "?" is returned only for a value outside
// the three cases.
const char* WindowName(TextWindow textWindow) {
  switch (textWindow) {
    case TextWindow::Incoming:
      return "in";
    case TextWindow::Log:
      return "log";
    case TextWindow::Outgoing:
      return "out";
  }
  return "?";
}
}  // namespace

// Lines go only into events, tagged by window, so a test reads the order of lines across all three
// windows in one list.
void RecordingScreen::AppendLine(TextWindow textWindow, const std::string& line) {
  events.push_back(std::string(WindowName(textWindow)) + "|" + line);
}
void RecordingScreen::ClearLines(TextWindow textWindow) {
  events.push_back(std::string("clear|") + WindowName(textWindow));
}
void RecordingScreen::ShowMessage(const std::string& text) {
  events.push_back("msg|" + text);
  messages.push_back(text);
}
// Each question is recorded before it is answered; scripted answers are taken front first, one per
// question, and once the script is used up every further question gets defaultAnswer.
bool RecordingScreen::AskYesNo(const std::string& question) {
  events.push_back("ask|" + question);
  questions.push_back(question);
  if (answers.empty()) return defaultAnswer;
  bool answer = answers.front();
  answers.pop_front();
  return answer;
}
// Answered as AskYesNo is: each request takes the next scripted file, and an empty script gives
// nullopt, which the game gets as Cancel.
std::optional<std::string> RecordingScreen::ChooseFile(const FileRequest& request) {
  events.push_back("file|" + request.title);
  fileRequests.push_back(request);
  if (files.empty()) return std::nullopt;
  auto answer = files.front();
  files.pop_front();
  return answer;
}
// The page is recorded by its enum number; settingsDialog, if a test set one, then acts on the
// game as the user in that dialog would.
void RecordingScreen::RunSettingsDialog(SettingsPage page) {
  events.push_back("settings|" + std::to_string(static_cast<int>(page)));
  settingsPages.push_back(page);
  if (settingsDialog) settingsDialog(page);
}
void RecordingScreen::SetFieldText(Field field, const std::string& text) {
  events.push_back("field|" + std::to_string(static_cast<int>(field)) + "|" + text);
}
void RecordingScreen::SetBandBox(const std::string& band) {
  events.push_back("band|" + band);
}
void RecordingScreen::SetQsoNumber(const std::string& text) {
  events.push_back("qso#|" + text);
}
// Buttons, captions, status panels, notebook pages and paints are accepted and dropped, so no
// event ever shows them.
void RecordingScreen::SetButtonEnabled(Command button, bool enabled) {
  (void)button;
  (void)enabled;
}
void RecordingScreen::SetCallButtonCaption(const std::string& caption) {
  (void)caption;
}
void RecordingScreen::SetStatusPanel(StatusPanel panel, const std::string& text) {
  (void)panel;
  (void)text;
}
void RecordingScreen::SetTimerEnabled(bool enabled) {
  timerEnabled = enabled;
}
void RecordingScreen::ShowNotebookPage(NotebookPage page) {
  (void)page;
}
void RecordingScreen::PaintSectionCell(int section, Colour colour) {
  (void)section;
  (void)colour;
}
void RecordingScreen::PaintAreaBox(int area, Colour colour) {
  (void)area;
  (void)colour;
}
void RecordingScreen::DockSectionPanel(bool right) {
  sectionPanelRight = right;
}
void RecordingScreen::EndProgram() {
  events.push_back("end");
  ended = true;
}
// The practice history is not kept; only the summary and its log check are stored, at the same
// index.
void RecordingScreen::ShowResults(const ResultsSummary& summary, const LogCheck& check,
                                  const std::vector<PracticeRun>&) {
  events.push_back("results");
  results.push_back(summary);
  logChecks.push_back(check);
}
// Each revealed line gets its own "rev|" event, in the order given, and the lines themselves are
// kept whole in revealed.
void RecordingScreen::RevealLines(const std::vector<HiddenLine>& lines) {
  for (const HiddenLine& line : lines) events.push_back("rev|" + line.text);
  revealed.insert(revealed.end(), lines.begin(), lines.end());
}

// Swapping with an empty vector hands over the messages and leaves messages empty, so the next
// call returns only messages shown after this one; events still holds them all.
std::vector<std::string> RecordingScreen::TakeMessages() {
  std::vector<std::string> taken;
  taken.swap(messages);
  return taken;
}

}  // namespace tovk::testing
