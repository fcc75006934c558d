// Passing the game's lines on as heard, transmitted or shown.
#include "app/listening_screen.h"

#include <algorithm>
#include <utility>

namespace tovk {

void ListeningScreen::AppendLine(TextWindow textWindow, const std::string& line) {
  if (textWindow == TextWindow::Incoming && Holding()) return onAir_->Notice(now_(), line);
  if (textWindow != TextWindow::Incoming) {
    frontEnd_.AppendLine(textWindow, line);
    return;
  }
  if (restoring_ && CopyingByEar()) {
    restored_.push_back({incomingLines_, line});
  } else {
    frontEnd_.AppendLine(TextWindow::Incoming, line);
  }
  ++incomingLines_;
}

void ListeningScreen::Say(TextWindow textWindow, const Transmission& said,
                          const std::string& line) {
  // A restore only reads the windows back: whatever is said meanwhile is
  // shown as a plain line, never heard.
  if (restoring_) {
    AppendLine(textWindow, line);
    return;
  }
  if (Holding()) {
    // A station's line that waits for its sender: the sound may make it ready.
    if (onAir_->Say(now_(), textWindow, said, line, *game_, contactsEnded_))
      frontEnd_.TransmissionComing(said);
    return;
  }
  PassOn(textWindow, said, line);
}

void ListeningScreen::Deliver(const OnTheAir::Line& line) {
  if (!line.said) {
    frontEnd_.AppendLine(TextWindow::Incoming, line.text);
    ++incomingLines_;
    return;
  }
  // A station still saying its farewell once the contact is logged: the
  // line is shown as it is, the contact's lines having been revealed.
  PassOn(line.window, *line.said, line.text, line.contact < contactsEnded_);
}

void ListeningScreen::PassOn(TextWindow textWindow, const Transmission& said,
                             const std::string& line, bool ended) {
  if (textWindow == TextWindow::Outgoing) {
    frontEnd_.Transmit(said, line);
    return;
  }
  const int place = incomingLines_++;
  if (!CopyingByEar() || ended) {
    frontEnd_.HearTransmission(said, line);
    return;
  }
  hidden_.push_back({place, line});
  KeepPlaces();
  frontEnd_.HearTransmission(said, std::string(kHeardMark));
}

void ListeningScreen::ClearLines(TextWindow textWindow) {
  if (textWindow == TextWindow::Incoming) {
    incomingLines_ = 0;
    if (restoring_) {
      // The game is being replaced: what it kept back goes with it.
      hidden_.clear();
      restored_.clear();
    }
    for (HiddenLine& line : hidden_) line.place = -1;
    KeepPlaces();
  }
  frontEnd_.ClearLines(textWindow);
}

void ListeningScreen::SetRestoring(bool restoring) {
  const bool ending = restoring_ && !restoring;
  restoring_ = restoring;
  if (ending) ShowRestoredLines();
}

void ListeningScreen::ShowRestoredLines() {
  const std::vector<HiddenLine> lines = std::exchange(restored_, {});
  if (lines.empty()) return;
  const std::vector<int> keep = game_->log.KeptBack;
  for (const HiddenLine& line : lines) {
    const bool kept = std::find(keep.begin(), keep.end(), line.place) != keep.end();
    if (kept) hidden_.push_back(line);
    frontEnd_.AppendLine(TextWindow::Incoming, kept ? std::string(kHeardMark) : line.text);
  }
  KeepPlaces();
}

void ListeningScreen::Reveal() {
  if (hidden_.empty()) return;
  const std::vector<HiddenLine> lines = std::exchange(hidden_, {});
  KeepPlaces();
  frontEnd_.RevealLines(lines);
}

void ListeningScreen::KeepPlaces() {
  if (game_ == nullptr) return;
  game_->log.KeptBack.clear();
  for (const HiddenLine& line : hidden_) {
    if (line.place >= 0) game_->log.KeptBack.push_back(line.place);
  }
}

}  // namespace tovk
