// One game as a front-end plays it: the game, where its files live, the
// recovery copy, and the one dispatch every command of every front-end goes
// through. A front-end makes a Session over its screen, starts it, shows it,
// and then only says which command the player gave.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/commands.h"
#include "app/export_log.h"
#include "app/file_places.h"
#include "app/front_end.h"
#include "app/listening_screen.h"
#include "app/on_the_air.h"
#include "app/recovery.h"
#include "app/settings_change.h"
#include "app/time_source.h"
#include "app/timed_run.h"
#include "world/game.h"
#include "world/random.h"

namespace tovk {

// Where the game's files live, and the clock the practice history dates its
// runs with.
struct SessionSetup {
  std::filesystem::path folder = ".";  // saved games named without a folder
  std::filesystem::path settingsFile = "tovk.ini";
  std::filesystem::path stationList;   // empty: StationFile in the folder
  std::filesystem::path historyFile;   // empty: beside the settings file
  std::filesystem::path recoveryFile;  // empty: no recovery copy is kept
  std::filesystem::path helpFile;      // the help document
  // Date and time now, ISO 8601 local time; empty: the system clock.
  std::function<std::string()> now;
  // The settings file is written at every change of the settings, not only
  // by the quit flow: for a front-end that can be closed without quitting
  // (the browser page, whose tab closes without asking).
  bool writeSettingsOnChange = false;
  // The time a timed run follows; none: the real (steady) clock. Not owned.
  TimeSource* timeSource = nullptr;
  // How long a timed run's lines take to say (the sound library's meter);
  // none: an estimate from the words. Not owned.
  const AirtimeMeter* airtime = nullptr;
};

// The setup for the places the program keeps its files in.
SessionSetup SetupFor(const FilePlaces& places);

class Session final : public SettingsEditor {
 public:
  Session(FrontEnd& frontEnd, RandomSource& random, SessionSetup setup);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Game& game() { return game_; }
  const Game& game() const { return game_; }
  FrontEnd& frontEnd() { return frontEnd_; }
  const SessionSetup& setup() const { return setup_; }
  // The clock the practice history dates runs with (tests set their own).
  void SetClock(std::function<std::string()> now) { setup_.now = std::move(now); }

  // Before the front-end is first shown: the settings file, the new game and,
  // with Auto save on, the automatic restore.
  void Start();
  // The front-end is on the screen and the random source seeded: the first
  // display.
  void Shown();
  // Then, once the front-end shows it: the question about the recovery copy
  // of a game that ended without quitting.
  void OfferRecovery();

  // Runs a command: nothing happens (false) when it is a button's and that
  // button is disabled, or when the game has ended. The command runs with
  // the game marked busy; afterwards the recovery copy follows the game and
  // the end of the contest, when it has just come, brings the results.
  bool Run(Command command, const CommandInput& input = {});
  // A key: runs its command; false when the key is not one of the game's
  // (a bound key whose command is refused still counts as handled).
  bool PressKey(const KeyChord& chord);
  bool IsEnabled(Command command) const;

  // The Auto CQ timer fired. A tick that arrives while another action or
  // tick runs (a modal box keeps the event loop going) is dropped, and so is
  // one in a timed run, whose Auto CQ repeats on the run's clock.
  void Tick();

  // The player turned the notebook to the "QSO" or "Log" page: the game keeps
  // which page is in front.
  void ChooseNotebookPage(NotebookPage page);

  // The quit flow ended the program: nothing more runs or is written.
  bool Ended() const { return ended_; }

  // --- SettingsEditor ---
  const GameState& Settings() const override { return game_; }
  void ApplySettings(const SettingsChange& change) override;
  void ChooseSavedGameFile() override;

  // --- The flows the command table runs ---
  void Quit();
  void Export(LogFormat format, const std::optional<std::string>& file);
  void ShowResults();
  void ChangeBandBy(bool up);
  void TurnSoundOnOrOff();

