// The logbook's entries as lines of the Log window, and the contacts as the
// exports and the log check read them.
#include "world/logbook.h"

#include <algorithm>
#include <charconv>

#include "world/bands.h"
#include "world/station_pool.h"
#include "world/text.h"

namespace tovk {
namespace {

// The most characters the log's callsign and section columns show.
constexpr std::size_t kCallCharacters = 10;
constexpr std::size_t kSectionCharacters = 4;
// The longest check and the widest number a readable contact holds.
constexpr std::size_t kCheckCharacters = 3;
constexpr std::size_t kNumberDigits = 9;

// Appends `text` filled with blanks on the right, or cut, to exactly
// `width` characters.
void AppendColumn(std::string& line, const std::string& text, std::size_t width) {
  const std::size_t characters = CharacterCount(text);
  if (characters >= width) {
    line += CutToCharacters(text, width);
    return;
  }
  line += text;
  line.append(width - characters, ' ');
}

void AppendNumber(std::string& line, int value) {
  char text[16];
  line.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

void AppendStamp(std::string& line, int day, int hour, int minute) {
  line += "1977/11/";
  AppendNumber(line, day);
  line += '|';
  line += TwoDigits(hour);
  line += ':';
  line += TwoDigits(minute);
}

std::string Stamp(int day, int hour, int minute) {
  std::string line;
  AppendStamp(line, day, hour, minute);
  return line;
}

// Date, time, then nine bar-separated columns of fixed width. The callsign
// and section columns are filled to their full width, so a short callsign
// ("K1A") or a one-letter section typed by the player keeps the columns in
// line with the heading.
void AppendContactText(std::string& line, const LoggedContact& c) {
  AppendStamp(line, c.day, c.hour, c.minute);
  line += '|';
  AppendColumn(line, c.call, kCallCharacters);
  line += "| ";
  line += c.band;
  line += "| ";
  AppendPadLeft(line, c.number, 4, ' ');
  line += "| ";
  line += c.prec;
  line += " | ";
  line += c.check;
  line += "| ";
  AppendColumn(line, c.section, kSectionCharacters);
  line += "| ";
  char serial[16];
  const char* end = std::to_chars(serial, serial + sizeof serial, c.serial).ptr;
  AppendPadLeft(line, std::string_view(serial, static_cast<std::size_t>(end - serial)), 4, ' ');
}

std::string ContactText(const LoggedContact& c) {
  std::string line;
  line.reserve(64);
  AppendContactText(line, c);
  return line;
}

std::string TimeoutWords(int hours, int minutes) {
  return "- Timeout for " + std::to_string(hours) + " Hours, and " + std::to_string(minutes) +
         " minutes";
}

std::string EventText(const LoggedEvent& e) {
  const std::string stamp = Stamp(e.day, e.hour, e.minute);
  switch (e.what) {
    case LogbookEvent::StartOfOperation:
      return stamp + "|- Start of operation";
    case LogbookEvent::EndOfOperation:
      return stamp + "| - End of operation";
    case LogbookEvent::Timeout:
      return stamp + "|" + TimeoutWords(e.hours, e.minutes);
    case LogbookEvent::OffTheAir:
      if (e.hours > 0) return stamp + "|" + TimeoutWords(e.hours, e.minutes);
      return stamp + "|- Timeout for " + std::to_string(e.minutes) + " minutes";
  }
  return stamp;
}

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A contact every column of which a log can hold: what reading the saved
// game takes as a contact line.
bool Readable(const LoggedContact& c) {
  const std::string_view number = Trim(c.number, " ");
  const std::string_view check = Trim(c.check, " ");
  return c.day >= 1 && c.day <= 30 && c.hour >= 0 && c.hour <= 23 && c.minute >= 0 &&
         c.minute <= 59 && !Trim(CutToCharacters(c.call, kCallCharacters), " ").empty() &&
         !Trim(CutToCharacters(c.section, kSectionCharacters), " ").empty() &&
         BandIndex(c.band) >= 0 && !number.empty() && number.size() <= kNumberDigits &&
         AllDigits(number) && CharacterCount(Trim(c.prec, " ")) == 1 && !check.empty() &&
         CharacterCount(check) <= kCheckCharacters && c.serial >= 1;
}

// The contact with its texts as its columns show them, without blanks around.
LoggedContact AsRead(LoggedContact c) {
  c.call = std::string(Trim(CutToCharacters(c.call, kCallCharacters), " "));
  c.section = std::string(Trim(CutToCharacters(c.section, kSectionCharacters), " "));
  c.number = std::string(Trim(c.number, " "));
  c.prec = std::string(Trim(c.prec, " "));
  c.check = std::string(Trim(c.check, " "));
  return c;
}

}  // namespace

LogbookEntry LogbookEntry::Of(LoggedContact contact) {
  LogbookEntry entry;
  entry.kind = LogbookEntryKind::Contact;
  entry.contact = std::move(contact);
  return entry;
}

LogbookEntry LogbookEntry::Of(LoggedEvent event) {
  LogbookEntry entry;
  entry.kind = LogbookEntryKind::Event;
  entry.event = event;
  return entry;
}

LogbookEntry LogbookEntry::AsText(std::string line) {
  LogbookEntry entry;
  entry.kind = Trim(line).empty() ? LogbookEntryKind::Blank : LogbookEntryKind::Unread;
  entry.text = std::move(line);
  return entry;
}

bool DrawnAs(const LogbookEntry& entry, std::string_view line) {
  if (!entry.text.empty() || entry.kind != LogbookEntryKind::Contact) {
    return LogbookEntryText(entry) == line;
  }
  // Every contact line of a restored log is drawn here: one buffer serves.
  thread_local std::string drawn;
  drawn.clear();
  AppendContactText(drawn, entry.contact);
  return drawn == line;
}

std::string LogbookEntryText(const LogbookEntry& entry) {
  if (!entry.text.empty()) return entry.text;
  switch (entry.kind) {
    case LogbookEntryKind::Contact:
      return ContactText(entry.contact);
    case LogbookEntryKind::Event:
      return EventText(entry.event);
    default:
      return entry.text;
  }
}

int ContactNumber(const LoggedContact& contact) {
  const std::string_view digits = Trim(contact.number, " ");
  if (digits.empty() || digits.size() > kNumberDigits || !AllDigits(digits)) return 0;
  return std::stoi(std::string(digits));
}

LogbookContacts ReadableContacts(const Logbook& logbook) {
  LogbookContacts read;
  for (const LogbookEntry& entry : logbook) {
    if (entry.kind == LogbookEntryKind::Unread) ++read.unread;
    if (entry.kind != LogbookEntryKind::Contact) continue;
    if (!Readable(entry.contact)) {
      ++read.unread;
      continue;
    }
    read.contacts.push_back(AsRead(entry.contact));
  }
  return read;
}

ExchangeText LoggedExchange(const LoggedContact& contact) {
  return {contact.number, contact.prec, contact.call, contact.check, contact.section};
}

std::vector<EarCopiedContact> EarCopiedContacts(const Logbook& logbook) {
  std::vector<EarCopiedContact> contacts;
  for (const LogbookEntry& entry : logbook) {
    // What was sent first: most entries have nothing there, and a save
    // runs this over every entry of a long log.
    if (!entry.contact.sent || entry.kind != LogbookEntryKind::Contact) continue;
    contacts.push_back({entry.contact.serial, LoggedExchange(entry.contact), *entry.contact.sent});
  }
  return contacts;
}

}  // namespace tovk
