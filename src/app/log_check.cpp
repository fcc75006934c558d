// Checking the contacts copied by ear against what the stations sent.
#include "app/log_check.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string_view>

#include "engine/actions.h"

namespace tovk {
namespace {

// A section by the name the map gives it: "YU", which a station in the
// Northwest Territories may say, is "NWT".
std::string SectionName(std::string_view section) {
  // Only "YU" is renamed; any other section text, empty included, comes back unchanged, so a
  // logged "NWT" matches a sent "YU" and the other way round.
  if (section == "YU") return "NWT";
  return std::string(section);
}

// A number as a number: "012" was copied right for "12".
std::string_view WithoutLeadingZeros(std::string_view number) {
  while (number.size() > 1 && number.front() == '0') number.remove_prefix(1);
  // The size check keeps the last digit: "007" gives "7", while "000" gives "0" rather than an
  // empty view.
  return number;
}

// Numbers match once leading zeros are dropped ("012" against "12"), and sections once "YU" is
// read as "NWT". Precedence, callsign and check must match character for character, case included.
bool SameCopy(Part part, const std::string& logged, const std::string& sent) {
  if (part == Part::Number) return WithoutLeadingZeros(logged) == WithoutLeadingZeros(sent);
  if (part == Part::Section) return SectionName(logged) == SectionName(sent);
  return logged == sent;
}

// Returns a reference into `exchange`, so the exchange must outlive its use. Any part that is none
// of the first four, Section included, falls to the section.
const std::string& PartOf(const ExchangeText& exchange, Part part) {
  switch (part) {
    case Part::Number:
      return exchange.number;
    case Part::Precedence:
      return exchange.prec;
    case Part::Call:
      return exchange.call;
    case Part::Check:
      return exchange.check;
    default:
      return exchange.section;
  }
}

// The order a log checker reports in: the callsign first.
constexpr std::array<Part, 5> kCheckedParts{Part::Call, Part::Number, Part::Precedence, Part::Check,
                                            Part::Section};

// Section and any part not named above are reported as "wrong section".
std::string MistakeName(Part part) {
  switch (part) {
    case Part::Call:
      return "busted call";
    case Part::Number:
      return "wrong number";
    case Part::Precedence:
      return "wrong precedence";
    case Part::Check:
      return "wrong check";
    default:
      return "wrong section";
  }
}

// "Penalties 2: one contact for each busted call (QSO 3, QSO 9)".
std::string PenaltiesLine(const LogCheck& check) {
  // With no penalties the line is just "Penalties 0". Otherwise it lists the serial of each
  // busted-call removal, in the order the removals were made.
  std::string line = "Penalties " + std::to_string(check.penalties);
  if (check.penalties == 0) return line;
  line += ": one contact for each busted call (";
  bool first = true;
  for (const RemovedContact& removed : check.removed) {
    if (removed.why != Removal::BustedCall) continue;
    line += (first ? "QSO " : ", QSO ") + std::to_string(removed.contact.serial);
    first = false;
  }
  return line + ")";
}

}  // namespace

LogCheck CheckLogCopiedByEar(const Game& g) {
  LogCheck check;
  // Mynumber is the serial the next contact would get, so Mynumber 13 claims 12 contacts. A claim
  // of 12 contacts in 5 sections scores 2 × 12 × 5 = 120.
  check.claimedContacts = g.log.Mynumber > 1 ? g.log.Mynumber - 1 : 0;
  check.claimedSections = g.log.SectionsWorked;
  check.claimedScore = 2 * check.claimedContacts * check.claimedSections;

  // Each contact copied by ear, by its serial number: the parts logged wrong
  // and the section the station really sent.
  struct ByEar {
    std::vector<CopyMistake> mistakes;
    std::string section;
  };
  // Keyed by serial, so the pass over the readable log below finds each contact's ear copy by its
  // serial.
  std::map<int, ByEar> byEar;
  int partsRight = 0;
  for (const EarCopiedContact& contact : EarCopiedContacts(g.log.book)) {
    ++check.checked;
    ByEar& ear = byEar[contact.serial];
    ear.section = SectionName(contact.sent.section);
    // Each of the five parts is compared; every part that matches counts toward the accuracy.
    for (Part part : kCheckedParts) {
      const std::string& logged = PartOf(contact.logged, part);
      const std::string& sent = PartOf(contact.sent, part);
      if (SameCopy(part, logged, sent)) {
        ++partsRight;
        continue;
      }
      ear.mistakes.push_back({contact.serial, part, logged, sent});
    }
    if (ear.mistakes.empty()) ++check.correct;
    check.mistakes.insert(check.mistakes.end(), ear.mistakes.begin(), ear.mistakes.end());
  }
  if (check.checked > 0) {
    const int parts = check.checked * static_cast<int>(kCheckedParts.size());
    // The accuracy is rounded to the nearest percent. For 3 contacts there are 15 parts; with 13
    // right this gives (1300 + 7) / 15 = 87.
    check.accuracy = (partsRight * 100 + parts / 2) / parts;
  }

  // The checkers go through the log as it stands: a callsign logged before
  // is a duplicate whatever was copied; a contact not copied by ear counts
  // as logged, one that cannot be read not at all.
  std::map<std::string, int> firstWorked;  // callsign logged: the serial that logged it first
  std::set<std::string> sections;
  for (const LoggedContact& contact : ReadableContacts(g.log.book).contacts) {
    // The first serial to log a callsign is kept. A later contact with the same callsign is
    // removed as a duplicate before its ear copy is looked at, so its copying mistakes do not
    // matter.
    const auto [first, isNew] = firstWorked.emplace(contact.call, contact.serial);
    if (!isNew) {
      check.removed.push_back({contact, Removal::Duplicate, {}, {}, first->second});
      continue;
    }
    const auto ear = byEar.find(contact.serial);
    // A contact with no ear copy, or one copied without a mistake, counts. Its section is what the
    // station sent when copied by ear, and otherwise what was logged.
    if (ear == byEar.end() || ear->second.mistakes.empty()) {
      ++check.checkedContacts;
      sections.insert(ear == byEar.end() ? SectionName(contact.section) : ear->second.section);
      continue;
    }
    const std::vector<CopyMistake>& mistakes = ear->second.mistakes;
    const auto busted = std::find_if(mistakes.begin(), mistakes.end(),
                                     [](const CopyMistake& m) { return m.part == Part::Call; });
    // A busted call outweighs any other mistake in the same contact. It costs a penalty as well as
    // the contact, and the right callsign is kept for the report.
    if (busted != mistakes.end()) {
      ++check.penalties;
      check.removed.push_back({contact, Removal::BustedCall, busted->right, {}, 0});
      continue;
    }
    // Mistakes without a busted call remove the contact but cost no penalty.
    check.removed.push_back({contact, Removal::IncorrectExchange, {}, mistakes, 0});
  }
  check.checkedSections = static_cast<int>(sections.size());
  // Penalties come off the counted contacts, never below zero. For example, 10 contacts, 2
  // penalties and 4 sections give 2 × 8 × 4 = 64.
  check.checkedScore =
      2 * std::max(0, check.checkedContacts - check.penalties) * check.checkedSections;
  return check;
}

int RemovedCount(const LogCheck& check, Removal why) {
  return static_cast<int>(std::count_if(check.removed.begin(), check.removed.end(),
                                        [why](const RemovedContact& r) { return r.why == why; }));
}

std::vector<std::string> LogCheckLines(const LogCheck& check) {
  // With nothing copied by ear there is no log check to report.
  if (check.checked == 0) return {};
  std::vector<std::string> lines;
  lines.push_back("Log check: " + std::to_string(check.checked) + " contacts copied by ear, " +
                  std::to_string(check.correct) + " correct, accuracy " +
                  std::to_string(check.accuracy) + "%");
  lines.push_back("Checked score " + FormatScore(check.checkedScore) + " (claimed " +
                  FormatScore(check.claimedScore) + ")");
  lines.push_back("Claimed " + std::to_string(check.claimedContacts) + " contacts, " +
                  std::to_string(check.claimedSections) + " sections; checked " +
                  std::to_string(check.checkedContacts) + " contacts, " +
                  std::to_string(check.checkedSections) + " sections");
  lines.push_back(
      "Removed: busted calls " + std::to_string(RemovedCount(check, Removal::BustedCall)) +
      ", incorrect exchanges " + std::to_string(RemovedCount(check, Removal::IncorrectExchange)) +
      ", duplicates " + std::to_string(RemovedCount(check, Removal::Duplicate)));
  lines.push_back(PenaltiesLine(check));
  for (const CopyMistake& mistake : check.mistakes) {
    // An empty logged or right value is shown as "-", so the line never ends on a bare comma or
    // space.
    lines.push_back("QSO " + std::to_string(mistake.serial) + " " + MistakeName(mistake.part) +
                    " " + (mistake.logged.empty() ? "-" : mistake.logged) + ", right " +
                    (mistake.right.empty() ? "-" : mistake.right));
  }
  return lines;
}

// Without contacts copied by ear the history gets no accuracy rather than a 0.
std::optional<int> HistoryAccuracy(const LogCheck& check) {
  if (check.checked == 0) return std::nullopt;
  return check.accuracy;
}

std::optional<int> HistoryCheckedScore(const LogCheck& check) {
  if (check.checked == 0) return std::nullopt;
  return check.checkedScore;
}

}  // namespace tovk
