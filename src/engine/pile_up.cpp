// The pile-up: who calls, how each is heard, and the pick.
#include "engine/pile_up.h"

#include <algorithm>
#include <utility>

#include "engine/actions.h"
#include "world/station_pool.h"
#include "world/text.h"

namespace tovk {
namespace {

// A caller's chance of being heard weak is the difficulty's share; a weak
// one is S1..S3, a strong one S4..S9.
PileCaller NewCaller(Game& g) {
  PileCaller caller;
  caller.poolIndex = g.contact.StationIndex;
  caller.call = g.pool.stations[g.contact.StationIndex].call.str();
  const bool weak = g.Draw(100) < g.options.Activity.weakShare;
  caller.strength = weak ? 1 + g.Draw(3) : 4 + g.Draw(6);
  caller.since = g.clock.ElapsedMinutes;
  caller.band = g.radio.Band.str();
  return caller;
}

bool InPile(const PileUp& pile, int poolIndex) {
  return std::any_of(pile.callers.begin(), pile.callers.end(),
                     [&](const PileCaller& c) { return c.poolIndex == poolIndex; });
}

// A waiting caller goes away the more likely the longer it has waited: one
// chance in ten for each minute; one who called on another band is gone.
bool GivesUp(Game& g, const PileCaller& caller) {
  if (caller.band != g.radio.Band.str()) return true;
  return g.Draw(10) < g.clock.ElapsedMinutes - caller.since;
}

// What a caller's line is: its callsign, or, weak, the part of it that came
// through with the rest lost in noise (the start or the end of it); a weak
// caller comes through whole one time in three, as its signal fades up.
Transmission CallerLine(Game& g, PileCaller& caller) {
  Transmission said{Sender{SenderKind::Station, caller.poolIndex, caller.call, {}}, {}};
  const int length = static_cast<int>(caller.call.size());
  caller.heardWhole = caller.strength > 3 || length < 3 || g.Draw(3) == 0;
  if (caller.heardWhole) return said.Add(SaidKind::Callsign, caller.call, Gap::None);
  const int kept = 2 + g.Draw(length - 2);  // 2..length-1 characters come through
  if (g.Draw(2) == 0) {
    return said.Add(SaidKind::Callsign, caller.call.substr(0, kept), Gap::None)
        .Lose(SaidKind::Callsign, caller.call.substr(kept), Noise::Part, Gap::None);
  }
  return said.Lose(SaidKind::Callsign, caller.call.substr(0, length - kept), Noise::Part, Gap::None)
      .Add(SaidKind::Callsign, caller.call.substr(length - kept), Gap::None);
}

// Every caller calling this round says its callsign, overlapping the others.
void PileCalls(Game& g) {
  bool first = true;
  for (PileCaller& caller : g.pile.callers) {
    if (!caller.calling) continue;
    Transmission said = CallerLine(g, caller);
    said.overlapsPrevious = !first;
    said.sUnits = caller.strength;
    first = false;
    g.Say(said);
  }
}

// The pick: the caller answers as a station answering a CQ does, the others
// wait for the next CQ.
void Pick(Game& g, std::size_t picked) {
  const PileCaller caller = g.pile.callers[picked];
  g.pile.callers.erase(g.pile.callers.begin() + static_cast<std::ptrdiff_t>(picked));
  PileWaits(g);
  ++g.pile.worked;
  g.contact.StationState = ssNone;
  g.contact.StationIndex = caller.poolIndex;
  g.contact.PartReceived.fill(false);
  MakeExchange(g);
  StationReply(g);
}

}  // namespace

std::vector<std::size_t> CallersMatching(std::span<const std::string> calls,
                                         std::string_view typed) {
  std::vector<std::size_t> exact;
  std::vector<std::size_t> starting;
  std::vector<std::size_t> holding;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const std::string_view call = calls[i];
    if (typed.empty()) continue;
    if (call == typed) exact.push_back(i);
    if (call.starts_with(typed)) starting.push_back(i);
    if (call.find(typed) != std::string_view::npos) holding.push_back(i);
  }
  if (!exact.empty()) return exact;
  if (!starting.empty()) return starting;
  return holding;
}

void AnswerCqWithPile(Game& g, NoResponseKind silence) {
  PileUp& pile = g.pile;
  const auto wanted = static_cast<std::size_t>(std::clamp(g.options.Activity.callers, 1, 4));
  pile.callers.clear();
  for (PileCaller& caller : pile.waiting) {
    if (GivesUp(g, caller)) {
      ++pile.gaveUp;
      continue;
    }
    if (pile.callers.size() < wanted) pile.callers.push_back(std::move(caller));
  }
  pile.waiting.clear();
  // New callers join, each drawn and heard or not as any station answering.
  const std::size_t draws = wanted - std::min(wanted, pile.callers.size());
  for (std::size_t i = 0; i < draws; ++i) {
    SelectStation(g, true);
    if (!g.contact.StationHeard || InPile(pile, g.contact.StationIndex)) continue;
    if (g.pool.stations[g.contact.StationIndex].call.str().empty()) continue;
    pile.callers.push_back(NewCaller(g));
    ++pile.heard;
  }
  if (pile.callers.empty()) {
    NoResponse(g, silence);
    return;
  }
  for (PileCaller& caller : pile.callers) caller.calling = true;
  g.contact.StationState = ssPileUp;
  PileCalls(g);
}

void CallIntoPile(Game& g) {
  PileUp& pile = g.pile;
  const std::string typed(Trim(g.fieldText[static_cast<int>(Field::Call)]));
  if (pile.callers.empty()) {
    // A pile that went with a restored game: nobody is there.
    g.Say(ByPlayer(g).Word("QRZ?"));
    g.contact.StationState = ssNone;
    NoResponse(g, NoResponseKind::NoResponse);
    return;
  }
  if (typed.empty()) {
    g.Say(ByPlayer(g).Word("QRZ?"));
    for (PileCaller& caller : pile.callers) caller.calling = true;
    PileCalls(g);
    return;
  }
  g.Say(ByPlayer(g).Add(SaidKind::Callsign, typed + "?", Gap::None));
  std::vector<std::string> calls;
  for (const PileCaller& caller : pile.callers) calls.push_back(caller.call);
  const std::vector<std::size_t> matching = CallersMatching(calls, typed);
  if (matching.size() == 1) {
    Pick(g, matching.front());
    return;
  }
  // Several: those call again and the others wait; none: the pile calls again.
  for (std::size_t i = 0; i < pile.callers.size(); ++i) {
    pile.callers[i].calling =
        matching.empty() || std::find(matching.begin(), matching.end(), i) != matching.end();
  }
  PileCalls(g);
}

void PileWaits(Game& g) {
  PileUp& pile = g.pile;
  for (PileCaller& caller : pile.callers) pile.waiting.push_back(std::move(caller));
  pile.callers.clear();
}

std::optional<std::string> StrongestWholeCaller(const GameState& s) {
  const PileCaller* strongest = nullptr;
  for (const PileCaller& caller : s.pile.callers) {
    if (!caller.calling || !caller.heardWhole) continue;
    if (strongest == nullptr || caller.strength > strongest->strength) strongest = &caller;
  }
  if (strongest == nullptr) return std::nullopt;
  return strongest->call;
}

}  // namespace tovk
