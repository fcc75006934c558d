// The logbook: logging the contact in hand after its three tests (exchange
// sent, not a duplicate, every part copied), scoring it, the next caller, and
// the questions "Check log" answers.
#include "engine/actions.h"

#include <string>

#include "engine/logbook_stamp.h"
#include "engine/pile_up.h"
#include "engine/station_in_hand.h"
#include "engine/typed_exchange.h"
#include "world/clock.h"
#include "world/section_map.h"
#include "world/sections.h"
#include "world/station_pool.h"
#include "world/text.h"

namespace tovk {
namespace {

// "Data incomplete, you still need the " and the missing parts, without the
// last comma. A blank callsign or section is missing too: no contact is
// logged without them.
template <class Copied>
std::string IncompleteDataMessage(Copied copied) {
  std::string text = "Data incomplete, you still need the ";
  if (!copied(Part::Number)) text += " Number,";
  if (!copied(Part::Precedence)) text += " Precedence, ";
  if (!copied(Part::Call)) text += " Call, ";
  if (!copied(Part::Check)) text += " Check, ";
  if (!copied(Part::Section)) text += " Section,";
  auto comma = text.rfind(',');
  if (comma != std::string::npos) text.erase(comma, 1);
  return text;
}

// A contact logged now, under the time of the last display refresh, on the
// band in use, with the player's serial number.
LoggedContact ContactNow(const GameState& s, const ExchangeText& logged) {
  const LogbookTime now = LogbookTimeNow(s);
  return {.day = now.day,
          .hour = now.hour,
          .minute = now.minute,
          .call = logged.call,
          .band = s.radio.Band.str(),
          .number = logged.number,
          .prec = logged.prec,
          .check = logged.check,
          .section = logged.section,
          .serial = s.log.Mynumber,
          .sent = std::nullopt};
}

// The log takes the station's own number, precedence and check and the
// callsign and section as typed.
ExchangeText StationLogged(const GameState& s) {
  return {std::string(Trim(s.contact.Hisnumber.str(), " ")), s.contact.Hisprec.str(),
          s.contact.Hiscall.str(), s.contact.Hischeck.str(), s.contact.Hissection.str()};
}

// The station's section becomes worked; a section worked before is not
// counted again. A station without a section credits none.
void CreditSection(Game& g) {
  auto section = SectionOfStationInHand(g);
  if (!section || g.map.SectionStatus[*section] == SectionState::Worked) return;
  ++g.log.SectionsWorked;
  g.map.SectionStatus[*section] = SectionState::Worked;
  UpdateAreaCompletion(g);
  UpdateSectionDisplay(g, *section);
}

// Right after a contact, the next station may call at once: often while the
// player is running (the contact still in hand), now and then otherwise.
void NextCaller(Game& g) {
  bool running = g.contact.StationState == ssCQSent || g.contact.StationState == ssCalledMe;
  bool calls = running && g.Draw(10) < g.clock.Activity;
  if (!calls) calls = g.Draw(10) < 2;
  if (!calls) return;
  // With pile-ups set, the next callers come as a pile, those left waiting
  // among them.
  if (g.options.Activity.callers > 1) {
    AnswerCqWithPile(g, NoResponseKind::BlankLine);
    return;
  }
  SelectStation(g, true);
  if (!g.contact.StationHeard) {
    NoResponse(g, NoResponseKind::BlankLine);
    return;
  }
  MakeExchange(g);
  StationReply(g);
}

void LogContact(Game& g) {
  g.clock.DayText = std::to_string(g.clock.Day);
  g.log.MynumberText = PadLeft(std::to_string(g.log.Mynumber), 4, ' ');
  if (g.options.Sound.copyByEar) {
    // Copied by ear, the log holds what the player typed, and the station's
    // real exchange is kept beside it.
    LoggedContact contact = ContactNow(g, TypedExchange(g));
    contact.sent = g.contact.StationSent;
    g.AddToLogbook(LogbookEntry::Of(std::move(contact)));
  } else {
    g.AddToLogbook(LogbookEntry::Of(ContactNow(g, StationLogged(g))));
  }
  g.screen.ContactEnded();
  ++g.log.Mynumber;
  g.SetQsoNumber(std::to_string(g.log.Mynumber));
  CreditSection(g);
  if (InPool(g.contact.StationIndex)) {
    g.pool.stations[g.contact.StationIndex].band = g.radio.Band.str();
    g.pool.stations[g.contact.StationIndex].worked = StationLogState::Worked;
  }
  g.contact.ExchangeSent = false;
  ++g.checkpoints;  // a logged contact is kept in the recovery copy
  if (g.options.AutoClear) ClearContact(g);
  NextCaller(g);
  EngineStep(g);
  UpdateAreaDisplay(g);
}

// "Check log" on a copied section; a station without a section gets no answer.
void ReportSection(Game& g) {
  auto section = SectionOfStationInHand(g);
  if (!section) return;
  if (g.map.SectionStatus[*section] == SectionState::Worked) {
    g.ShowMessage(g.contact.Hissection + " has been Worked");
    return;
  }
  g.ShowMessage(g.contact.Hissection + " is Needed");
}

}  // namespace

void LogQso(Game& g) {
  if (!g.contact.ExchangeSent) {
    g.Say(ByStationInHand(g).Word("RPT?"));
    g.ShowMessage("Send the Contest Exchange first!");
    ++g.log.ErrorCount;
    EngineStep(g);
    return;
  }
  if (StationInHandWorked(g)) {
    g.ShowMessage("Duplicate! " + g.contact.Hiscall + " was worked on " + BandOfStationInHand(g));
    ++g.log.DupeCount;
    EngineStep(g);
    return;
  }
  const bool complete =
      g.options.Sound.copyByEar ? EveryFieldCopied(g) : EveryPartReceived(g.contact);
  if (!complete) {
    ++g.log.ErrorCount;
    g.TempText =
        g.options.Sound.copyByEar
            ? IncompleteDataMessage([&](Part part) { return FieldCopied(g, part); })
            : IncompleteDataMessage([&](Part part) { return PartCopied(g.contact, part); });
    g.ShowMessage(g.TempText);
    EngineStep(g);
    return;
  }
  LogContact(g);
}

void CheckLog(Game& g) {
  bool callCopied = g.contact.PartReceived[Part::Call];
  bool sectionCopied = g.contact.PartReceived[Part::Section];
  if (!callCopied && !sectionCopied) {
    g.ShowMessage("Check What?");
    AdvanceClock(g, 2, true);
  } else if (callCopied && StationInHandWorked(g)) {
    // A worked callsign is the answer that matters, whatever its section.
    g.ShowMessage(g.contact.Hiscall + " Worked on " + BandOfStationInHand(g));
    AdvanceClock(g, 5, true);
  } else {
    AdvanceClock(g, 5, true);
    if (sectionCopied) {
      ReportSection(g);
    } else {
      g.ShowMessage(g.contact.Hiscall + " Not yet worked");
    }
  }
  EngineStep(g);
}

}  // namespace tovk
