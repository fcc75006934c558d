// Reading the log section back: the columns of a contact line between their
// bars, trimmed, whatever their widths, and the words of an event line.
#include "persist/log_lines.h"

#include "world/bands.h"
#include "world/text.h"

namespace tovk {
namespace {

constexpr std::string_view kDatePrefix = "1977/11/";
// The most characters logging puts in the callsign column and after the
// blank of the section column, and the longest check the game holds.
constexpr std::size_t kCallCharacters = 10;
constexpr std::size_t kSectionCharacters = 4;
constexpr std::size_t kCheckCharacters = 3;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Decimal digits only, at most nine: their value, or kNoNumber. A plain
// int rather than an optional: this runs several times for every line of a
// restored log.
constexpr int kNoNumber = -1;
int ParseDigits(std::string_view text) {
  if (text.empty() || text.size() > 9) return kNoNumber;
  int value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return kNoNumber;
    value = value * 10 + (c - '0');
  }
  return value;
}

// A column without the blanks that pad it to its width.
std::string_view TrimBlanks(std::string_view text) {
  return Trim(text, " ");
}

// The pieces between bars, into `columns` (kept from line to line, so a log
// of thousands of contacts is split without allocating).
void SplitColumns(std::string_view text, std::vector<std::string_view>& columns) {
  columns.clear();
  std::size_t start = 0;
  while (true) {
    std::size_t bar = text.find('|', start);
    if (bar == std::string_view::npos) {
      columns.push_back(text.substr(start));
      return;
    }
    columns.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
}

// Pieces `first` to `last` of `text` with the bars between them: a callsign
// or section typed with a bar in it spans several pieces.
std::string_view Rejoin(std::string_view text, const std::vector<std::string_view>& pieces,
                        std::size_t first, std::size_t last) {
  const auto begin = static_cast<std::size_t>(pieces[first].data() - text.data());
  const auto end =
      static_cast<std::size_t>(pieces[last].data() - text.data()) + pieces[last].size();
  return text.substr(begin, end - begin);
}

// Band, number, precedence and check, from piece `band` on. The number may
// be wider than its column and the check need not be two digits: a contact
// logged by hand before any station called carries "99999999" and "XX".
bool ParseExchangeColumns(const std::vector<std::string_view>& pieces, std::size_t band,
                          LoggedContact& contact) {
  const std::string_view bandText = TrimBlanks(pieces[band]);
  const bool number = ParseDigits(TrimBlanks(pieces[band + 1])) != kNoNumber;
  const std::string_view prec = TrimBlanks(pieces[band + 2]);
  const std::string_view check = TrimBlanks(pieces[band + 3]);
  if (BandIndex(bandText) < 0 || !number || CharacterCount(prec) != 1 || check.empty() ||
      CharacterCount(check) > kCheckCharacters) {
    return false;
  }
  contact.band = bandText;
  contact.number = TrimBlanks(pieces[band + 1]);
  contact.prec = prec;
  contact.check = check;
  return true;
}

// The seven columns after the time stamp: callsign, band, number,
// precedence, check, section, own serial number, each read between its bars
// and trimmed. Logging cuts the callsign column to ten characters and the
// section to four after a blank, which tells where a bar typed into either
// belongs. A contact without a callsign or a section is not one the game
// logs.
bool ParseColumns(std::string_view rest, LoggedContact& contact) {
  thread_local std::vector<std::string_view> pieces;
  SplitColumns(rest, pieces);
  if (pieces.size() < 7) return false;
  const std::size_t serialAt = pieces.size() - 1;
  const int serial = ParseDigits(TrimBlanks(pieces[serialAt]));
  if (serial < 1) return false;
  for (std::size_t band = 1; band + 5 <= serialAt; ++band) {
    const std::string_view callColumn = Rejoin(rest, pieces, 0, band - 1);
    const std::string_view sectionColumn = Rejoin(rest, pieces, band + 4, serialAt - 1);
    const std::string_view call = TrimBlanks(callColumn);
    const std::string_view section = TrimBlanks(sectionColumn);
    if (call.empty() || CharacterCount(callColumn) > kCallCharacters) continue;
    if (section.empty() || CharacterCount(sectionColumn) > kSectionCharacters + 1) continue;
    if (!ParseExchangeColumns(pieces, band, contact)) continue;
    contact.call = call;
    contact.section = section;
    contact.serial = serial;
    return true;
  }
  return false;
}

std::string_view TrimRight(std::string_view text) {
  std::size_t end = text.find_last_not_of(" \t\r\n");
  if (end == std::string_view::npos) return {};
  return text.substr(0, end + 1);
}

// The words of an event line after its time stamp; an event worded
// otherwise is kept as its text.
LoggedEvent ReadEvent(std::string_view words, int day, int hour, int minute) {
  LoggedEvent event{day, hour, minute};
  if (words == " - End of operation") event.what = LogbookEvent::EndOfOperation;
  constexpr std::string_view kTimeout = "- Timeout for ";
  if (!words.starts_with(kTimeout)) return event;
  words.remove_prefix(kTimeout.size());
  const std::size_t blank = words.find(' ');
  const int first = ParseDigits(words.substr(0, blank));
  if (first == kNoNumber || blank == std::string_view::npos) return event;
  const std::string_view rest = words.substr(blank);
  if (rest == " minutes") {
    event.what = LogbookEvent::OffTheAir;
    event.minutes = first;
    return event;
  }
  constexpr std::string_view kHours = " Hours, and ";
  if (!rest.starts_with(kHours)) return event;
  const std::string_view minutes = rest.substr(kHours.size());
  const int second = ParseDigits(minutes.substr(0, minutes.find(' ')));
  if (second == kNoNumber) return event;
  event.what = LogbookEvent::Timeout;
  event.hours = first;
  event.minutes = second;
  return event;
}

// Reads a contact line drawn exactly as logging draws it today, in plain
// ASCII: what nearly every line of a saved log is. One pass over the line,
// which need not be drawn again to know it is the record's. Anything else
// (older widths, a bar or a non-ASCII character typed into a column, blanks
// where logging puts none, a zero before the day) is left to the general
// reading.
class DrawnContactLine {
 public:
  explicit DrawnContactLine(std::string_view line)
      : at_(line.data()), end_(line.data() + line.size()) {}

  // "1977/11/D|HH:MM|CALL      | 40| NNNN| P | CK| SECT| NNNN", the callsign
  // and section filled to their widths, the numbers to four.
  bool Read(LoggedContact& c) {
    std::string_view call, band, prec, check, section, number;
    int day = 0, hour = 0, minute = 0, serial = 0;
    if (!Take(kDatePrefix) || Is('0') || !Number(1, 2, day) || !Take('|') || day < 1 || day > 30 ||
        !Number(2, 2, hour) || !Take(':') || !Number(2, 2, minute) || !Take('|') || hour > 23 ||
        minute > 59)
      return false;
    if (!Column(kCallCharacters, call) || !Take("| ") || !UpTo('|', 3, band) ||
        BandIndex(band) < 0 || !Take("| ") || !PaddedNumber(number) || !Take("| ") ||
        !Column(1, prec) || !Take(" | ") || !UpTo('|', kCheckCharacters, check) ||
        check.back() == ' ' || !Take("| ") || !Column(kSectionCharacters, section) || !Take("| "))
      return false;
    std::string_view serialDigits;
    if (!PaddedNumber(serialDigits) || at_ != end_ || serialDigits[0] == '0') return false;
    serial = ParseDigits(serialDigits);
    c.day = day;
    c.hour = hour;
    c.minute = minute;
    Put(c.call, call);
    Put(c.band, band);
    Put(c.number, number);
    Put(c.prec, prec);
    Put(c.check, check);
    Put(c.section, section);
    c.serial = serial;
    return true;
  }

 private:
  std::size_t Left() const { return static_cast<std::size_t>(end_ - at_); }
  bool Is(char c) const { return at_ != end_ && *at_ == c; }
  bool Take(char c) {
    if (!Is(c)) return false;
    ++at_;
    return true;
  }
  bool Take(std::string_view text) {
    if (Left() < text.size()) return false;
    for (char c : text) {
      if (*at_++ != c) return false;
    }
    return true;
  }
  // Appending to the emptied text spares the library's general replace,
  // which weighs on a log of thousands of contacts.
  static void Put(std::string& target, std::string_view text) {
    target.clear();
    target.append(text.data(), text.size());
  }
  static bool Plain(char c) { return static_cast<unsigned char>(c) < 0x80 && c != '|'; }
  // `least` to `most` digits.
  bool Number(std::size_t least, std::size_t most, int& value) {
    value = 0;
    std::size_t n = 0;
    for (; n < most && at_ != end_ && IsDigit(*at_); ++n, ++at_) value = value * 10 + (*at_ - '0');
    return n >= least;
  }
  // A column of `width` plain characters, the first no blank; `text` without
  // the blanks that fill it.
  bool Column(std::size_t width, std::string_view& text) {
    if (Left() < width || *at_ == ' ') return false;
    std::size_t used = 0;
    for (std::size_t i = 0; i < width; ++i) {
      if (!Plain(at_[i])) return false;
      if (at_[i] != ' ') used = i + 1;
    }
    text = std::string_view(at_, used);
    at_ += width;
    return true;
  }
  // One to `most` plain characters before `stop`, the first no blank.
  bool UpTo(char stop, std::size_t most, std::string_view& text) {
    const char* from = at_;
    while (at_ != end_ && *at_ != stop && static_cast<std::size_t>(at_ - from) < most) {
      if (!Plain(*at_)) return false;
      ++at_;
    }
    text = std::string_view(from, static_cast<std::size_t>(at_ - from));
    return Is(stop) && !text.empty() && text[0] != ' ';
  }
  // Blanks on the left to four characters, then one to nine digits.
  bool PaddedNumber(std::string_view& digits) {
    const char* blanksFrom = at_;
    while (Is(' ')) ++at_;
    const auto blanks = static_cast<std::size_t>(at_ - blanksFrom);
    const char* from = at_;
    while (at_ != end_ && IsDigit(*at_)) ++at_;
    digits = std::string_view(from, static_cast<std::size_t>(at_ - from));
    return !digits.empty() && digits.size() <= 9 &&
           blanks == (digits.size() < 4 ? 4 - digits.size() : 0);
  }

  const char* at_;
  const char* end_;
};

// A line the game writes otherwise today keeps its text.
void KeepItsText(LogbookEntry& entry, std::string_view line) {
  if (!DrawnAs(entry, line)) entry.text = line;
}

}  // namespace

void ReadLogLine(std::string_view text, LogbookEntry& entry) {
  if (DrawnContactLine(text).Read(entry.contact)) {
    entry.kind = LogbookEntryKind::Contact;
    return;
  }
  const auto unread = [text, &entry] { entry = LogbookEntry::AsText(std::string(text)); };
  std::string_view line = TrimRight(text);
  if (line.empty() || !line.starts_with(kDatePrefix)) return unread();
  line.remove_prefix(kDatePrefix.size());

  // Day, then "|HH:MM|".
  std::size_t bar = line.find('|');
  if (bar == std::string_view::npos || bar > 2) return unread();
  const int day = ParseDigits(line.substr(0, bar));
  if (day < 1 || day > 30) return unread();
  line.remove_prefix(bar + 1);
  if (line.size() < 6 || line[2] != ':' || line[5] != '|') return unread();
  const int hour = ParseDigits(line.substr(0, 2));
  const int minute = ParseDigits(line.substr(3, 2));
  if (hour == kNoNumber || minute == kNoNumber || hour > 23 || minute > 59) return unread();
  line.remove_prefix(6);

  // Event lines carry a dash where a contact line has its callsign.
  if (line.starts_with("- ") || line.starts_with(" - ")) {
    entry = LogbookEntry::Of(ReadEvent(line, day, hour, minute));
    KeepItsText(entry, text);
    return;
  }

  entry.kind = LogbookEntryKind::Contact;
  LoggedContact& contact = entry.contact;
  contact.day = day;
  contact.hour = hour;
  contact.minute = minute;
  if (!ParseColumns(line, contact)) return unread();
  KeepItsText(entry, text);
}

LogbookEntry ReadLogLine(std::string_view text) {
  LogbookEntry entry;
  ReadLogLine(text, entry);
  return entry;
}

}  // namespace tovk
