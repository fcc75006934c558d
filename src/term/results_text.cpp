// Laying out the results summary in lines.
#include "term/results_text.h"

#include "app/timed_run.h"

#include <cstdio>
#include <ctime>

namespace tovk::term {
namespace {

// Contacts per contest hour are printed twelve hours to a line.
constexpr int kHoursPerLine = 12;

std::string Padded(int value) {
  char buffer[16];
  // A blank, then the number right-aligned in three places: 7 gives "   7", while 1234 runs wider
  // as " 1234".
  std::snprintf(buffer, sizeof buffer, " %3d", value);
  return buffer;
}

// "Nov 18 21:00" for the start of contest hour `hour`.
std::string HourStart(int hour) {
  // Hour 0 gives 21, "Nov 18 21:00"; hour 3 gives 24, which rolls over to "Nov 19 00:00" through
  // the division and remainder by 24.
  const int fromDayStart = 21 + hour;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "Nov %d %02d:00", 18 + fromDayStart / 24, fromDayStart % 24);
  return buffer;
}

// "  accuracy 94%  checked 1234" for a run copied by ear.
std::string CheckedText(const PracticeRun& run) {
  // Both figures must be present; with either one missing the line gets nothing added.
  if (!run.accuracy || !run.checkedScore) return {};
  return "  accuracy " + std::to_string(*run.accuracy) + "%  checked " +
         std::to_string(*run.checkedScore);
}

std::string RunLine(const PracticeRun& run) {
  return "Run " + run.when + "  " + run.call + "  " + std::to_string(run.power) + " W  " +
         std::to_string(run.contacts) + " QSOs  " + std::to_string(run.sections) +
         " sections  score " + std::to_string(run.score) + "  dupes " + std::to_string(run.dupes) +
         "  lids " + std::to_string(run.lids) + "  op " + run.operatingTime + CheckedText(run) +
         (run.timed ? "  timed run " + std::to_string(run.timed->minutesPlayed) + " min" : "");
}

}  // namespace

std::vector<std::string> ResultsLines(const ResultsSummary& s,
                                      const std::vector<PracticeRun>& runs) {
  std::vector<std::string> lines;
  // A timed run comes first: its minutes, contacts and rate, copied by ear
  // its log check, and how it compares with earlier runs of the band.
  if (s.timedRun) {
    // The optional check line is added only when it is not empty.
    lines.push_back(TimedRunLine(*s.timedRun));
    if (const std::string check = TimedRunCheckLine(s.timedRun->run); !check.empty())
      lines.push_back(check);
    if (!s.timedRun->comparison.empty()) lines.push_back(s.timedRun->comparison);
  }
  lines.push_back("Contacts " + std::to_string(s.contacts) + "  Sections " +
                  std::to_string(s.sections) + "  Score " + s.scoreText + "  Q/hr " + s.rateText);
  lines.push_back("Dupes " + std::to_string(s.dupes) + "  Lids " + std::to_string(s.lids) +
                  "  Operating time " + s.operatingTime);
  if (s.unreadLines > 0)
    lines.push_back("Log lines that could not be read " + std::to_string(s.unreadLines));
  if (s.pileCallers > 0)
    lines.push_back("Pile-ups: callers " + std::to_string(s.pileCallers) + "  worked " +
                    std::to_string(s.pileWorked) + "  gave up " + std::to_string(s.pileGaveUp));

  std::string bands = "Bands";
  // The first band gets one blank and the rest get two, e.g. "Bands 80m 12  40m 3".
  for (int band = 0; band < kBandCount; ++band)
    bands += std::string(band == 0 ? " " : "  ") + kBands[band] + "m " +
             std::to_string(s.contactsPerBand[band]);
  lines.push_back(bands);

  // The inner bound stops at kContestHours as well, so the last line may hold fewer than twelve
  // hours.
  for (int first = 0; first < kContestHours; first += kHoursPerLine) {
    std::string line = "Hours from " + HourStart(first) + ":";
    for (int hour = first; hour < kContestHours && hour < first + kHoursPerLine; ++hour)
      line += Padded(s.contactsPerHour[hour]);
    lines.push_back(line);
  }

  for (const NeededSections& area : s.sectionsNeeded) {
    std::string line = "Needed " + area.area + ":";
    for (const std::string& section : area.sections) line += " " + section;
    lines.push_back(line);
  }
  // An empty list still gives one line, so the summary always says something about sections.
  if (s.sectionsNeeded.empty()) lines.push_back("Needed none: every section worked");

  // One line per history run, in the order given, after everything else.
  for (const PracticeRun& run : runs) lines.push_back(RunLine(run));
  return lines;
}

}  // namespace tovk::term
