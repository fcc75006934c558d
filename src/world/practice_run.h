// One finished contest as the practice history keeps it, so the player sees
// progress from run to run.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tovk {

// One finished contest.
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

  friend bool operator==(const PracticeRun&, const PracticeRun&) = default;
};

// How many runs of the practice history a results summary lists.
constexpr std::size_t kHistoryRunsShown = 10;

}  // namespace tovk
