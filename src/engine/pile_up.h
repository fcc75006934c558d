// A pile-up answering the CQ: several stations calling at once, the player
// picking one by the part of its callsign copied, the others waiting for the
// next CQ. Only with more than one caller set; with one, a CQ is answered by
// one station as it always was.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions.h"
#include "world/game.h"

namespace tovk {

// The callers that answer when the player sends `typed` with "?": the one
// whose callsign it is; else every one whose callsign starts with it; else
// every one whose callsign holds it anywhere. Indices into `calls`.
std::vector<std::size_t> CallersMatching(std::span<const std::string> calls,
                                         std::string_view typed);

// The band answers the CQ with a pile: the callers left waiting (less those
// who gave up) and new ones drawn from the pool by propagation, up to the
// number of callers set; each says its callsign as heard. Nobody: no
// response, as to any CQ (`silence`: what the window shows then).
void AnswerCqWithPile(Game& g, NoResponseKind silence = NoResponseKind::NoResponseToCall);

// The call button with a pile in hand: the call field's text with "?" (or
// "QRZ?" when it is empty); the one caller it picks answers with its
// exchange, several call again, none: the whole pile calls again.
void CallIntoPile(Game& g);

// The pile breaks up (the contact is cleared, a CQ is called): its callers
// wait for the next CQ.
void PileWaits(Game& g);

// The callsign of the strongest caller heard whole, if any.
std::optional<std::string> StrongestWholeCaller(const GameState& s);

}  // namespace tovk
