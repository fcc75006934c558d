// The log check of the contacts copied by ear, as a contest's log checkers
// report it: the contacts correct, each busted callsign and each wrong
// number, precedence, check or section with the right value, the copying
// accuracy, and the checked score beside the score claimed: a busted call
// removed and one more contact taken as its penalty, a wrong exchange
// removed, a duplicate counted zero.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "world/game.h"

namespace tovk {

// One part of one contact logged other than it was sent.
struct CopyMistake {
  int serial = 0;  // the player's serial number of the contact
  Part part = Part::Call;
  std::string logged;
  std::string right;
  friend bool operator==(const CopyMistake&, const CopyMistake&) = default;
};

// Why the checkers took a contact out of the log.
enum class Removal : std::uint8_t {
  BustedCall,         // the callsign logged wrong: one more contact is the penalty
  IncorrectExchange,  // a number, precedence, check or section logged wrong
  Duplicate,          // a callsign logged before, on any band: counts zero
};

struct RemovedContact {
  LoggedContact contact;  // as the log holds it
  Removal why = Removal::BustedCall;
  std::string rightCall;                // a busted call: the station's real callsign
  std::vector<CopyMistake> wrongParts;  // an incorrect exchange: each part logged wrong
  int firstSerial = 0;                  // a duplicate: the contact that worked the call first
};

struct LogCheck {
  int checked = 0;                    // contacts copied by ear
  int correct = 0;                    // of those, every part right
  std::vector<CopyMistake> mistakes;  // in the order of the log, parts in exchange order
  int accuracy = 0;                   // percent of the parts copied right
  int claimedContacts = 0;
  int claimedSections = 0;
  int claimedScore = 0;
  // What counts after the check: the contacts left in the log (those not
  // copied by ear as logged) and their sections.
  int checkedContacts = 0;
  int checkedSections = 0;
  int penalties = 0;  // one contact per busted call
  // Twice the contacts left less the penalties, times the sections; never
  // below nothing.
  int checkedScore = 0;
  std::vector<RemovedContact> removed;  // in the order of the log
};

LogCheck CheckLogCopiedByEar(const Game& g);

// The contacts the checkers removed for `why`.
int RemovedCount(const LogCheck& check, Removal why);

// The check as lines of text, for every front-end alike; none when no
// contact was copied by ear.
std::vector<std::string> LogCheckLines(const LogCheck& check);

// The accuracy and checked score the practice history keeps; none without
// a contact copied by ear.
std::optional<int> HistoryAccuracy(const LogCheck& check);
std::optional<int> HistoryCheckedScore(const LogCheck& check);

}  // namespace tovk
