// A timed run: a new game at a chosen contest hour and band, played for a
// number of minutes of real time. What the player chooses, the run's own
// clock with its schedule of timed events, and the lines its results and
// the practice history show.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "world/game_state.h"
#include "world/practice_run.h"

namespace tovk {

constexpr int kShortestRunMinutes = 5;
constexpr int kLongestRunMinutes = 120;
constexpr int kDefaultRunMinutes = 30;

// What the player chooses: the run's length, the contest hour it starts at
// (0: day 18, 21:00) and the band; the seed makes the band the same again
// (none: a new one).
struct TimedRunChoice {
  int minutes = kDefaultRunMinutes;
  int hour = 0;
  std::string band = "40";
  std::optional<std::uint64_t> seed;
};

// What the "Timed run..." dialog shows: the choice it starts from, the
// settings the run is played with, and the run in progress if there is one.
struct TimedRunOffer {
  TimedRunChoice choice;
  std::string settings;  // "Difficulty standard  Callers 1  Copy by ear on  Sound off"
  bool running = false;
  int secondsLeft = 0;
};

// The dialog's answer.
struct TimedRunAnswer {
  enum class Kind { Cancel, Start, Stop };
  Kind kind = Kind::Cancel;
  TimedRunChoice choice;
};

// The settings a run's line records besides its seed: what this build has
// of them (a single caller, the one difficulty the game has).
struct RunSettings {
  std::string difficulty = "-";
  int callers = 1;
};
RunSettings RunSettingsOf(const GameState& s);

// "Copy by ear on  Sound off": what the dialog shows of the settings in force.
std::string RunSettingsText(const GameState& s);

// The contest hour's start as the dialog lists it: "Nov 18 21:00".
std::string ContestHourText(int hour);

// Timed events on the run's clock, in the order they fall due; two due at
// the same time in the order they were scheduled.
class RunSchedule {
 public:
  using Event = std::function<void()>;
  void Add(std::chrono::milliseconds at, Event event);
  // The earliest event due at or before `upTo`, taken off the schedule.
  struct Due {
    std::chrono::milliseconds at;
    Event event;
  };
  std::optional<Due> TakeDue(std::chrono::milliseconds upTo);
  // When the earliest event falls due; none when nothing is scheduled.
  std::optional<std::chrono::milliseconds> Next() const;
  void Clear() { events_.clear(); }

 private:
  struct Entry {
    std::chrono::milliseconds at;
    std::uint64_t order;
    Event event;
  };
  std::vector<Entry> events_;
  std::uint64_t next_ = 0;
};

// The run in progress.
struct TimedRun {
  TimedRunChoice choice;
  std::uint64_t seed = 0;
  std::chrono::milliseconds length{0};
  std::chrono::milliseconds played{0};       // the run's time so far, pauses left out
  std::chrono::milliseconds lastReading{0};  // the time source when last read
  std::chrono::milliseconds readTo{0};       // the run's time at that reading, being caught up
  std::chrono::milliseconds waiting{0};      // read while an action ran, not yet counted
  int secondsOnClock = 0;                    // whole seconds the contest clock has moved
  bool paused = false;
  RunSchedule schedule;
};

// What the results show of a timed run.
struct TimedRunSummary {
  PracticeRun run;  // the run's line of the history
  int secondsPlayed = 0;
  int rate = 0;            // contacts per hour of the run, rounded
  std::string comparison;  // how it compares with earlier runs of the same band; may be empty
};

// Contacts per hour over `secondsPlayed`, rounded; 0 before any time has passed.
int RunRate(int contacts, int secondsPlayed);

// "Timed run 30 min  Contacts 45  Rate 90/hr": the results' first line.
std::string TimedRunLine(const TimedRunSummary& summary);
// "Copied by ear: accuracy 94%  checked score 1234", or empty.
std::string TimedRunCheckLine(const PracticeRun& run);

// The timed runs of a history, oldest first.
std::vector<PracticeRun> TimedRunsOf(const std::vector<PracticeRun>& history);

// How `run` compares with the earlier runs of the same seed, minutes and
// difficulty in `history` (which may hold `run` itself as its last line):
// "Same band, 3 earlier runs: best 52 contacts, last 45 contacts"; empty
// when there are none.
std::string CompareWithEarlierRuns(const PracticeRun& run, const std::vector<PracticeRun>& history);

// One timed run as `history` lists it: date, minutes, difficulty, callers,
// contacts, rate and, copied by ear, accuracy and checked score.
std::string TimedRunHistoryLine(const PracticeRun& run);

}  // namespace tovk
