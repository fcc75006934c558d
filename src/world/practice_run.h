// One finished contest as the practice history keeps it, so the player sees
// progress from run to run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tovk {

// What a timed run adds to its line of the history: how long it was meant
// to last and how long it was played (less when stopped early), and the
// settings and seed that make it the same band again.
struct TimedRunRecord {
  int minutes = 0;        // the run's length as chosen
  int minutesPlayed = 0;  // whole minutes of the run's time played
  bool stopped = false;   // ended early: Stop, QRT, the program closed or killed
  std::string difficulty;
  int callers = 1;
  std::uint64_t seed = 0;

  friend bool operator==(const TimedRunRecord&, const TimedRunRecord&) = default;
};

// One finished contest, or one timed run.
struct PracticeRun {
  std::string when;  // date and time of the run, ISO 8601
  std::string call;  // own callsign
  int power = 0;     // watts: 100 or 1000
  int contacts = 0;
  int sections = 0;
  int score = 0;
  int dupes = 0;
  int lids = 0;
  std::string operatingTime;  // "HH:MM"
  // The log check of a contest copied by ear: copying accuracy in percent and
  // the score with only correct contacts; none for a contest not copied by ear.
  std::optional<int> accuracy;
  std::optional<int> checkedScore;
  std::optional<TimedRunRecord> timed;  // none for a contest played action by action

  friend bool operator==(const PracticeRun&, const PracticeRun&) = default;
};

// How many runs of the practice history a results summary lists.
constexpr std::size_t kHistoryRunsShown = 10;

}  // namespace tovk
