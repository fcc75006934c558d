// Writing and reading the saved game, line by line in a fixed order: the
// window sections ended by their marker lines, 28 values, 75 section lines,
// one line per pool station.
#include "persist/saved_game.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "persist/atomic_file.h"
#include "persist/ear_copied_lines.h"
#include "persist/file_text.h"
#include "persist/log_lines.h"
#include "world/text.h"

namespace tovk {
namespace {

// The saved game's markers, as every saved game has them.
constexpr const char* kIncomingMarker = "#Memo1";
constexpr const char* kLogMarker = "#Memo2";
constexpr const char* kOutgoingMarker = "#Memo3";
constexpr const char* kEndOfWindowsMarker = "# End of Memos";
constexpr const char* kMarkerEndOfSections = "# End of sections";
constexpr const char* kMarkerEndOfCallStates = "# End of call states";

// A value that holds a line break would shift every later line of the file.
bool HoldsLineBreak(std::string_view text) {
  return std::memchr(text.data(), '\n', text.size()) != nullptr ||
         std::memchr(text.data(), '\r', text.size()) != nullptr;
}
std::string OneLine(std::string_view text) {
  std::string line(text);
  std::replace(line.begin(), line.end(), '\r', ' ');
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

const char* Flag(bool value) {
  return value ? "T" : "F";
}

// A section's or station's state as one letter: needed (or not worked),
// heard, worked.
template <class State>
char StatusLetter(State status) {
  switch (static_cast<int>(status)) {
    case 0:
      return 'N';
    case 1:
      return 'H';
    case 2:
      return 'W';
    default:
      return 'X';
  }
}

// Highest pool index the file holds a line for.
int LastStation(const GameState& s) {
  return std::clamp(s.pool.StationMax, -1, kPoolSize - 1);
}

// Puts lines to the sink, counting them, until one fails.
class LineWriter {
 public:
  explicit LineWriter(const LineSink& sink) : sink_(sink) {}
  bool Put(std::string_view line) {
    if (!count_.ok) return false;
    if (!sink_(line)) {
      count_.ok = false;
      return false;
    }
    ++count_.lines;
    return true;
  }
  bool PutText(std::string_view text) {
    return HoldsLineBreak(text) ? Put(OneLine(text)) : Put(text);
  }
  template <std::size_t N>
  bool PutText(const Text<N>& text) {
    return PutText(std::string_view(text.str()));
  }
  bool PutInt(int value) { return Put(std::to_string(value)); }
  LineCount count() const { return count_; }

 private:
  const LineSink& sink_;
  LineCount count_;
};

bool PutWindow(LineWriter& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (!out.PutText(line)) return false;
  }
  return true;
}

bool PutWindows(LineWriter& out, const Game& g) {
  return out.Put(kIncomingMarker) && PutWindow(out, g.Lines(TextWindow::Incoming)) &&
         // One line per logbook entry, as the Log window shows it: the game
         // draws each entry's line once, when the entry is made.
         out.Put(kLogMarker) && PutWindow(out, g.Lines(TextWindow::Log)) &&
         out.Put(kOutgoingMarker) && PutWindow(out, g.Lines(TextWindow::Outgoing)) &&
         out.Put(kEndOfWindowsMarker);
}

// The 28 values between the windows and the sections.
bool PutValues(LineWriter& out, const GameState& s) {
  if (!(out.PutText(s.contact.Hisnumber) && out.PutText(s.contact.Hisprec) &&
        out.PutText(s.contact.Hiscall) && out.PutText(s.contact.Hischeck) &&
        out.PutText(s.contact.Hissection) && out.Put(Flag(s.clock.Operating)))) {
    return false;
  }
  for (int i = 0; i <= 6; ++i) {
    if (!out.Put(Flag(s.contact.PartReceived.entries()[i]))) return false;
  }
  return out.PutInt(s.contact.CallAttempts) && out.PutInt(s.clock.Day) &&
         out.PutInt(s.log.DupeCount) && out.PutInt(s.log.ErrorCount) &&
         out.PutInt(s.clock.Second) && out.PutInt(s.clock.OpHours) &&
         out.PutInt(s.clock.OpMinutes) && out.PutInt(s.clock.Hour) && out.PutInt(s.clock.Minute) &&
         out.PutInt(s.log.Mynumber) && out.PutInt(s.radio.TenMetreZone) &&
         out.PutInt(s.contact.StationState) && out.PutInt(s.log.SectionsWorked) &&
         out.PutText(s.radio.Band) && out.PutInt(s.clock.ElapsedMinutes);
}

bool PutSections(LineWriter& out, const GameState& s) {
  for (int i = 0; i < kSectionCount; ++i) {
    if (s.map.SectionName[i].empty()) continue;
    if (!out.PutText(s.map.SectionName[i] + "," + StatusLetter(s.map.SectionStatus[i])))
      return false;
  }
  return out.Put(kMarkerEndOfSections);
}

bool PutStations(LineWriter& out, const GameState& s) {
  const int last = LastStation(s);
  std::string line;
  for (int i = 0; i <= last; ++i) {
    line = std::to_string(i);
    line += ',';
    line += s.pool.stations[i].call.str();
    line += ',';
    line += s.pool.stations[i].band.str();
    line += ',';
    line += StatusLetter(s.pool.stations[i].worked);
    if (!out.PutText(line)) return false;
  }
  return out.Put(kMarkerEndOfCallStates);
}

bool PutEarCopied(LineWriter& out, const GameState& s) {
  for (const std::string& line : EarCopiedLines(s)) {
    if (!out.PutText(line)) return false;
  }
  return true;
}

// --- Reading ---------------------------------------------------------------

// Reads lines and counts those taken; a value that does not hold what its
// place requires stops the read with the count of the lines before it.
class LineReader {
 public:
  explicit LineReader(std::istream& in) : lines_(in) {}

