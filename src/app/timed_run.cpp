// The timed run's choices, its schedule, and the lines its results and the
// history show.
#include "app/timed_run.h"

#include <algorithm>
#include <cstdio>

namespace tovk {
namespace {

std::string OnOff(bool on) {
  return on ? "on" : "off";
}

// The rate of a history line, from its minutes played.
int HistoryRate(const PracticeRun& run) {
  // The history keeps minutes, not seconds: 45 contacts over 30 minutes is RunRate(45, 1800),
  // 90/hr; a line without a timed record rates 0.
  return run.timed ? RunRate(run.contacts, run.timed->minutesPlayed * 60) : 0;
}

// Both runs must be timed; seed, length and difficulty must agree, while callers are not compared.
bool SameBand(const PracticeRun& a, const PracticeRun& b) {
  return a.timed && b.timed && a.timed->seed == b.timed->seed &&
         a.timed->minutes == b.timed->minutes && a.timed->difficulty == b.timed->difficulty;
}

}  // namespace

RunSettings RunSettingsOf(const GameState& s) {
  return {.difficulty = std::string(DifficultyWord(s.options.Activity.difficulty)),
          .callers = s.options.Activity.callers};
}

// Difficulty and callers come from RunSettingsOf; the two sound options are read straight from the
// options.
std::string RunSettingsText(const GameState& s) {
  const RunSettings run = RunSettingsOf(s);
  return "Difficulty " + run.difficulty + "  Callers " + std::to_string(run.callers) +
         "  Copy by ear " + OnOff(s.options.Sound.copyByEar) + "  Sound " +
         OnOff(s.options.Sound.on);
}

// Hour 0 is 21:00 on day 18; each hour past midnight rolls into the next day: hour 5 gives 26, so
// "Nov 19 02:00".
std::string ContestHourText(int hour) {
  const int fromDayStart = 21 + hour;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "Nov %d %02d:00", 18 + fromDayStart / 24, fromDayStart % 24);
  return buffer;
}

// `next_` rises with each Add, so two events at the same time keep the order they were added in.
void RunSchedule::Add(std::chrono::milliseconds at, Event event) {
  events_.push_back({at, next_++, std::move(event)});
}

// A full scan for the smallest (time, order) pair each call; nothing comes back when the schedule
// is empty or its earliest event is later than `upTo`. The event is moved out before the entry is
// erased.
std::optional<RunSchedule::Due> RunSchedule::TakeDue(std::chrono::milliseconds upTo) {
  auto first = std::min_element(events_.begin(), events_.end(), [](const Entry& a, const Entry& b) {
    return a.at != b.at ? a.at < b.at : a.order < b.order;
  });
  if (first == events_.end() || first->at > upTo) return std::nullopt;
  Due due{first->at, std::move(first->event)};
  events_.erase(first);
  return due;
}

// Only the earliest time; ties need no order here.
std::optional<std::chrono::milliseconds> RunSchedule::Next() const {
  std::optional<std::chrono::milliseconds> next;
  for (const Entry& entry : events_) {
    if (!next || entry.at < *next) next = entry.at;
  }
  return next;
}

// Adding secondsPlayed before dividing by twice it rounds half up: one contact in 420 s gives
// (7200+420)/840 = 9, against 8.57. The long long keeps contacts × 7200 from overflowing.
int RunRate(int contacts, int secondsPlayed) {
  if (secondsPlayed <= 0) return 0;
  return static_cast<int>((static_cast<long long>(contacts) * 3600 * 2 + secondsPlayed) /
                          (2LL * secondsPlayed));
}

std::string TimedRunLine(const TimedRunSummary& summary) {
  const int minutes = summary.run.timed ? summary.run.timed->minutesPlayed : 0;
  return "Timed run " + std::to_string(minutes) + " min  Contacts " +
         std::to_string(summary.run.contacts) + "  Rate " + std::to_string(summary.rate) + "/hr";
}

std::string TimedRunCheckLine(const PracticeRun& run) {
  if (!run.accuracy || !run.checkedScore) return {};
  return "Copied by ear: accuracy " + std::to_string(*run.accuracy) + "%  checked score " +
         std::to_string(*run.checkedScore);
}

// copy_if keeps the history's order.
std::vector<PracticeRun> TimedRunsOf(const std::vector<PracticeRun>& history) {
  std::vector<PracticeRun> runs;
  std::copy_if(history.begin(), history.end(), std::back_inserter(runs),
               [](const PracticeRun& run) { return run.timed.has_value(); });
  return runs;
}

// Runs equal to `run` are left out, so a copy of it earlier in the history does not count either.
// `best` is the first run with the most contacts, and `last` is the last match in history order.
std::string CompareWithEarlierRuns(const PracticeRun& run,
                                   const std::vector<PracticeRun>& history) {
  std::vector<const PracticeRun*> earlier;
  for (const PracticeRun& other : history) {
    if (SameBand(run, other) && !(other == run)) earlier.push_back(&other);
  }
  if (earlier.empty()) return {};
  const PracticeRun* best = *std::max_element(
      earlier.begin(), earlier.end(),
      [](const PracticeRun* a, const PracticeRun* b) { return a->contacts < b->contacts; });
  const PracticeRun* last = earlier.back();
  return "Same band, " + std::to_string(earlier.size()) + " earlier run" +
         (earlier.size() == 1 ? "" : "s") + ": best " + std::to_string(best->contacts) +
         " contacts, last " + std::to_string(last->contacts) + " contacts";
}

// A stopped run shows how many minutes it was planned for next to the minutes played: "12 min
// (stopped, of 30)".
std::string TimedRunHistoryLine(const PracticeRun& run) {
  if (!run.timed) return {};
  const TimedRunRecord& t = *run.timed;
  std::string line = run.when + "  " + std::to_string(t.minutesPlayed) + " min" +
                     (t.stopped ? " (stopped, of " + std::to_string(t.minutes) + ")" : "") +
                     "  difficulty " + t.difficulty + "  callers " + std::to_string(t.callers) +
                     "  contacts " + std::to_string(run.contacts) + "  rate " +
                     std::to_string(HistoryRate(run)) + "/hr";
  // Accuracy and checked score appear only together, as in TimedRunCheckLine.
  if (run.accuracy && run.checkedScore)
    line += "  accuracy " + std::to_string(*run.accuracy) + "%  checked " +
            std::to_string(*run.checkedScore);
  return line;
}

}  // namespace tovk
