// The logbook as the game keeps it: one entry per line of the Log window.
// An entry is a logged contact (with, copied by ear, the exchange the station
// really sent), an event (start or end of operation, a timeout), or a line
// read from a saved game that the game could not have written, kept as its
// text. The Log window's line of every entry comes from LogbookEntryText.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovk {

// The five parts of an exchange as texts: as a station sent them, or as the
// player logged them.
struct ExchangeText {
  std::string number;  // without the blanks the log pads it with
  std::string prec;
  std::string call;
  std::string check;
  std::string section;
  friend bool operator==(const ExchangeText&, const ExchangeText&) = default;
};

// The exchange a station really sent, when the contact was copied by ear,
// held apart from the contact as an optional would hold it: most contacts
// have none, and a logbook of thousands of contacts stays small in memory
// (restoring a long game writes every one of them).
class SentExchange {
 public:
  SentExchange() = default;
  SentExchange(std::nullopt_t) {}  // NOLINT: as an optional is emptied
  SentExchange(ExchangeText sent)  // NOLINT: as an optional is filled
      : sent_(std::make_unique<ExchangeText>(std::move(sent))) {}
  SentExchange(const SentExchange& other)
      : sent_(other.sent_ ? std::make_unique<ExchangeText>(*other.sent_) : nullptr) {}
  SentExchange(SentExchange&&) noexcept = default;
  SentExchange& operator=(const SentExchange& other) {
    if (this != &other) *this = SentExchange(other);
    return *this;
  }
  SentExchange& operator=(SentExchange&&) noexcept = default;

  explicit operator bool() const { return sent_ != nullptr; }
  const ExchangeText& operator*() const { return *sent_; }
  const ExchangeText* operator->() const { return sent_.get(); }
  friend bool operator==(const SentExchange& a, const SentExchange& b) {
    return a && b ? *a == *b : !a && !b;
  }

 private:
  std::unique_ptr<ExchangeText> sent_;
};

// One contact as logged. The texts are those the log's columns were filled
// from: the callsign column shows the first ten characters, the section
// column the first four.
struct LoggedContact {
  int day = 0;  // of November 1977
  int hour = 0;
  int minute = 0;
  std::string call;     // the other station's callsign as logged (typed: any text)
  std::string band;     // "80", "40", "20", "15" or "10"
  std::string number;   // the serial number the other station sent, as logged ("012" as copied)
  std::string prec;     // its precedence, one character
  std::string check;    // its check: two digits, or "XX" before any station called
  std::string section;  // its section as logged (any text)
  int serial = 0;       // the player's own serial number for this contact
  // Copied by ear: the exchange the station really sent, for the log check.
  SentExchange sent;
  friend bool operator==(const LoggedContact&, const LoggedContact&) = default;
};

// What else the logbook notes, at the time it happened.
enum class LogbookEvent {
  StartOfOperation,
  EndOfOperation,  // the antenna lost
  Timeout,         // the player's own, hours always said
  OffTheAir,       // a mishap of 15 minutes or more, hours said when there are some
};

struct LoggedEvent {
  int day = 0;
  int hour = 0;
  int minute = 0;
  LogbookEvent what = LogbookEvent::StartOfOperation;
  int hours = 0;  // of a timeout
  int minutes = 0;
  friend bool operator==(const LoggedEvent&, const LoggedEvent&) = default;
};

enum class LogbookEntryKind {
  Contact,
  Event,
  Blank,   // an empty line read from a saved game
  Unread,  // a line no contact or event: edited by hand in a saved game
};

struct LogbookEntry {
  LogbookEntryKind kind = LogbookEntryKind::Unread;
  LoggedContact contact;  // a contact's record
  LoggedEvent event;      // an event's record
  // The line as a saved game held it, when the game writes the entry
  // otherwise (an older layout, a line edited by hand); empty: the line is
  // the record's.
  std::string text;
  friend bool operator==(const LogbookEntry&, const LogbookEntry&) = default;

  static LogbookEntry Of(LoggedContact contact);
  static LogbookEntry Of(LoggedEvent event);
  // A line kept as it stands, counted as one no export can read unless blank.
  static LogbookEntry AsText(std::string line);
};

using Logbook = std::vector<LogbookEntry>;

// The entry's line in the Log window and in the saved game: date, time and
// nine bar-separated columns of fixed width for a contact, date, time and
// what happened for an event.
std::string LogbookEntryText(const LogbookEntry& entry);
// Whether the entry's line is `line`, without making a new one.
bool DrawnAs(const LogbookEntry& entry, std::string_view line);

// The serial number the other station sent, as a number (0 when the logged
// text is no number).
int ContactNumber(const LoggedContact& contact);

// The contacts an export reads, their callsign and section without the
// blanks around them, and how many entries could not be read: lines edited by
// hand, and contacts with a value no log could hold (a band never chosen, an
// empty precedence). Events and blank lines count as neither.
struct LogbookContacts {
  std::vector<LoggedContact> contacts;
  int unread = 0;
};
LogbookContacts ReadableContacts(const Logbook& logbook);

// A contact copied by ear: what the player logged and what the station
// really sent, for the log check.
struct EarCopiedContact {
  int serial = 0;  // the player's own serial number of the contact
  ExchangeText logged;
  ExchangeText sent;
  friend bool operator==(const EarCopiedContact&, const EarCopiedContact&) = default;
};

// The five parts as the contact's log columns hold them.
ExchangeText LoggedExchange(const LoggedContact& contact);

// Every contact logged while copying by ear, in the order logged.
std::vector<EarCopiedContact> EarCopiedContacts(const Logbook& logbook);

}  // namespace tovk
