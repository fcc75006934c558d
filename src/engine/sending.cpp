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
Transmission OnePart(const Game& g, Command sender) {
  switch (sender) {
    case Command::SendNumber:
      return ByPlayer(g).Add(SaidKind::Number, std::to_string(g.log.Mynumber));
    case Command::SendPrecedence:
      return ByPlayer(g).Add(SaidKind::Precedence, g.own.Myprec);
    case Command::SendCheck:
      return ByPlayer(g).Add(SaidKind::Check, g.own.Mycheck);
    default:
      return ByPlayer(g).Add(SaidKind::Section, g.own.Mysection);
  }
}

// The whole exchange: "W1AW UR 12 A K1XYZ Check 72 CT".
Transmission WholeExchange(const Game& g) {
  return ByPlayer(g)
      .Call(g.contact.Hiscall)
      .Word("UR")
      .Add(SaidKind::Number, std::to_string(g.log.Mynumber))
      .Add(SaidKind::Precedence, g.own.Myprec)
      .Call(g.own.Mycall)
      .Word("Check")
      .Add(SaidKind::Check, g.own.Mycheck)
      .Add(SaidKind::Section, g.own.Mysection);
}

// The station did not copy the exchange and asks for it again: the exchange
// counts as not sent until the next send.
void StationAsksForRepeat(Game& g) {
  g.TempText = kRepeatRequests[g.Draw(8)];
  g.Say(ByStationInHand(g).Words(g.TempText));
  g.contact.ExchangeSent = false;
  if (g.options.Assist) g.SetButtonEnabled(Command::LogQso, false);
}

}  // namespace

void SendExchange(Game& g, Command sender) {
  g.contact.CallAttempts = 0;
  if (!PartCopied(g.contact, Part::Call)) {
    g.ShowMessage("Callsign not heard");
    ++g.log.ErrorCount;
    EngineStep(g);
    return;
  }
  if (sender == Command::SendMessage) {
    g.Say(WholeExchange(g));
    AdvanceClock(g, 1 + g.Draw(5), true);
  } else {
    AdvanceClock(g, 1 + g.Draw(3), true);
    g.Say(OnePart(g, sender));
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
  g.Say(ByPlayer(g).Word("QSL"));
  EngineStep(g);
  AdvanceClock(g, 1, true);
  if (g.contact.PartReceived[Part::Signoff]) {
    if (g.Draw(10) >= 5) {
      g.Say(ByStationInHand(g).Word("73").Word("CUL"));
    } else {
      g.Say(ByStationInHand(g).Word("TU"));
    }
    return;
  }
  if (g.Draw(10) >= 2) {
    g.contact.PartReceived[Part::Signoff] = true;
    g.Say(ByStationInHand(g).Word("TU"));
    return;
  }
  g.Say(ByStationInHand(g).Word("QSL?"));
}

void AskForRepeat(Game& g) {
  g.SetAutoCqTimer(false);
  g.Say(ByPlayer(g).Word("AGN"));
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
  g.Say(ByPlayer(g).Word("B4"));
  EngineStep(g);
  if (g.Draw(10) < 2) return;  // the station stays on
  if (g.Draw(10) >= 6) g.Say(ByStationInHand(g).Word("SRI"));
  g.contact.StationState = ssNone;
  ClearContact(g);
}

}  // namespace tovk
