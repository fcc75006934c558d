// The section table, the call areas, area completion and the section that a
// callsign's prefix gives away.
#include "world/sections.h"

#include <string_view>

namespace tovk {

// The names are listed in call-area order, so each kCallAreas range indexes straight into this
// array. "LA" and "SD" each appear in two areas, so only the index identifies a section.
const std::array<const char*, kSectionCount> kSectionNames = {
    // W1
    "CT", "EMA", "ME", "NH", "RI", "VT", "WMA",
    // W2
    "ENY", "NYLI", "NNJ", "SNJ", "WNY",
    // W3
    "DE", "EPA", "MDC", "WPA",
    // W4
    "AL", "GA", "KY", "NC", "NFL", "SC", "SFL", "TN", "VA", "WI",
    // W5
    "AR", "LA", "MS", "NM", "NTX", "OK", "STX", "CZ",
    // W6
    "EBAY", "LA", "ORG", "SB", "SCV", "SD", "SF", "SJV", "SV", "PCF",
    // W7
    "AZ", "ID", "MT", "NV", "OR", "UT", "WA", "AK", "WY",
    // W8
    "MI", "OH", "WVA",
    // W9
    "IL", "IN", "WSC",
    // W0
    "CO", "IA", "KS", "MN", "MO", "NB", "ND", "SD",
    // VE
    "MAR", "QB", "ONT", "MAN", "SK", "AB", "BC", "NWT"};

// The inclusive first..last ranges follow one another without gap or overlap and cover indices 0
// through 74.
const std::array<CallArea, kAreaCount> kCallAreas = {{
    {"W1", 0, 6},
    {"W2", 7, 11},
    {"W3", 12, 15},
    {"W4", 16, 25},
    {"W5", 26, 33},
    {"W6", 34, 43},
    {"W7", 44, 52},
    {"W8", 53, 55},
    {"W9", 56, 58},
    {"W0", 59, 66},
    {"VE", 67, 74},
}};

// This is a linear search over the ranges. Any index outside 0..74 gives nullopt.
std::optional<int> AreaOfSection(int section) {
  for (int area = 0; area < kAreaCount; ++area) {
    if (section >= kCallAreas[area].first && section <= kCallAreas[area].last) return area;
  }
  return std::nullopt;
}

// Every area is recomputed from scratch on each call. An area is complete only when each of its
// sections is Worked; a Heard section still leaves it incomplete.
void UpdateAreaCompletion(GameState& s) {
  for (int area = 0; area < kAreaCount; ++area) {
    bool complete = true;
    for (int section = kCallAreas[area].first; section <= kCallAreas[area].last; ++section) {
      if (s.map.SectionStatus[section] != SectionState::Worked) complete = false;
    }
    s.map.AreaComplete[area] = complete;
  }
}

void AutoFillSectionFromPrefix(GameState& s) {
  if (!s.options.AutoDetect) return;
  const std::string_view call = s.contact.Hiscall.str();
  // The match is case-sensitive, so a callsign in small letters never fills the section.
  const bool prefixGivesSection = call.starts_with("VE") || call.starts_with("KZ5") ||
                                  call.starts_with("KH6") || call.starts_with("KP4");
  if (!prefixGivesSection) return;
  // For these prefixes, the station's own section is filled in and marked received, as though the
  // player had copied it.
  s.contact.PartText[Part::Section] = s.contact.Hissection.str();
  s.contact.PartReceived[Part::Section] = true;
}

}  // namespace tovk
