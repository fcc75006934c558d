// The figures of the results summary, from the game and its logbook.
#include "app/results.h"

#include "world/sections.h"
#include "world/text.h"

namespace tovk {
namespace {

// The same rule as the status bar's rate: whole contacts per operating hour,
// "-" before the first contact or the first operating minute.
std::string RateText(int contacts, int operatingMinutes) {
  if (contacts < 1 || operatingMinutes <= 0) return "-";
  return std::to_string(contacts * 60 / operatingMinutes);
}

std::vector<NeededSections> SectionsNeeded(const Game& g) {
  std::vector<NeededSections> needed;
  for (const CallArea& area : kCallAreas) {
    NeededSections entry{area.caption, {}};
    for (int section = area.first; section <= area.last; ++section) {
      if (g.map.SectionStatus[section] != SectionState::Worked)
        entry.sections.push_back(g.map.SectionName[section].str());
    }
    if (!entry.sections.empty()) needed.push_back(std::move(entry));
  }
  return needed;
}

}  // namespace

ResultsSummary ComputeResults(const Game& g) {
  ResultsSummary summary;
  summary.contacts = g.log.Mynumber > 1 ? g.log.Mynumber - 1 : 0;
  summary.sections = g.log.SectionsWorked;
  summary.score = 2 * g.log.SectionsWorked * summary.contacts;
  summary.scoreText = FormatScore(summary.score);
  summary.rateText = RateText(summary.contacts, g.clock.OpHours * 60 + g.clock.OpMinutes);
  summary.dupes = g.log.DupeCount;
  summary.lids = g.log.ErrorCount;
  summary.pileCallers = g.pile.heard;
  summary.pileWorked = g.pile.worked;
  summary.pileGaveUp = g.pile.gaveUp;
  summary.opHours = g.clock.OpHours;
  summary.opMinutes = g.clock.OpMinutes;
  summary.operatingTime = FormatOperatingTime(g.clock.OpHours, g.clock.OpMinutes);

  const LogbookContacts log = ReadableContacts(g.log.book);
  summary.unreadLines = log.unread;
  for (const LoggedContact& contact : log.contacts) {
    int band = BandIndex(contact.band);
    if (band >= 0) ++summary.contactsPerBand[band];
    // A contact outside the contest period (only in a log edited by hand)
    // has no bar in the chart.
    int hour = ContestHour(contact);
    if (hour >= 0 && hour < kContestHours) ++summary.contactsPerHour[hour];
  }
  summary.sectionsNeeded = SectionsNeeded(g);
  return summary;
}

}  // namespace tovk
