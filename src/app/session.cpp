// The session's start, its one dispatch, the timer's tick, and the flows the
// command table runs that need more than the game: quitting, exporting, the
// results and the end of the contest.
#include "app/session.h"

#include <chrono>
#include <cstdint>
#include <utility>

#include "app/export_log.h"
#include "app/game_files.h"
#include "app/log_check.h"
#include "app/results.h"
#include "app/startup.h"
#include "engine/actions.h"
#include "engine/next_step.h"
#include "persist/practice_history.h"
#include "persist/settings_file.h"

namespace tovk {

SessionSetup SetupFor(const FilePlaces& places) {
  SessionSetup setup;
  setup.folder = places.dataFolder;
  setup.settingsFile = places.settingsFile;
  setup.stationList = places.stationList;
  setup.historyFile = places.historyFile;
  setup.recoveryFile = places.recoveryFile;
  setup.helpFile = places.helpFile;
  return setup;
}

Session::Session(FrontEnd& frontEnd, RandomSource& random, SessionSetup setup)
    : frontEnd_(frontEnd),
      screen_(frontEnd),
      game_(screen_, random),
      setup_(std::move(setup)),
      time_(setup_.timeSource != nullptr ? *setup_.timeSource : steadyTime_),
      onAir_(
          setup_.airtime != nullptr ? *setup_.airtime : estimatedAirtime_,
          [this](const OnTheAir::Line& line) {
            linePlanned_ = line.start;
            screen_.Deliver(line);
          },
          [this](std::chrono::milliseconds at) {
            if (run_)
              run_->schedule.Add(at, [this, at] {
                onAir_.Due(at);
                WatchBand();
              });
          }) {
  screen_.Follow(game_);
  screen_.HoldLinesWith(onAir_,
                        [this] { return run_ ? run_->played : std::chrono::milliseconds(0); });
  if (!setup_.recoveryFile.empty()) recovery_.emplace(setup_.recoveryFile);
  game_.folder = setup_.folder;
  game_.settingsFile = setup_.settingsFile;
  if (!setup_.stationList.empty()) game_.options.StationFile = setup_.stationList.string();
  game_.historyFile = setup_.historyFile;
}

void Session::Start() {
  {
    // A game restored at start is shown, not heard.
    RestoringScope restoring(screen_);
    Perform(game_, [&] { StartUp(game_); });
  }
  frontEnd_.ShowSound(game_.options.Sound);
  // A timed run the program was killed in goes into the history as stopped.
  KeepRunCutShort();
  // A game restored at start may be over already. The recovery copy waits:
  // it is offered before anything is written over it.
  TakeUpContestEnd();
}

void Session::Shown() {
  Perform(game_, [&] { FirstShowing(game_); });
  TakeUpContestEnd();
}

void Session::OfferRecovery() {
  if (!recovery_) return;
  {
    RestoringScope restoring(screen_);
    Perform(game_, [&] { recovery_->OfferAtStart(game_); });
  }
  AfterAction();
}

bool Session::IsEnabled(Command command) const {
  if (ended_) return false;
  // No timeout in a timed run: the run's time is the player's.
  if (run_ && command == Command::Timeout) return false;
  // Enter is refused as the button of the step it would take is.
  if (command == Command::NextStep) return game_.IsEnabled(FirstButtonOf(ChooseNextStep(game_)));
  if (IsOnePartRequest(command)) return game_.IsEnabled(Command::Repeat);
  return game_.IsEnabled(command);
}

bool Session::Run(Command command, const CommandInput& input) {
  // In a timed run the command acts at the run's time now, after what fell
  // due before it: between two readings of the clock the run's time lags.
  AdvanceTime();
  if (!IsEnabled(command)) return false;
  // The player is back: a run paused while the machine slept goes on.
  if (RunPaused()) ResumeRun();
  // A new or restored game is no longer the timed run's.
  if (command == Command::NewGame || command == Command::RestoreGame) lastRun_.reset();
  const CommandRow& row = RowOf(command);
  {
    // A restored window is shown again, not heard again.
    std::optional<RestoringScope> restoring;
    if (command == Command::RestoreGame) restoring.emplace(screen_);
    if (run_) {
      RunOnTheAir(command, [&] { row.run(*this, input); });
    } else {
      Perform(game_, [&] { row.run(*this, input); });
    }
  }
  AfterAction();
  return true;
}

bool Session::PressKey(const KeyChord& chord) {
  const KeyRow* key = FindKey(chord);
  if (key == nullptr) return false;
  Run(key->command, {});
  return true;
}

void Session::ChooseNotebookPage(NotebookPage page) {
  game_.notebookPage = page;
}

void Session::Tick() {
  // In a timed run the Auto CQ timer ticks on the run's own clock.
  if (ended_ || ticking_ || run_) return;
  ticking_ = true;
  ClockTick(game_);
  AfterAction();
  ticking_ = false;
}

void Session::AfterAction() {
  if (ended_) return;
  if (recovery_) recovery_->AfterAction(game_);
  if (run_ && game_.checkpoints != runNoteCheckpoints_) WriteRunNote();
  TakeUpContestEnd();
  ShowRunStatus();
}

void Session::TakeUpContestEnd() {
  if (ended_ || !std::exchange(game_.contestEndPending, false)) return;
  // The contest's end ends a timed run with it.
  if (run_) return EndRun(false, true);
  // The contest has just ended: the run goes into the practice history and
  // the results are shown, once per contest.
  const std::string now = Now();
  const std::filesystem::path history = PracticeHistoryFile(game_);
  PracticeRun run = PracticeRunOf(game_, now);
  const LogCheck check = CheckLogCopiedByEar(game_);
  run.accuracy = HistoryAccuracy(check);
  run.checkedScore = HistoryCheckedScore(check);
  if (!AppendPracticeHistory(history, run))
    frontEnd_.ShowMessage("Error writing file " + history.string());
  ShowResults();
}

void Session::ApplySettings(const SettingsChange& change) {
  tovk::ApplySettings(game_, frontEnd_, change);
  SettingsChanged();
  // No longer copying by ear: what was kept back is shown at once.
  if (!game_.options.Sound.copyByEar) screen_.Reveal();
}

void Session::TurnSoundOnOrOff() {
  SettingsChange change;
  change.sound = game_.options.Sound;
  change.sound->on = !game_.options.Sound.on;
  ApplySettings(change);
}

void Session::ChooseSavedGameFile() {
  tovk::ChooseSavedGameFile(game_);
  SettingsChanged();
}

void Session::SettingsChanged() {
  if (!setup_.writeSettingsOnChange || WriteSettings(game_, game_.settingsFile)) return;
  frontEnd_.ShowMessage("Error writing file " + game_.settingsFile.string());
}

void Session::Quit() {
  if (!QuitGame(game_)) return;
  // QRT in a timed run: the run is kept as stopped.
  if (run_) EndRun(true, false);
  // A clean quit: nothing to recover at the next start, and nothing more is
  // written after this.
  if (recovery_) recovery_->RemoveOnCleanQuit();
  recovery_.reset();
  ended_ = true;
  frontEnd_.EndProgram();
}

void Session::Export(LogFormat format, const std::optional<std::string>& file) {
  ExportLog(game_, format, file);
}

void Session::ShowResults() {
  ResultsSummary results = ComputeResults(game_);
  results.timedRun = lastRun_;
  const std::filesystem::path history = PracticeHistoryFile(game_);
  results.timedRuns = TimedRunsOf(ReadPracticeHistory(history, SIZE_MAX));
  frontEnd_.ShowResults(results, CheckLogCopiedByEar(game_),
                        ReadPracticeHistory(history, kHistoryRunsShown));
}

std::string Session::Now() const {
  return setup_.now ? setup_.now() : LocalIsoTimestamp(std::chrono::system_clock::now());
}

void Session::ChangeBandBy(bool up) {
  const std::string band = NextBand(game_.bandBox, up);
  if (band.empty()) return;
  // The box shows the new band first, as when it is chosen with the mouse.
  game_.SetBandBox(band);
  SelectBand(game_, band);
}

}  // namespace tovk
