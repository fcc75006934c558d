// The game object's helpers that keep its copy of the window and the screen in step.
#include "world/game.h"

namespace tovk {

Game::Game(Screen& screen_, RandomSource& random_) : screen(screen_), random(random_) {
  buttonEnabled.fill(true);  // the operating controls start enabled as laid out
  for (Colour& cell : sectionCellColour) cell = options.NeededColour;
  for (Colour& box : areaBoxColour) box = kButtonFace;
}

void Game::AppendLine(TextWindow id, std::string line) {
  if (id == TextWindow::Log) {
    AddToLogbook(LogbookEntry::AsText(std::move(line)));
    return;
  }
  screen.AppendLine(id, line);
  Lines(id).push_back(std::move(line));
}

void Game::Say(const Transmission& said) {
  const TextWindow id =
      said.sender.kind == SenderKind::Player ? TextWindow::Outgoing : TextWindow::Incoming;
  std::string line = TextOf(said);
  screen.Say(id, said, line);
  Lines(id).push_back(std::move(line));
}

void Game::ClearWindow(TextWindow id) {
  if (id == TextWindow::Log) log.book.clear();
  Lines(id).clear();
  screen.ClearLines(id);
}

void Game::AddToLogbook(LogbookEntry entry) {
  std::string line = LogbookEntryText(entry);
  AddToLogbook(std::move(entry), std::move(line));
}

void Game::AddToLogbook(LogbookEntry entry, std::string line) {
  log.book.push_back(std::move(entry));
  screen.AppendLine(TextWindow::Log, line);
  Lines(TextWindow::Log).push_back(std::move(line));
}

void Game::AddToLogbook(std::string line,
                        void (*read)(std::string_view line, LogbookEntry& entry)) {
  read(line, log.book.emplace_back());
  screen.AppendLine(TextWindow::Log, line);
  Lines(TextWindow::Log).push_back(std::move(line));
}

void Game::ClearLogbook() {
  ClearWindow(TextWindow::Log);
}

void Game::SetAutoCqTimer(bool enabled) {
  autoCqTimer = enabled;
  screen.SetTimerEnabled(enabled);
}

void Game::SetButtonEnabled(Command button, bool enabled) {
  if (!IsButton(button)) return;
  buttonEnabled[static_cast<int>(button)] = enabled;
  screen.SetButtonEnabled(button, enabled);
}

void Game::SetBandBox(const std::string& band) {
  bandBox = band;
  screen.SetBandBox(band);
}

void Game::SetQsoNumber(const std::string& text) {
  qsoNumberText = text;
  screen.SetQsoNumber(text);
}

namespace {

// Compared by hand: a status panel's text is a few characters, shorter than
// a call to the library's compare is worth.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

}  // namespace

void Game::SetStatusPanel(StatusPanel panel, std::string_view text) {
  const int index = static_cast<int>(panel);
  if (index < 0 || index >= kStatusPanelCount) return;
  // The display refresh sets every panel after every action; most stay as
  // they were, and the screen already shows them.
  if (SameText(statusPanel[index], text)) return;
  statusPanel[index] = text;
  screen.SetStatusPanel(panel, statusPanel[index]);
}

void Game::SetCallButtonCaption(const std::string& caption) {
  callButtonCaption = caption;
  screen.SetCallButtonCaption(caption);
}

void Game::ShowNotebookPage(NotebookPage page) {
  notebookPage = page;
  screen.ShowNotebookPage(page);
}

void Game::PaintSectionCell(int section, Colour colour) {
  if (section < 0 || section >= kSectionCount) return;
  sectionCellColour[section] = colour;
  screen.PaintSectionCell(section, colour);
}

void Game::PaintAreaBox(int area, Colour colour) {
  if (area < 0 || area >= kAreaCount) return;
  areaBoxColour[area] = colour;
  screen.PaintAreaBox(area, colour);
}

std::filesystem::path Game::InFolder(const std::string& name) const {
  std::filesystem::path path(name);
  if (path.is_absolute()) return path;
  return folder / path;
}

}  // namespace tovk
