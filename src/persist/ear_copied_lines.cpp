// Writing and reading the lines on contacts copied by ear.
#include "persist/ear_copied_lines.h"

#include <array>
#include <charconv>
#include <optional>

namespace tovk {

const char* const kEarCopiedMarker = "# Copied by ear";
const char* const kEndOfEarCopiedMarker = "# End of copied by ear";

namespace {

constexpr char kBar = '|';

// Each part gets a leading bar, in the order number, prec, call, check, section, which PartsFrom
// reads back. "S" plus five parts therefore splits into six pieces.
void AddParts(std::string& line, const ExchangeText& parts) {
  for (const std::string* part :
       {&parts.number, &parts.prec, &parts.call, &parts.check, &parts.section}) {
    line += kBar;
    // A bar or a line break inside a part would shift the parts after it.
    for (char c : *part) line += (c == kBar || c == '\r' || c == '\n') ? ' ' : c;
  }
}

// Always yields at least one piece: an empty line gives one empty piece, so parts[0] can always be
// read. At the last piece, bar is npos and substr takes the rest of the line.
std::vector<std::string_view> Split(std::string_view line) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = line.find(kBar, start);
    parts.push_back(line.substr(start, bar - start));
    if (bar == std::string_view::npos) return parts;
    start = bar + 1;
  }
}

// The caller must make sure the pieces first to first+4 exist.
ExchangeText PartsFrom(const std::vector<std::string_view>& parts, std::size_t first) {
  return {std::string(parts[first]), std::string(parts[first + 1]), std::string(parts[first + 2]),
          std::string(parts[first + 3]), std::string(parts[first + 4])};
}

// A whole part read as a number; none for anything else.
std::optional<int> Number(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Refuses a sign other than a minus, blanks, trailing text and values that overflow an int.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

std::vector<std::string> EarCopiedLines(const GameState& s) {
  // Written when copying by ear is on or any ear-copied contact is held. Otherwise no lines are
  // written, so the saved file keeps its old layout.
  if (!s.options.Sound.copyByEar && s.log.EarCopied.empty()) return {};
  std::vector<std::string> lines{kEarCopiedMarker};
  std::string inHand = "S";
  AddParts(inHand, s.contact.StationSent);
  lines.push_back(std::move(inHand));
  if (!s.log.KeptBack.empty()) {
    std::string keptBack = "K";
    // Places are joined with bars, so {2, 5} gives "K|2|5".
    for (int place : s.log.KeptBack) keptBack += kBar + std::to_string(place);
    lines.push_back(std::move(keptBack));
  }
  for (const EarCopiedContact& contact : s.log.EarCopied) {
    // "C", the serial, five logged parts and five sent parts make the twelve pieces
    // ReadEarCopiedLine expects. The logged parts are pieces 2-6 and the sent parts are pieces
    // 7-11.
    std::string line = "C|" + std::to_string(contact.serial);
    AddParts(line, contact.logged);
    AddParts(line, contact.sent);
    lines.push_back(std::move(line));
  }
  lines.emplace_back(kEndOfEarCopiedMarker);
  return lines;
}

void ReadEarCopiedLine(GameState& s, std::string_view line) {
  const std::vector<std::string_view> parts = Split(line);
  // AddParts turns bars into blanks, so a written "S" line always splits into exactly six pieces.
  if (parts[0] == "S" && parts.size() == 6) {
    s.contact.StationSent = PartsFrom(parts, 1);
    return;
  }
  if (parts[0] == "K") {
    for (std::size_t i = 1; i < parts.size(); ++i) {
      const std::optional<int> place = Number(parts[i]);
      // Unreadable or negative places are skipped and the rest are appended to KeptBack, which is
      // not cleared first.
      if (place && *place >= 0) s.log.KeptBack.push_back(*place);
    }
    return;
  }
  if (parts[0] != "C" || parts.size() != 12) return;
  const std::optional<int> serial = Number(parts[1]);
  // A serial that is unreadable or below 1 drops the whole line.
  if (!serial || *serial < 1) return;
  s.log.EarCopied.push_back({*serial, PartsFrom(parts, 2), PartsFrom(parts, 7)});
}

}  // namespace tovk
