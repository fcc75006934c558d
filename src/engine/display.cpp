// The display refresh after every action: the status bar, the call button's
// caption, the Log button under Assist and the end of the contest; also the
// set of operating controls that are enabled and disabled together, and the
// Yes/No confirmation.
#include "engine/actions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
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
    case ssPileUp:
      return "Pile-up";
    default:
      return "";  // ssCQSent shows nothing
  }
}

// A status panel's text made in place: the display refresh runs after
// every action and sets every panel, so its texts are made without
// allocating and reach the screen only when they change.
class PanelText {
 public:
  PanelText& Add(std::string_view text) {
    const std::size_t n = std::min(text.size(), buffer_.size() - size_);
    std::copy_n(text.data(), n, buffer_.data() + size_);
    size_ += n;
    return *this;
  }
  PanelText& Number(int value) {
    const auto [end, error] =
        std::to_chars(buffer_.data() + size_, buffer_.data() + buffer_.size(), value);
    if (error == std::errc()) size_ = static_cast<std::size_t>(end - buffer_.data());
    return *this;
  }
  // As TwoDigits: a "0" in front of 9 or less.
  PanelText& TwoDigits(int value) {
    if (value <= 9) Add("0");
    return Number(value);
  }
  // Keeps the first `bytes` of the text.
  PanelText& Keep(std::size_t bytes) {
    size_ = std::min(size_, bytes);
    return *this;
  }
  std::string_view View() const { return {buffer_.data(), size_}; }

 private:
  std::array<char, 32> buffer_{};
  std::size_t size_ = 0;
};

// Sets one of the clock's texts, which mostly stays as it was.
void SetClockText(Text<3>& clockText, std::string_view text) {
  if (clockText.str() != text) clockText = text;
}

// A number as its panel shows it.
PanelText NumberText(int value) {
  PanelText text;
  text.Number(value);
  return text;
}

PanelText RateText(const GameState& s) {
  int minutes = s.clock.OpHours * 60 + s.clock.OpMinutes;
  if (s.log.Mynumber < 2 || minutes == 0) return PanelText().Add("-");
  return NumberText((s.log.Mynumber - 1) * 60 / minutes);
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
  // The clock's texts hold at most three characters, as the log's time
  // stamp reads them; the operating time is cut the same way. Digits and
  // the minus sign are one byte each.
  const auto clockText = [](int value) { return PanelText().TwoDigits(value).Keep(3); };
  g.SetStatusPanel(StatusPanel::OpTime, PanelText()
                                            .Add(clockText(g.clock.OpHours).View())
                                            .Add(":")
                                            .Add(clockText(g.clock.OpMinutes).View())
                                            .Add(":")
                                            .TwoDigits(g.clock.Second)
                                            .View());

  SetClockText(g.clock.HourText, clockText(g.clock.Hour).View());
  SetClockText(g.clock.MinuteText, clockText(g.clock.Minute).View());
  g.SetStatusPanel(
      StatusPanel::Gmt,
      PanelText().Add(g.clock.HourText.str()).Add(":").Add(g.clock.MinuteText.str()).View());

  int localHour = g.clock.Hour - 5;
  if (localHour < 0) localHour += 24;
  g.SetStatusPanel(StatusPanel::Local,
                   PanelText().TwoDigits(localHour).Add(":").Add(g.clock.MinuteText.str()).View());

  g.SetStatusPanel(StatusPanel::Qsos, NumberText(g.log.Mynumber - 1).View());
  g.SetStatusPanel(StatusPanel::Sections, NumberText(g.log.SectionsWorked).View());
  g.SetStatusPanel(StatusPanel::Score,
                   FormatScore(g.log.SectionsWorked * 2 * (g.log.Mynumber - 1)));
  g.SetStatusPanel(StatusPanel::Rate, RateText(g).View());
  g.SetStatusPanel(StatusPanel::Dups, NumberText(g.log.DupeCount).View());
  g.SetStatusPanel(StatusPanel::Lids, NumberText(g.log.ErrorCount).View());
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
