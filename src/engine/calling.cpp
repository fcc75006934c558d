// The other station's side of a contact: the player calls the station heard,
// and the station answers the player, works somebody else, or says it has
// been worked before.
#include "engine/actions.h"

#include <array>
#include <string>
#include <utility>

#include "engine/station_in_hand.h"
#include "world/clock.h"
#include "world/sections.h"
#include "world/text.h"

namespace tovk {
namespace {

// The player calls the station in hand: "W1AW DE K1XYZ".
Transmission CallToStation(const Game& g) {
  return ByPlayer(g).Call(g.Hiscall).Word("DE").Call(g.Mycall);
}

// The call to a station whose callsign may not have been copied.
Transmission CallLine(const Game& g, bool sectionFallback) {
  if (g.PartReceived[Part::Call]) return CallToStation(g);
  if (sectionFallback)
    return ByPlayer(g).Word("QRZ").Add(SaidKind::Section, g.Hissection).Word("DE").Call(g.Mycall);
  return ByPlayer(g).Word("QRZ").Word("DE").Call(g.Mycall);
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
    g.StationState = ssHeardQRZ;
    NoResponse(g, NoResponseKind::NoResponse);
    return;
  }
  if (g.Draw(10) < 5) g.Say(ByStationInHand(g).Words("I'M IN QSO"));
  g.Say(ByStationInHand(g).Call(g.OtherCall).Word("DE").Call(g.Hiscall).Words("SRI QRM, RPT"));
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
  if (g.Band == "40" && g.Hour >= 20 && !HeardByStation(g)) {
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
      g.Say(ByStationInHand(g).Call(g.Mycall).Words("Worked before"));
      break;
    case 1:
      g.Say(ByStationInHand(g).Call(g.Mycall).Words("Worked B4"));
      break;
    case 2:
      g.Say(ByStationInHand(g).Call(g.Mycall).Words("B4"));
      break;
    case 3:
      g.Say(ByStationInHand(g).Call(g.Mycall).Words("B4 B4"));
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
  g.PartText[Part::Number] = g.Hisnumber.str();
  g.PartText[Part::Precedence] = g.Hisprec.str();
  g.PartText[Part::Call] = g.Hiscall.str();
  g.PartText[Part::CheckWord] = "Check";
  g.PartText[Part::Check] = g.Hischeck.str();
  g.PartText[Part::Section] = g.Hissection.str();
  if (g.Hissection == "NWT" && g.Draw(10) >= 5) g.PartText[Part::Section] = "YU";
  g.PartReceived[Part::Signoff] = true;

  if (g.Draw(10) == 9) {
    g.Say(ByStationInHand(g).Call(g.Mycall).Word("DE").Call(g.Hiscall));
    g.PartReceived[Part::Call] = true;
    AutoFillSectionFromPrefix(g);
    return;
  }
  Transmission exchange = ByStationInHand(g).Call(g.Mycall).Word("UR");
  for (const auto& [part, kind] : kExchangeSaid) {
    std::string text(Trim(g.PartText[part].str(), " "));
    if (g.PartReceived[part] || g.Draw(10) >= 5) {
      g.PartReceived[part] = true;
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
  if (!AutoDetecting(g)) return;
  if (g.PartReceived[Part::Number]) SetFieldText(g, Field::Number, g.Hisnumber);
  if (g.PartReceived[Part::Precedence]) SetFieldText(g, Field::Precedence, g.Hisprec);
  if (g.PartReceived[Part::Call]) SetFieldText(g, Field::Call, g.Hiscall);
  if (g.PartReceived[Part::Check]) SetFieldText(g, Field::Check, g.Hischeck);
  if (!g.PartReceived[Part::Section]) return;
  SetFieldText(g, Field::Section, g.Hissection);
  MarkSectionHeard(g);
}

}  // namespace

void CallStation(Game& g) {
  g.SetAutoCqTimer(false);
  ++g.CallAttempts;
  AdvanceClock(g, 1 + g.Draw(3), true);
  switch (g.StationState) {
    case ssCalledMe:
      CallStationThatCalledMe(g, CallLine(g, g.PartReceived[Part::Section]));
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
    default:  // nobody there (ssNone, ssCQSent)
      g.Say(ByPlayer(g).Word("QRZ").Word("DE").Call(g.Mycall));
      g.CallAttempts = 0;
      NoResponse(g, NoResponseKind::NoResponse);
      break;
  }
  EngineStep(g);
}

void StationReply(Game& g) {
  if (DeclinedAsWorkedBefore(g)) return;
  StationSendsExchange(g);
  FillCopiedFields(g);
  g.StationState = ssCalledMe;
  EngineStep(g);
}

bool HeardByStation(Game& g) {
  return g.Draw(g.PowerFactor) < g.CallAttempts;
}

bool PowerChance(Game& g) {
  int draw = g.Draw(10);
  return g.PowerFactor == 10 ? draw > 3 : draw > 6;
}

void AnswerOtherStation(Game& g) {
  g.OtherCall = g.Hiscall.str();
  g.StationState = ssQSOInProgress;
  ChooseOtherCall(g);
  g.Say(ByStationInHand(g).Call(g.OtherCall).Word("DE").Call(g.Hiscall));
  g.PartReceived[Part::Call] = true;
}

}  // namespace tovk