  // --- Timed runs ---
  // "Timed run...": `input.text` empty asks the front-end's dialog, "stop"
  // stops the run in progress, a number of minutes (then maybe a seed)
  // starts a run at the contest's first hour on the band in use.
  void TimedRunCommand(const CommandInput& input);
  // Starts a new game at the chosen hour and band, played in real time; with
  // contacts in the log it first asks as New does.
  void StartTimedRun(const TimedRunChoice& choice);
  // Ends the run in progress early: kept in the history as stopped.
  void StopTimedRun();
  // Reads the time source: the contest clock follows the run's time, the
  // events due meanwhile happen in order, and the run ends when its time is
  // up. The front-end calls it often while a run is on; tovk-term after
  // letting time pass. A jump of the real clock (the machine slept) pauses
  // the run instead of counting.
  void AdvanceTime();
  // How long from the run's time now until its next timed event (a station
  // starting its line, the band looked at again, the run's end) falls due;
  // none outside a run or while it is paused. A front-end that reads the
  // clock every few hundredths of a second calls AdvanceTime again then, so
  // a line starts on its time rather than at the next reading.
  std::optional<std::chrono::milliseconds> UntilNextEvent() const;
  // The page was hidden: the run stops counting until it is shown again.
  void PauseRun();
  void ResumeRun();
  bool InTimedRun() const { return run_.has_value(); }
  bool RunPaused() const { return run_ && run_->paused; }
  // Whole seconds left in the run; 0 outside a run.
  int RunSecondsLeft() const;
  // The practice history's timed runs, oldest first.
  std::vector<PracticeRun> TimedRunHistory() const;
  // What the dialog shows now.
  TimedRunOffer OfferOfTimedRun() const;
  // The time until the player's transmission in a timed run has been said
  // (0 when it has): tovk-term on the virtual clock lets it pass.
  std::chrono::milliseconds PlayerAirtimeLeft() const;
  // The band of the timed run, for what the tests and benchmarks look at.
  const OnTheAir& Band() const { return onAir_; }
  // How closely a run on the real clock keeps time: the run's time now, read
  // from the time source without moving the run on (pauses left out; 0
  // outside a run), and the time of the run the line being passed on to the
  // front-end (or the last one passed on) was to start at.
  std::chrono::milliseconds RunTimeNow() const;
  std::optional<std::chrono::milliseconds> LinePlannedStart() const { return linePlanned_; }

  // The lines heard but, copying by ear, not yet shown.
  const std::vector<HiddenLine>& HiddenLines() const { return screen_.Hidden(); }

 private:
  void AfterAction();
  void TakeUpContestEnd();
  void SettingsChanged();
  void CatchUpRunTime();
  std::chrono::milliseconds ReadRunTime();
  void MoveRunTime(std::chrono::milliseconds played);
  void EndRun(bool stopped, bool showResults);
  PracticeRun RunLineNow(const TimedRun& run, bool stopped) const;
  void WriteRunNote();
  void ShowRunStatus();
  void KeepRunCutShort();
  void ScheduleRunNote(std::chrono::milliseconds at);
  void RunOnTheAir(Command command, const std::function<void()>& action);
  void WatchBand();
  void BandQuiet(std::chrono::milliseconds quietFrom);
  std::string Now() const;

  FrontEnd& frontEnd_;
  ListeningScreen screen_;  // between the game and the front-end
  Game game_;
  SessionSetup setup_;
  std::optional<RecoveryCopy> recovery_;
  bool ticking_ = false;
  bool ended_ = false;
  SteadyTimeSource steadyTime_;
  TimeSource& time_;
  std::optional<TimedRun> run_;
  std::optional<TimedRunSummary> lastRun_;  // the run this game was played as
  int runNoteCheckpoints_ = -1;             // the checkpoints the note was written at
  bool advancing_ = false;
  std::optional<std::chrono::milliseconds> watching_;     // when the band is next looked at
  std::optional<std::chrono::milliseconds> linePlanned_;  // the planned start of the line passed on
  EstimatedAirtime estimatedAirtime_;
  OnTheAir onAir_;
};

}  // namespace tovk
