// The other station's side of a contact: the player calls the station heard,
// and the station answers the player, works somebody else, or says it has
// been worked before.
#include "engine/actions.h"

#include <array>
#include <string>
#include <utility>

#include "engine/pile_up.h"
#include "engine/station_in_hand.h"
#include "world/clock.h"
#include "world/sections.h"
#include "world/text.h"

namespace tovk {
namespace {

// The player calls the station in hand: "W1AW DE K1XYZ".
Transmission CallToStation(const Game& g) {
  return ByPlayer(g).Call(g.contact.Hiscall).Word("DE").Call(g.own.Mycall);
}

// The call to a station whose callsign may not have been copied.
Transmission CallLine(const Game& g, bool sectionFallback) {
  if (g.contact.PartReceived[Part::Call]) return CallToStation(g);
  if (sectionFallback)
    return ByPlayer(g)
        .Word("QRZ")
        .Add(SaidKind::Section, g.contact.Hissection)
        .Word("DE")
        .Call(g.own.Mycall);
  return ByPlayer(g).Word("QRZ").Word("DE").Call(g.own.Mycall);
}

// The QRM line: two stations over each other under noise.
Transmission QrmLine(const Game& g) {
  return ByQrm(g)
      .Lose(SaidKind::Noise, {}, Noise::QrmOpening, Gap::None)
      .Add(SaidKind::ProcedureWord, "QRM", Gap::Wide)
      .Lose(SaidKind::Noise, {}, Noise::QrmClosing, Gap::Wide);
}

void CallStationThatCalledMe(Game& g, const Transmission& call) {
  g.Say(call);
  if (HeardByStation(g)) {
    StationReply(g);
    return;
  }
  NoResponse(g, NoResponseKind::NoResponse);
}

// A station calling CQ or asking QRZ: if it hears the player it answers the
// player or whoever else called it.
void CallStationLookingForContacts(Game& g) {
  if (!HeardByStation(g)) {
    NoResponse(g, NoResponseKind::NoResponse);
    return;
  }
  if (PowerChance(g)) {
    StationReply(g);
    return;
  }
  AnswerOtherStation(g);
}

void CallStationInQSO(Game& g) {
  int reaction = g.Draw(3);
  g.Say(CallToStation(g));
  if (reaction == 0) {
    CallStationLookingForContacts(g);
    return;
  }
  if (reaction == 1) {
    // Its contact has just ended: it is asking QRZ now.
    g.contact.StationState = ssHeardQRZ;
    NoResponse(g, NoResponseKind::NoResponse);
    return;
  }
  if (g.Draw(10) < 5) g.Say(ByStationInHand(g).Words("I'M IN QSO"));
  g.Say(ByStationInHand(g)
            .Call(g.contact.OtherCall)
            .Word("DE")
            .Call(g.contact.Hiscall)
            .Words("SRI QRM, RPT"));
}

void CallStationThatCalledSomeone(Game& g) {
  g.Say(CallToStation(g));
  if (HeardByStation(g)) {
    g.Say(FrequencyInUse());
    return;
  }
  if (HeardByStation(g)) {
    g.Say(QrmLine(g));
    return;
  }
  if (g.radio.Band == "40" && g.clock.Hour >= 20 && !HeardByStation(g)) {
    g.Say(QrmLine(g));
    return;
  }
  if (HeardByStation(g)) {
    AnswerOtherStation(g);
    return;
  }
  StationReply(g);
}

// The parts of the station's exchange after "UR", in the order sent.
constexpr std::array<std::pair<Part, SaidKind>, 6> kExchangeSaid = {{
    {Part::Number, SaidKind::Number},
    {Part::Precedence, SaidKind::Precedence},
    {Part::Call, SaidKind::Callsign},
    {Part::CheckWord, SaidKind::ProcedureWord},
    {Part::Check, SaidKind::Check},
    {Part::Section, SaidKind::Section},
}};

// A station already worked declines; false when it answers after all.
bool DeclinedAsWorkedBefore(Game& g) {
  if (!(g.Draw(10) < 7 && StationInHandWorked(g))) return false;
  switch (g.Draw(7)) {
    case 0:
      g.Say(ByStationInHand(g).Call(g.own.Mycall).Words("Worked before"));
      break;
    case 1:
      g.Say(ByStationInHand(g).Call(g.own.Mycall).Words("Worked B4"));
      break;
    case 2:
      g.Say(ByStationInHand(g).Call(g.own.Mycall).Words("B4"));
      break;
    case 3:
      g.Say(ByStationInHand(g).Call(g.own.Mycall).Words("B4 B4"));
      break;
    default:
      NoResponse(g, NoResponseKind::NoResponse);
      break;
  }
  return true;
}

// The station sends its exchange; each part not yet copied is lost in noise
// with even odds.
void StationSendsExchange(Game& g) {
  g.contact.PartText[Part::Number] = g.contact.Hisnumber.str();
  g.contact.PartText[Part::Precedence] = g.contact.Hisprec.str();
  g.contact.PartText[Part::Call] = g.contact.Hiscall.str();
  g.contact.PartText[Part::CheckWord] = "Check";
  g.contact.PartText[Part::Check] = g.contact.Hischeck.str();
  g.contact.PartText[Part::Section] = g.contact.Hissection.str();
  if (g.contact.Hissection == "NWT" && g.Draw(10) >= 5) g.contact.PartText[Part::Section] = "YU";
  g.contact.PartReceived[Part::Signoff] = true;

  if (g.Draw(10) == 9) {
    g.Say(ByStationInHand(g).Call(g.own.Mycall).Word("DE").Call(g.contact.Hiscall));
    g.contact.PartReceived[Part::Call] = true;
    AutoFillSectionFromPrefix(g);
    return;
  }
  Transmission exchange = ByStationInHand(g).Call(g.own.Mycall).Word("UR");
  for (const auto& [part, kind] : kExchangeSaid) {
    std::string text(Trim(g.contact.PartText[part].str(), " "));
    if (g.contact.PartReceived[part] || g.Draw(10) >= 5) {
      g.contact.PartReceived[part] = true;
      exchange.Add(kind, std::move(text));
      continue;
    }
    exchange.Lose(kind, std::move(text), LostInExchange(kind), Gap::None);
  }
  g.Say(exchange);
  if (g.Draw(10) < 4) g.Say(ByStationInHand(g).Word("QSL?"));
}

// With Auto detect on (and not copying by ear), what was copied goes into the
// entry fields.
void FillCopiedFields(Game& g) {
  if (!AutoDetecting(g.options)) return;
  if (g.contact.PartReceived[Part::Number]) SetFieldText(g, Field::Number, g.contact.Hisnumber);
  if (g.contact.PartReceived[Part::Precedence])
    SetFieldText(g, Field::Precedence, g.contact.Hisprec);
  if (g.contact.PartReceived[Part::Call]) SetFieldText(g, Field::Call, g.contact.Hiscall);
  if (g.contact.PartReceived[Part::Check]) SetFieldText(g, Field::Check, g.contact.Hischeck);
  if (!g.contact.PartReceived[Part::Section]) return;
  SetFieldText(g, Field::Section, g.contact.Hissection);
  MarkSectionHeard(g);
}

}  // namespace

void CallStation(Game& g) {
  g.SetAutoCqTimer(false);
  ++g.contact.CallAttempts;
  AdvanceClock(g, 1 + g.Draw(3), true);
  switch (g.contact.StationState) {
    case ssCalledMe:
      CallStationThatCalledMe(g, CallLine(g, g.contact.PartReceived[Part::Section]));
      break;
    case ssHeardSection:
      CallStationThatCalledMe(g, CallLine(g, true));
      break;
    case ssHeardQRZ:
    case ssHeardCQ:
      g.Say(CallToStation(g));
      CallStationLookingForContacts(g);
      break;
    case ssQSOInProgress:
      CallStationInQSO(g);
      break;
    case ssCalledSomeone:
      CallStationThatCalledSomeone(g);
      break;
    case ssPileUp:
      CallIntoPile(g);
      break;
    default:  // nobody there (ssNone, ssCQSent)
      g.Say(ByPlayer(g).Word("QRZ").Word("DE").Call(g.own.Mycall));
      g.contact.CallAttempts = 0;
      NoResponse(g, NoResponseKind::NoResponse);
      break;
  }
  EngineStep(g);
}

void StationReply(Game& g) {
  if (DeclinedAsWorkedBefore(g)) return;
  StationSendsExchange(g);
  FillCopiedFields(g);
  g.contact.StationState = ssCalledMe;
  EngineStep(g);
}

bool HeardByStation(Game& g) {
  return g.Draw(g.own.PowerFactor) < g.contact.CallAttempts;
}

bool PowerChance(Game& g) {
  int draw = g.Draw(10);
  return g.own.PowerFactor == 10 ? draw > 3 : draw > 6;
}

void AnswerOtherStation(Game& g) {
  g.contact.OtherCall = g.contact.Hiscall.str();
  g.contact.StationState = ssQSOInProgress;
  ChooseOtherCall(g);
  g.Say(ByStationInHand(g).Call(g.contact.OtherCall).Word("DE").Call(g.contact.Hiscall));
  g.contact.PartReceived[Part::Call] = true;
}

}  // namespace tovk
