// What a front-end shows besides the game's own screen: the results summary,
// help, the key list, the about box, the window's look after a settings
// change, and moving between the entry fields. A front-end (the window,
// tovk-term, the browser page) implements the Screen and these; the
// application layer calls them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/log_check.h"
#include "app/results.h"
#include "app/timed_run.h"
#include "world/practice_run.h"
#include "world/screen.h"

namespace tovk {

// The help menu's requests.
enum class HelpTopic { Contents, HelpOnHelp, FullTextSearch, Search };

// Space, Tab and Shift+Tab move between the five entry fields.
enum class FocusMove { NextField, PreviousField };

// What the incoming window shows for a line heard but, copying by ear, not
// shown.
constexpr std::string_view kHeardMark = "(heard)";

// A line heard but not shown: its place in the incoming window (0 for the
// window's first line; -1 when the window was cleared since) and its text.
struct HiddenLine {
  int place = -1;
  std::string text;
  friend bool operator==(const HiddenLine&, const HiddenLine&) = default;
};

class FrontEnd : public Screen {
 public:
  // The results summary, the log check of the contacts copied by ear and the
  // last runs of the practice history.
  virtual void ShowResults(const ResultsSummary& results, const LogCheck& check,
                           const std::vector<PracticeRun>& history) = 0;

  // The sound: what the game says on the air comes as transmission records,
  // and a restored window only as text, so it is shown and never heard. A
  // front-end that plays sound overrides these; the others show the lines.
  // Another station says `said` now; the incoming window shows `shown`: its
  // text form or, copying by ear, kHeardMark.
  virtual void HearTransmission(const Transmission& /*said*/, const std::string& shown) {
    AppendLine(TextWindow::Incoming, shown);
  }
  // Another station will say `said` shortly (a timed run holds each line
  // until its sender starts): a front-end may make its sound ready, to play
  // when HearTransmission comes with the same record. It may never come (the
  // player's transmission lost it).
  virtual void TransmissionComing(const Transmission& /*said*/) {}
  // The player transmits `said`, shown as `line`: what is being heard stops.
  virtual void Transmit(const Transmission& /*said*/, const std::string& line) {
    AppendLine(TextWindow::Outgoing, line);
  }
  // The contact has ended: the lines heard but not shown, in the order heard.
  virtual void RevealLines(const std::vector<HiddenLine>& /*lines*/) {}
  // The sound settings in force, at start and after every change.
  virtual void ShowSound(const SoundOptions& /*sound*/) {}

  // The "Timed run..." dialog: the player starts a run, stops the one in
  // progress, or cancels.
  virtual TimedRunAnswer AskTimedRun(const TimedRunOffer& /*offer*/) { return {}; }
  // A timed run has started (true) or ended: a front-end with a clock of its
  // own calls Session::AdvanceTime often while it runs.
  virtual void ShowTimedRun(bool /*running*/) {}

  virtual void ShowHelp(HelpTopic) {}
  virtual void ShowKeyList() {}
  virtual void ShowAbout() {}
  // The colours and fonts of the text windows and button groups changed.
  virtual void ShowLook(const WindowLook&) {}
  virtual void MoveFocus(FocusMove) {}
};

}  // namespace tovk
