// Asking the station in contact for one part of its exchange alone ("NR?",
// "PREC?", "CALL?", "CK?", "SEC?"): it says that part again as a short line
// of its own, which may be lost in noise as a part of a repeat may.
#include "engine/actions.h"

#include <string>

#include "engine/station_in_hand.h"
#include "world/clock.h"
#include "world/text.h"

namespace tovk {
namespace {

struct PartAsked {
  Part part;
  const char* request;  // what the player says
  SaidKind kind;        // what the station's answer is
  Field field;          // where Auto detect writes it
};

constexpr PartAsked kPartsAsked[] = {
    {Part::Number, "NR?", SaidKind::Number, Field::Number},
    {Part::Precedence, "PREC?", SaidKind::Precedence, Field::Precedence},
    {Part::Call, "CALL?", SaidKind::Callsign, Field::Call},
    {Part::Check, "CK?", SaidKind::Check, Field::Check},
    {Part::Section, "SEC?", SaidKind::Section, Field::Section},
};

const PartAsked& AskedOf(Part part) {
  for (const PartAsked& asked : kPartsAsked) {
    if (asked.part == part) return asked;
  }
  return kPartsAsked[0];
}

// What the part's entry field gets when it is copied.
std::string FieldTextOf(const Game& g, Part part) {
  switch (part) {
    case Part::Number:
      return g.contact.Hisnumber.str();
    case Part::Precedence:
      return g.contact.Hisprec.str();
    case Part::Call:
      return g.contact.Hiscall.str();
    case Part::Check:
      return g.contact.Hischeck.str();
    default:
      return g.contact.Hissection.str();  // the true section, also when "YU" was said
  }
}

// The part as the station says it: as it sent it in its exchange (a
// section may go out as "YU"), or as the game has it if it never did.
std::string PartAsSent(const Game& g, Part part) {
  const std::string sent(Trim(g.contact.PartText[part].str(), " "));
  if (!sent.empty()) return sent;
  return std::string(Trim(FieldTextOf(g, part), " "));
}

// The station says the part again: one already copied comes through, one
// not yet copied with even odds, as in a repeat of the whole exchange.
void StationRepeatsPart(Game& g, const PartAsked& asked) {
  std::string text = PartAsSent(g, asked.part);
  if (!g.contact.PartReceived[asked.part] && g.Draw(10) < 5) {
    g.Say(ByStationInHand(g).Lose(asked.kind, std::move(text), LostInExchange(asked.kind),
                                  Gap::None));
    return;
  }
  g.contact.PartReceived[asked.part] = true;
  g.Say(ByStationInHand(g).Add(asked.kind, std::move(text), Gap::None));
  if (!AutoDetecting(g.options)) return;
  SetFieldText(g, asked.field, FieldTextOf(g, asked.part));
  if (asked.part == Part::Section) MarkSectionHeard(g);
}

}  // namespace

std::string OnePartRequest(Part part) {
  return AskedOf(part).request;
}

void AskForPart(Game& g, Part part) {
  const PartAsked& asked = AskedOf(part);
  g.SetAutoCqTimer(false);
  g.Say(ByPlayer(g).Word(asked.request));
  AdvanceClock(g, 1 + g.Draw(3), true);
  // Only a station in contact with the player answers a request for a part;
  // it does so as often as it answers "AGN".
  if (g.contact.StationState != ssCalledMe || g.Draw(10) >= 7) {
    NoResponse(g, NoResponseKind::NoResponse);
  } else {
    StationRepeatsPart(g, asked);
  }
  EngineStep(g);
}

}  // namespace tovk