  // The next line, or false at the end of the file.
  bool Next(std::string& line) { return lines_.Next(line); }
  void Took() { ++count_.lines; }
  LineCount Fail() {
    count_.ok = false;
    return count_;
  }
  LineCount count() const { return count_; }

  template <std::size_t N>
  bool Text(tovk::Text<N>& target) {
    if (!Next(line_)) return false;
    target = line_;
    Took();
    return true;
  }
  bool Flag(bool& target) {
    if (!Next(line_)) return false;
    target = line_ == "T";
    Took();
    return true;
  }
  bool Int(int& target) {
    if (!Next(line_)) return false;
    const auto value = ParseInt32(line_);
    if (!value) return false;
    target = *value;
    Took();
    return true;
  }

 private:
  TextLineReader lines_;
  LineCount count_;
  std::string line_;
};

// A window section ends only at its own marker line, so a window line that
// itself begins with "#" is read back as a window line.
bool ReadWindow(LineReader& in, Game& g, TextWindow textWindow, std::string_view endMarker) {
  std::string line;
  for (;;) {
    if (!in.Next(line)) return false;
    in.Took();
    if (line == endMarker) return true;
    if (line == "*") continue;
    if (textWindow == TextWindow::Log) {
      g.AddToLogbook(std::move(line), ReadLogLine);
      continue;
    }
    g.AppendLine(textWindow, std::move(line));
  }
}

bool ReadWindows(LineReader& in, Game& g) {
  std::string header;
  if (!in.Next(header)) return false;  // the incoming window's marker, not compared
  in.Took();
  return ReadWindow(in, g, TextWindow::Incoming, kLogMarker) &&
         ReadWindow(in, g, TextWindow::Log, kOutgoingMarker) &&
         ReadWindow(in, g, TextWindow::Outgoing, kEndOfWindowsMarker);
}

bool ReadValues(LineReader& in, Game& g) {
  if (!(in.Text(g.contact.Hisnumber) && in.Text(g.contact.Hisprec) && in.Text(g.contact.Hiscall) &&
        in.Text(g.contact.Hischeck) && in.Text(g.contact.Hissection) &&
        in.Flag(g.clock.Operating))) {
    return false;
  }
  for (int i = 0; i <= 6; ++i) {
    if (!in.Flag(g.contact.PartReceived.entries()[i])) return false;
  }
  if (!(in.Int(g.contact.CallAttempts) && in.Int(g.clock.Day))) return false;
  g.clock.DayText = std::to_string(g.clock.Day);
  if (!(in.Int(g.log.DupeCount) && in.Int(g.log.ErrorCount) && in.Int(g.clock.Second) &&
        in.Int(g.clock.OpHours) && in.Int(g.clock.OpMinutes) && in.Int(g.clock.Hour) &&
        in.Int(g.clock.Minute) && in.Int(g.log.Mynumber) && in.Int(g.radio.TenMetreZone))) {
    return false;
  }
  int state = 0;
  if (!in.Int(state)) return false;
  if (state >= ssNone && state <= ssHeardSection)
    g.contact.StationState = static_cast<std::uint8_t>(state);
  // The clock stays on its dial: a damaged file cannot put the hour, minute
  // or second outside the range the rest of the game indexes by.
  g.clock.OpMinutes = std::clamp(g.clock.OpMinutes, 0, 59);
  g.clock.Minute = std::clamp(g.clock.Minute, 0, 59);
  g.clock.Second = std::clamp(g.clock.Second, 0, 59);
  g.clock.Hour = std::clamp(g.clock.Hour, 0, 23);
  if (!(in.Int(g.log.SectionsWorked) && in.Text(g.radio.Band))) return false;
  g.SetBandBox(g.radio.Band);
  return in.Int(g.clock.ElapsedMinutes);
}

bool ReadSections(LineReader& in, Game& g) {
  std::string line;
  for (int i = 0; i < kSectionCount; ++i) {
    if (!in.Next(line)) return false;
    const std::size_t comma = line.find(',');
    const std::string_view name =
        comma == std::string::npos ? std::string_view()
                                   : Trim(std::string_view(line).substr(0, comma), kBlanksAndTabs);
    const std::string_view letter = name == g.map.SectionName[i].str()
                                        ? std::string_view(line).substr(comma + 1)
                                        : std::string_view("X");
    g.map.SectionStatus[i] = letter == "N"   ? SectionState::Needed
                             : letter == "W" ? SectionState::Worked
                                             : SectionState::Heard;
    in.Took();
  }
  if (!in.Next(line)) return false;  // "# End of sections", not looked at
  in.Took();
  return true;
}

// Station lines are matched to stations by their order; a file that ends
// (or whose station lines end) before the last of them leaves the stations
// without a line as they were. Lines for stations beyond the pool are passed
// over up to the end marker.
void ReadStations(LineReader& in, GameState& s) {
  const int last = LastStation(s);
  std::string line;
  for (int i = 0; i <= last; ++i) {
    if (!in.Next(line) || Trim(line, kBlanksAndTabs) == kMarkerEndOfCallStates) return;
    std::string_view rest(line);
    const std::size_t first = rest.find(',');
    rest = first == std::string_view::npos ? std::string_view() : rest.substr(first + 1);
    const std::size_t second = rest.find(',');
    s.pool.stations[i].call = Trim(rest.substr(0, second), kBlanksAndTabs);
    rest = second == std::string_view::npos ? std::string_view() : rest.substr(second + 1);
    const std::size_t third = rest.find(',');
    s.pool.stations[i].band = Trim(rest.substr(0, third), kBlanksAndTabs);
    rest = third == std::string_view::npos ? std::string_view() : rest.substr(third + 1);
    s.pool.stations[i].worked = rest == "N"   ? StationLogState::NotWorked
                                : rest == "W" ? StationLogState::Worked
                                              : StationLogState::Heard;
    in.Took();
  }
  while (in.Next(line) && Trim(line, kBlanksAndTabs) != kMarkerEndOfCallStates) {
  }
}

// The contacts copied by ear, when the file has them, joined to the logbook's
// contacts; an older file has none, and its contacts get no log check.
void ReadEarCopied(LineReader& in, GameState& s) {
  s.log.KeptBack.clear();
  std::string line;
  if (!in.Next(line) || line != kEarCopiedMarker) return;
  while (in.Next(line) && line != kEndOfEarCopiedMarker) ReadEarCopiedLine(s, line);
}

}  // namespace

LineCount WriteSavedGameLines(const Game& g, const LineSink& sink) {
  LineWriter out(sink);
  PutWindows(out, g) && PutValues(out, g) && PutSections(out, g) && PutStations(out, g) &&
      PutEarCopied(out, g);
  return out.count();
}

LineCount WriteSavedGameTo(const Game& g, std::ostream& out) {
  return WriteSavedGameLines(g, [&out](std::string_view line) {
    out << line << "\r\n";
    return static_cast<bool>(out);
  });
}

LineCount ReadSavedGameFrom(Game& g, std::istream& in) {
  // Another contest: a restored game that is already over is reported again.
  g.contestEndHandled = false;
  g.contestEndPending = false;
  LineReader reader(in);
  if (!(ReadWindows(reader, g) && ReadValues(reader, g) && ReadSections(reader, g))) {
    return reader.Fail();
  }
  ReadStations(reader, g);
  // A file without the station in hand's real exchange has the values it
  // restored as the best guess.
  g.contact.StationSent = {std::string(Trim(g.contact.Hisnumber.str(), " ")),
                           g.contact.Hisprec.str(), g.contact.Hiscall.str(),
                           g.contact.Hischeck.str(), g.contact.Hissection.str()};
  ReadEarCopied(reader, g);
  return reader.count();
}

LineCount WriteSavedGameFile(const Game& g) {
  return WriteSavedGameFile(g, nullptr);
}

LineCount WriteSavedGameFile(const Game& g,
                             const std::function<bool(int linesWritten)>& failBefore) {
  AtomicFile file(g.InFolder(g.options.SavedGameFile));
  if (!file.IsOpen()) return LineCount{false, 0};
  int written = 0;
  const LineCount count = WriteSavedGameLines(g, [&](std::string_view line) {
    if (failBefore && failBefore(written)) return false;
    if (!file.Write(line) || !file.Write("\r\n")) return false;
    ++written;
    return true;
  });
  if (!count.ok || !file.Commit()) return LineCount{false, count.lines};
  return count;
}

LineCount ReadSavedGameFile(Game& g, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return in ? ReadSavedGameFrom(g, in) : LineCount{false, 0};
}

}  // namespace tovk
