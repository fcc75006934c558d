// The display refresh after every action: the status bar, the call button's
// caption, the Log button under Assist and the end of the contest; also the
// set of operating controls that are enabled and disabled together, and the
// Yes/No confirmation.
#include "engine/actions.h"
#include "engine/logbook_stamp.h"
#include "world/clock.h"
#include "world/text.h"

namespace tovk {
namespace {

constexpr Command kOperatingControls[] = {
    Command::SendQsl,      Command::Repeat,    Command::SendDuplicate,  Command::SendMessage,
    Command::SendNumber,   Command::SendCheck, Command::SendPrecedence, Command::SendSection,
    Command::ClearContact, Command::CallCq,    Command::AutoCq,         Command::TuneBand,
    Command::CallStation,  Command::CheckLog,  Command::LogQso,         Command::Timeout,
};

const char* StateText(int state) {
  switch (state) {
    case ssNone:
      return "--";
    case ssCalledMe:
      return "Called me";
    case ssHeardQRZ:
      return "Heard QRZ";
    case ssHeardCQ:
      return "Heard CQ";
    case ssQSOInProgress:
      return "QSO in progress";
    case ssCalledSomeone:
      return "Called someone";
    case ssHeardSection:
      return "Heard Section";
    default:
      return "";  // ssCQSent shows nothing
  }
}

std::string RateText(const GameState& s) {
  int minutes = s.clock.OpHours * 60 + s.clock.OpMinutes;
  if (s.log.Mynumber < 2 || minutes == 0) return "-";
  return std::to_string((s.log.Mynumber - 1) * 60 / minutes);
}

std::string CallButtonCaption(const GameState& s) {
  const std::string qrzSection = CutToCharacters("QRZ " + s.contact.Hissection, 10);
  if (s.contact.StationState == ssNone) return "QRZ";
  if (s.contact.StationState == ssHeardSection) return qrzSection;
  if (s.contact.PartReceived[Part::Call]) return "Call Stn";
  if (s.contact.PartReceived[Part::Section]) return qrzSection;
  return "QRZ";
}

}  // namespace

void RefreshDisplay(Game& g) {
  g.clock.HourText = TwoDigits(g.clock.OpHours);
  g.clock.MinuteText = TwoDigits(g.clock.OpMinutes);
  g.SetStatusPanel(StatusPanel::OpTime,
                   g.clock.HourText + ":" + g.clock.MinuteText + ":" + TwoDigits(g.clock.Second));

  g.clock.HourText = TwoDigits(g.clock.Hour);
  g.clock.MinuteText = TwoDigits(g.clock.Minute);
  g.SetStatusPanel(StatusPanel::Gmt, g.clock.HourText + ":" + g.clock.MinuteText);

  int localHour = g.clock.Hour - 5;
  if (localHour < 0) localHour += 24;
  g.SetStatusPanel(StatusPanel::Local, TwoDigits(localHour) + ":" + g.clock.MinuteText);

  g.SetStatusPanel(StatusPanel::Qsos, std::to_string(g.log.Mynumber - 1));
  g.SetStatusPanel(StatusPanel::Sections, std::to_string(g.log.SectionsWorked));
  g.SetStatusPanel(StatusPanel::Score,
                   FormatScore(g.log.SectionsWorked * 2 * (g.log.Mynumber - 1)));
  g.SetStatusPanel(StatusPanel::Rate, RateText(g));
  g.SetStatusPanel(StatusPanel::Dups, std::to_string(g.log.DupeCount));
  g.SetStatusPanel(StatusPanel::Lids, std::to_string(g.log.ErrorCount));
  g.SetStatusPanel(StatusPanel::State, StateText(g.contact.StationState));

  if (ContestIsOver(g)) {
    // Stop Auto CQ before the box: a modal box keeps the timer ticking.
    g.SetAutoCqTimer(false);
    g.ShowMessage("Contest is over");
    EnableOperatingControls(g, false);
    // The message comes back after every later action; the summary and the
    // history line only once, when the application takes the end up.
    if (!g.contestEndHandled) {
      g.contestEndHandled = true;
      g.contestEndPending = true;
    }
  }

  g.SetCallButtonCaption(CallButtonCaption(g));

  // Under Assist the log waits until the own exchange has been sent.
  if (g.options.Assist) g.SetButtonEnabled(Command::LogQso, g.contact.ExchangeSent);
}

void EnableOperatingControls(Game& g, bool enabled) {
  for (Command button : kOperatingControls) g.SetButtonEnabled(button, enabled);
}

bool Confirm(Game& g, const std::string& question) {
  return g.screen.AskYesNo(question);
}

}  // namespace tovk
