// Choosing and running the next step of the contact.
#include "engine/next_step.h"

#include "engine/actions.h"
#include "engine/pile_up.h"
#include "engine/station_in_hand.h"
#include "world/clock.h"

namespace tovk {
namespace {

// After the QSL: the contact is still in hand and the operating buttons are
// still on. A mishap during the QSL clears the contact (and, without Assist,
// switches the buttons off); the end of the contest switches them off, though
// the display refresh under Assist turns the Log button on again.
bool StillLoggable(const Game& g) {
  return g.IsEnabled(Command::SendQsl) && g.IsEnabled(Command::LogQso) &&
         g.contact.StationState == ssCalledMe && g.contact.ExchangeSent &&
         EveryPartReceived(g.contact);
}

// Parts missing: "AGN", or, when the player wants it, the one part alone.
NextStep AskForMissing(const Game& g) {
  if (g.options.Activity.askOnePart && OnlyMissingPart(g.contact)) return NextStep::AskForPart;
  return NextStep::AskForRepeat;
}

NextStep StepInContact(const Game& g) {
  // "Again?" until the callsign is copied: the message needs it.
  if (!PartCopied(g.contact, Part::Call)) return AskForMissing(g);
  // A station logged before would be refused as a duplicate.
  if (StationInHandWorked(g)) return NextStep::SendWorkedBefore;
  if (!g.contact.ExchangeSent) return NextStep::SendMessage;
  if (!EveryPartReceived(g.contact)) return AskForMissing(g);
  return NextStep::QslAndLog;
}

}  // namespace

NextStep ChooseNextStep(const Game& g) {
  // The operating buttons off before the contest is over: back on the air.
  if (!g.IsEnabled(Command::CallCq) && !ContestIsOver(g)) return NextStep::GoOnTheAir;
  switch (g.contact.StationState) {
    case ssNone:
    case ssCQSent:
      return NextStep::CallCQ;
    case ssCalledMe:
      return StepInContact(g);
    case ssPileUp:
      return NextStep::PickFromPile;
    default:
      // Heard calling CQ, asking QRZ, only its section, or working somebody else.
      return NextStep::CallStation;
  }
}

Command FirstButtonOf(NextStep step) {
  switch (step) {
    case NextStep::GoOnTheAir:
      return Command::Qrv;
    case NextStep::CallCQ:
      return Command::CallCq;
    case NextStep::CallStation:
      return Command::CallStation;
    case NextStep::PickFromPile:
      return Command::CallStation;
    case NextStep::AskForRepeat:
    case NextStep::AskForPart:
      return Command::Repeat;
    case NextStep::SendWorkedBefore:
      return Command::SendDuplicate;
    case NextStep::SendMessage:
      return Command::SendMessage;
    case NextStep::QslAndLog:
      return Command::SendQsl;
  }
  return Command::CallCq;
}

std::optional<Part> OnlyMissingPart(const ContactInHand& c) {
  std::optional<Part> missing;
  for (Part part : kExchangeParts) {
    if (PartCopied(c, part)) continue;
    if (missing) return std::nullopt;
    missing = part;
  }
  return missing;
}

bool RunNextStep(Game& g) {
  const NextStep step = ChooseNextStep(g);
  if (!g.IsEnabled(FirstButtonOf(step))) return false;
  switch (step) {
    case NextStep::GoOnTheAir:
      GoOnTheAir(g);
      return true;
    case NextStep::CallCQ:
      CallCq(g);
      return true;
    case NextStep::CallStation:
      CallStation(g);
      return true;
    case NextStep::PickFromPile:
      SetFieldText(g, Field::Call, StrongestWholeCaller(g).value_or(""));
      CallStation(g);
      return true;
    case NextStep::AskForRepeat:
      AskForRepeat(g);
      return true;
    case NextStep::AskForPart:
      AskForPart(g, OnlyMissingPart(g.contact).value_or(Part::Call));
      return true;
    case NextStep::SendWorkedBefore:
      SendWorkedBefore(g);
      return true;
    case NextStep::SendMessage:
      SendExchange(g, Command::SendMessage);
      return true;
    case NextStep::QslAndLog:
      SendQsl(g);
      if (StillLoggable(g)) LogQso(g);
      return true;
  }
  return true;
}

}  // namespace tovk
