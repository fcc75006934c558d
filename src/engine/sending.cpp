// The player's transmissions inside a contact: the exchange or one part of
// it, QSL, a request to repeat (AGN) and the notice "worked before" (B4).
#include "engine/actions.h"

#include <array>
#include <string>

#include "world/clock.h"

namespace tovk {
namespace {

constexpr std::array<const char*, 8> kRepeatRequests = {"SORRY OM, QRM ... TRY AGAIN",
                                                        "SCT?",
                                                        "CHEK?",
                                                        "PREC?",
                                                        "QRM ... AGN",
                                                        "SECT?",
                                                        "NUMBER?",
                                                        "CHECK?"};

// The one part of the exchange a single-part send button transmits.
std::string OnePart(const Game& g, Button sender) {
  switch (sender) {
    case Button::SendNumber:
      return std::to_string(g.log.Mynumber);
    case Button::SendPrecedence:
      return g.own.Myprec;
    case Button::SendCheck:
      return g.own.Mycheck;
    default:
      return g.own.Mysection;
  }
}

// The station did not copy the exchange and asks for it again: the exchange
// counts as not sent until the next send.
void StationAsksForRepeat(Game& g) {
  g.TempText = kRepeatRequests[g.Draw(8)];
  g.AppendLine(MemoId::Incoming, g.TempText);
  g.contact.ExchangeSent = false;
  if (g.options.Assist) g.SetButtonEnabled(Button::LogQso, false);
}

}  // namespace

void SendExchange(Game& g, Button sender) {
  g.contact.CallAttempts = 0;
  if (!PartCopied(g.contact, Part::Call)) {
    g.ShowMessage("Callsign not heard");
    ++g.log.ErrorCount;
    EngineStep(g);
    return;
  }
  if (sender == Button::SendMessage) {
    g.AppendLine(MemoId::Outgoing, g.contact.Hiscall + " UR " + std::to_string(g.log.Mynumber) +
                                       " " + g.own.Myprec + " " + g.own.Mycall + " Check " +
                                       g.own.Mycheck + " " + g.own.Mysection);
    AdvanceClock(g, 1 + g.Draw(5), true);
  } else {
    AdvanceClock(g, 1 + g.Draw(3), true);
    g.AppendLine(MemoId::Outgoing, OnePart(g, sender));
  }
  g.contact.ExchangeSent = true;

  if (g.contact.StationState == ssCalledMe && PowerChance(g)) {
    StationAsksForRepeat(g);
  } else if (g.contact.StationState == ssCalledMe) {
    StationReply(g);
  } else if (PowerChance(g)) {
    StationReply(g);
  } else {
    AnswerOtherStation(g);
  }
  EngineStep(g);
}

void SendQsl(Game& g) {
  g.SetAutoCqTimer(false);
  g.AppendLine(MemoId::Outgoing, "QSL");
  EngineStep(g);
  AdvanceClock(g, 1, true);
  if (g.contact.PartReceived[Part::Signoff]) {
    g.AppendLine(MemoId::Incoming, g.Draw(10) >= 5 ? "73 CUL" : "TU");
    return;
  }
  if (g.Draw(10) >= 2) {
    g.contact.PartReceived[Part::Signoff] = true;
    g.AppendLine(MemoId::Incoming, "TU");
    return;
  }
  g.AppendLine(MemoId::Incoming, "QSL?");
}

void AskForRepeat(Game& g) {
  g.SetAutoCqTimer(false);
  g.AppendLine(MemoId::Outgoing, "AGN");
  AdvanceClock(g, 1 + g.Draw(3), true);
  // After a clear (a mishap, Clr Xchg, a new CQ) nobody is in hand to ask.
  const bool nobodyInHand = g.contact.StationState == ssNone || g.contact.StationState == ssCQSent;
  if (nobodyInHand) {
    NoResponse(g, NoResponseKind::NoResponse);
  } else if (g.Draw(10) < 7) {
    StationReply(g);
  } else {
    NoResponse(g, NoResponseKind::NoResponse);
  }
  EngineStep(g);
}

void SendWorkedBefore(Game& g) {
  g.SetAutoCqTimer(false);
  g.AppendLine(MemoId::Outgoing, "B4");
  EngineStep(g);
  if (g.Draw(10) < 2) return;  // the station stays on
  if (g.Draw(10) >= 6) g.AppendLine(MemoId::Incoming, "SRI");
  g.contact.StationState = ssNone;
  ClearContact(g);
}

}  // namespace tovk
