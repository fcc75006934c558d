// The session's timed runs: starting a run as a new game at the chosen hour
// and band, the contest clock following the run's time source, the events
// due on the run's clock, the status bar's time left, the run's end with its
// history line and results, and the note that keeps a run cut short.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

#include "app/log_check.h"
#include "app/session.h"
#include "engine/actions.h"
#include "persist/practice_history.h"
#include "persist/run_in_progress.h"
#include "world/clock.h"
#include "world/text.h"

namespace tovk {
namespace {

using std::chrono::milliseconds;

// Between two readings of the real clock while a run is on the front-end
// reads it every fraction of a second; a longer gap is the machine asleep.
constexpr milliseconds kLongestGap{10'000};
constexpr milliseconds kNoteEvery{60'000};

std::optional<int> MinutesOf(const std::string& text) {
  if (text.empty() || text.size() > 3) return std::nullopt;
  int minutes = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    minutes = minutes * 10 + (c - '0');
  }
  return minutes;
}

std::optional<std::uint64_t> SeedOf(const std::string& text) {
  std::uint64_t seed = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || error != std::errc() || stop != text.data() + text.size())
    return std::nullopt;
  return seed;
}

// "29:05": minutes and seconds.
std::string MinutesAndSeconds(int seconds) {
  const int minutes = seconds / 60;
  const int rest = seconds % 60;
  return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

// A seed for a run the player gave none: two draws of the game's source.
std::uint64_t DrawnSeed(Game& g) {
  const auto high = static_cast<std::uint64_t>(g.Draw(1 << 30));
  return (high << 30) | static_cast<std::uint64_t>(g.Draw(1 << 30));
}

}  // namespace

void Session::TimedRunCommand(const CommandInput& input) {
  const std::string text = ToLower(std::string(Trim(input.text)));
  if (text == "stop") return StopTimedRun();
  if (!text.empty()) {
    // "MINUTES" or "MINUTES SEED".
    const std::size_t blank = text.find(' ');
    const std::optional<int> minutes = MinutesOf(text.substr(0, blank));
    if (!minutes || *minutes < kShortestRunMinutes || *minutes > kLongestRunMinutes) return;
    TimedRunChoice choice = OfferOfTimedRun().choice;
    choice.minutes = *minutes;
    if (blank != std::string::npos) choice.seed = SeedOf(std::string(Trim(text.substr(blank))));
    return StartTimedRun(choice);
  }
  const TimedRunAnswer answer = frontEnd_.AskTimedRun(OfferOfTimedRun());
  if (answer.kind == TimedRunAnswer::Kind::Stop) return StopTimedRun();
  if (answer.kind == TimedRunAnswer::Kind::Start) StartTimedRun(answer.choice);
}

TimedRunOffer Session::OfferOfTimedRun() const {
  TimedRunOffer offer;
  if (run_) offer.choice = run_->choice;
  if (!run_) offer.choice.band = game_.radio.Band.str().empty() ? "40" : game_.radio.Band.str();
  offer.settings = RunSettingsText(game_);
  offer.running = run_.has_value();
  offer.secondsLeft = RunSecondsLeft();
  return offer;
}

void Session::StartTimedRun(const TimedRunChoice& chosen) {
  if (run_) EndRun(true, false);
  // As New asks: a log with contacts is not given up without a word.
  if (game_.log.Mynumber > 1 && !Confirm(game_, "Are you sure ?")) return;
  TimedRunChoice choice = chosen;
  choice.minutes = std::clamp(choice.minutes, kShortestRunMinutes, kLongestRunMinutes);
  choice.hour = std::clamp(choice.hour, 0, kContestHours - 1);
  lastRun_.reset();

  TimedRun& run = run_.emplace();
  run.choice = choice;
  run.seed = choice.seed ? *choice.seed : DrawnSeed(game_);
  run.length = milliseconds(choice.minutes * 60'000);
  // The band of a seed is the same band every time.
  game_.random.Reseed(run.seed);

  NewGame(game_);
  SetContestHour(game_, choice.hour);
  if (!choice.band.empty()) {
    game_.SetBandBox(choice.band);
    SelectBand(game_, choice.band);
  }
  GoOnTheAir(game_);
  game_.clock.FollowsRunTime = true;
  RefreshDisplay(game_);

  run.lastReading = time_.Now();
  run.schedule.Add(run.length, [this] { EndRun(false, true); });
  ScheduleRunNote(kNoteEvery);
  // From now on every line takes its airtime on the band.
  onAir_.Start(run.played);
  watching_.reset();
  frontEnd_.ShowTimedRun(true);
  WriteRunNote();
  ShowRunStatus();
}

void Session::ScheduleRunNote(milliseconds at) {
  if (!run_ || at >= run_->length) return;
  run_->schedule.Add(at, [this, at] {
    WriteRunNote();
    ScheduleRunNote(at + kNoteEvery);
  });
}

void Session::StopTimedRun() {
  if (!run_) return;
  CatchUpRunTime();
  if (run_) EndRun(true, true);
}

void Session::AdvanceTime() {
  if (!run_ || ended_ || advancing_) return;
  // A reading that comes while an action runs (a modal box keeps the event
  // loop going) is kept for the action's end: the run's time goes on while
  // a box is open.
  if (game_.busy > 0) {
    run_->waiting += ReadRunTime();
    return;
  }
  CatchUpRunTime();
  AfterAction();
}

milliseconds Session::ReadRunTime() {
  const milliseconds now = time_.Now();
  const milliseconds gap = now - run_->lastReading;
  run_->lastReading = now;
  if (run_->paused) return milliseconds(0);
  if (time_.IsReal() && gap > kLongestGap) {
    // The machine slept: the run waits for the player instead of jumping on.
    PauseRun();
    return milliseconds(0);
  }
  return gap;
}

void Session::CatchUpRunTime() {
  if (!run_ || advancing_) return;
  const milliseconds gap = ReadRunTime() + std::exchange(run_->waiting, milliseconds(0));
  if (run_->paused) return;
  advancing_ = true;
  const milliseconds target = std::min(run_->played + gap, run_->length);
  run_->readTo = target;
  while (run_ && !ended_) {
    std::optional<RunSchedule::Due> due = run_->schedule.TakeDue(target);
    if (!due) break;
    MoveRunTime(due->at);
    due->event();
  }
  if (run_) MoveRunTime(target);
  advancing_ = false;
}

void Session::MoveRunTime(milliseconds played) {
  if (!run_ || played <= run_->played) return;
  run_->played = played;
  const int whole = static_cast<int>(played.count() / 1000);
  if (whole <= run_->secondsOnClock) return;
  AdvanceClockByRunTime(game_, whole - run_->secondsOnClock);
  run_->secondsOnClock = whole;
  Perform(game_, [&] { RefreshDisplay(game_); });
  ShowRunStatus();
}

void Session::PauseRun() {
  if (!run_ || run_->paused) return;
  run_->paused = true;
  ShowRunStatus();
}

void Session::ResumeRun() {
  if (!run_ || !run_->paused) return;
  run_->paused = false;
  run_->lastReading = time_.Now();
  ShowRunStatus();
}

std::vector<PracticeRun> Session::TimedRunHistory() const {
  return TimedRunsOf(ReadPracticeHistory(PracticeHistoryFile(game_), SIZE_MAX));
}

milliseconds Session::RunTimeNow() const {
  if (!run_) return milliseconds(0);
  // While the events of a reading happen the run's time stands at each in
  // turn; the reading itself has come further.
  const milliseconds read = std::max(run_->played, run_->readTo) + run_->waiting;
  if (run_->paused) return read;
  return read + (time_.Now() - run_->lastReading);
}

std::optional<milliseconds> Session::UntilNextEvent() const {
  if (!run_ || run_->paused) return std::nullopt;
  const std::optional<milliseconds> next = run_->schedule.Next();
  if (!next) return std::nullopt;
  return std::max(*next - RunTimeNow(), milliseconds(0));
}

int Session::RunSecondsLeft() const {
  if (!run_) return 0;
  const auto left = run_->length - run_->played;
  return static_cast<int>((left.count() + 999) / 1000);
}

void Session::ShowRunStatus() {
  if (!run_) return;
  // The operating time's panel shows the time left; the rate is per hour of
  // the run, once a minute has passed.
  game_.SetStatusPanel(StatusPanel::OpCaption, "Left");
  game_.SetStatusPanel(StatusPanel::OpTime,
                       run_->paused ? "Paused" : MinutesAndSeconds(RunSecondsLeft()));
  const int seconds = static_cast<int>(run_->played.count() / 1000);
  const int contacts = std::max(game_.log.Mynumber - 1, 0);
  game_.SetStatusPanel(StatusPanel::Rate,
                       seconds < 60 ? "-" : std::to_string(RunRate(contacts, seconds)));
  if (game_.IsEnabled(Command::Timeout)) game_.SetButtonEnabled(Command::Timeout, false);
}

PracticeRun Session::RunLineNow(const TimedRun& run, bool stopped) const {
  PracticeRun line = PracticeRunOf(game_, Now());
  const LogCheck check = CheckLogCopiedByEar(game_);
  line.accuracy = HistoryAccuracy(check);
  line.checkedScore = HistoryCheckedScore(check);
  const RunSettings settings = RunSettingsOf(game_);
  TimedRunRecord& timed = line.timed.emplace();
  timed.minutes = run.choice.minutes;
  timed.minutesPlayed =
      stopped ? static_cast<int>(run.played.count() / 60'000) : run.choice.minutes;
  timed.stopped = stopped;
  timed.difficulty = settings.difficulty;
  timed.callers = settings.callers;
  timed.seed = run.seed;
  return line;
}

void Session::WriteRunNote() {
  if (!run_) return;
  runNoteCheckpoints_ = game_.checkpoints;
  WriteRunInProgress(RunInProgressPath(PracticeHistoryFile(game_)), RunLineNow(*run_, true));
}

void Session::EndRun(bool stopped, bool showResults) {
  if (!run_) return;
  const TimedRun run = std::move(*run_);
  run_.reset();
  onAir_.Stop();
  game_.clock.FollowsRunTime = false;

  TimedRunSummary summary;
  summary.run = RunLineNow(run, stopped);
  summary.secondsPlayed = static_cast<int>(run.played.count() / 1000);
  summary.rate = RunRate(summary.run.contacts, summary.secondsPlayed);
  const std::filesystem::path history = PracticeHistoryFile(game_);
  summary.comparison =
      CompareWithEarlierRuns(summary.run, TimedRunsOf(ReadPracticeHistory(history, SIZE_MAX)));
  if (!AppendPracticeHistory(history, summary.run))
    frontEnd_.ShowMessage("Error writing file " + history.string());
  RemoveRunInProgress(RunInProgressPath(history));
  lastRun_ = summary;

  // The run ends as the contest does: the operating buttons stop.
  game_.SetAutoCqTimer(false);
  EnableOperatingControls(game_, false);
  game_.SetStatusPanel(StatusPanel::OpCaption, "Op");
  RefreshDisplay(game_);
  frontEnd_.ShowTimedRun(false);
  if (showResults) ShowResults();
}

void Session::KeepRunCutShort() {
  const std::filesystem::path history = PracticeHistoryFile(game_);
  const std::filesystem::path note = RunInProgressPath(history);
  const std::optional<PracticeRun> run = ReadRunInProgress(note);
  if (!run) return RemoveRunInProgress(note);
  if (AppendPracticeHistory(history, *run)) RemoveRunInProgress(note);
}

}  // namespace tovk
