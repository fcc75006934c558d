// The benchmarks' perfect operator copies by a perfect ear: what the station
// in hand really sent goes into the fields, or, with a pile calling, the
// first caller's callsign.
#pragma once

#include "engine/actions.h"
#include "world/game.h"

namespace tovk::testing {

inline void TypeWhatWasSent(Game& g) {
  if (g.contact.StationState == ssPileUp && !g.pile.callers.empty()) {
    Perform(g, [&] { TypeField(g, Field::Call, g.pile.callers[0].call); });
    return;
  }
  if (g.contact.StationState == ssNone) return;
  const ExchangeText& sent = g.contact.StationSent;
  Perform(g, [&] {
    if (!sent.call.empty()) TypeField(g, Field::Call, sent.call);
    if (!sent.number.empty()) TypeField(g, Field::Number, sent.number);
    if (!sent.prec.empty()) TypeField(g, Field::Precedence, sent.prec);
    if (!sent.check.empty()) TypeField(g, Field::Check, sent.check);
    if (!sent.section.empty()) TypeField(g, Field::Section, sent.section);
  });
}

}  // namespace tovk::testing
