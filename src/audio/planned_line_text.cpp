// Writing and reading a planned line's text form, field by field.
#include "audio/planned_line_text.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tovk::audio {
namespace {

// Doubles each backslash before handling tabs and newlines, so that a backslash already in the
// text can't be read back as the start of an escape; for example, a tab followed by a backslash
// becomes "\t\\".
void AddEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
}

// Undoes AddEscaped: "\t" and "\n" give a tab and a newline, and any other escaped character
// stands for itself, so "\\" gives one backslash; a backslash at the very end of the text is kept
// as it is.
std::string Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    // The index moves past the escaped character here, so the loop's own increment goes on to the
    // character after it.
    const char next = text[++i];
    out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
  }
  return out;
}

// Always gives at least one piece: "" gives {""}, and "a\t" gives {"a", ""}, so callers can check
// for an exact field count.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t at = text.find(separator);
    pieces.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

template <typename Number>
bool ReadNumber(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Accepts only text that is a whole number with nothing after it: "12x" and "" both fail.
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// A double by strtod: not every library's from_chars reads doubles.
bool ReadNumber(std::string_view text, double& value) {
  const std::string copy(text);
  char* end = nullptr;
  value = std::strtod(copy.c_str(), &end);
  // The copy ends in a terminator, so strtod stops at the field's end and can't read on into the
  // next field; the whole field must be taken up for the read to pass.
  return !copy.empty() && end == copy.c_str() + copy.size();
}

// Doubles exactly as they were, so the sound made from them is the same.
void AddDouble(std::string& out, double value) {
  char text[32];
  // Seventeen significant digits are enough for strtod to read back the very same double.
  std::snprintf(text, sizeof text, "%.17g", value);
  out += text;
}

// Writes seven tab-separated fields, which ReadSpeaker expects in the same order: call, voice
// name, pitch, range, rate, level, fading.
void AddSpeaker(std::string& out, const Speaker& speaker) {
  AddEscaped(out, speaker.call);
  out += '\t';
  AddEscaped(out, speaker.voice.name);
  for (const int value : {speaker.voice.pitch, speaker.voice.range, speaker.voice.rate})
    out += '\t' + std::to_string(value);
  out += '\t';
  AddDouble(out, speaker.levelDb);
  out += '\t';
  AddDouble(out, speaker.fadingDb);
  out += '\n';
}

bool ReadSpeaker(std::string_view line, Speaker& speaker) {
  const std::vector<std::string_view> fields = Split(line, '\t');
  if (fields.size() != 7) return false;
  // The two texts are stored before the numbers are checked, so a speaker that fails to read may
  // be left partly filled; ReadPlannedLine then throws away the whole line.
  speaker.call = Unescaped(fields[0]);
  speaker.voice.name = Unescaped(fields[1]);
  return ReadNumber(fields[2], speaker.voice.pitch) && ReadNumber(fields[3], speaker.voice.range) &&
         ReadNumber(fields[4], speaker.voice.rate) && ReadNumber(fields[5], speaker.levelDb) &&
         ReadNumber(fields[6], speaker.fadingDb);
}

}  // namespace

// The header line holds the seed, the sound as a number and the overlap flag; after it come the
// first and second speakers, then one line per part with the lost flag, its text and its words.
std::string PlannedLineText(const PlannedLine& line) {
  std::string out = std::to_string(line.seed) + '\t' +
                    std::to_string(static_cast<int>(line.heard.sound)) + '\t' +
                    (line.overlapsPrevious ? "1" : "0") + '\n';
  AddSpeaker(out, line.first);
  AddSpeaker(out, line.second);
  for (const LinePart& part : line.heard.parts) {
    out += part.lost ? "1\t" : "0\t";
    AddEscaped(out, part.text);
    out += '\t';
    AddEscaped(out, part.words);
    out += '\n';
  }
  return out;
}

std::optional<PlannedLine> ReadPlannedLine(std::string_view text) {
  std::vector<std::string_view> lines = Split(text, '\n');
  // The text ends with a newline, which leaves one empty piece at the end; that piece is dropped
  // so it isn't read as a part.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  // The header and both speakers are needed; a line with no parts is still accepted.
  if (lines.size() < 3) return std::nullopt;
  PlannedLine line;
  const std::vector<std::string_view> head = Split(lines[0], '\t');
  int sound = 0;
  // The sound must lie between zero and LineSound::Qrm before it is cast back to the enum.
  if (head.size() != 3 || !ReadNumber(head[0], line.seed) || !ReadNumber(head[1], sound) ||
      sound < 0 || sound > static_cast<int>(LineSound::Qrm) || (head[2] != "0" && head[2] != "1"))
    return std::nullopt;
  line.overlapsPrevious = head[2] == "1";
  line.heard.sound = static_cast<LineSound>(sound);
  if (!ReadSpeaker(lines[1], line.first) || !ReadSpeaker(lines[2], line.second))
    return std::nullopt;
  for (std::size_t i = 3; i < lines.size(); ++i) {
    const std::vector<std::string_view> fields = Split(lines[i], '\t');
    if (fields.size() != 3 || (fields[0] != "0" && fields[0] != "1")) return std::nullopt;
    // The part lines store the flag first but the part is built text, words, flag; the two texts
    // come back unescaped.
    line.heard.parts.push_back({Unescaped(fields[1]), Unescaped(fields[2]), fields[0] == "1"});
  }
  return line;
}

std::string BandSettingsText(const BandSettings& settings) {
  // Always writes all six fields, so ReadBandSettings reads its own output the long way.
  return std::to_string(settings.noise) + ' ' + std::string(FilterWidthName(settings.filter)) +
         ' ' + std::to_string(settings.speechRate) + ' ' + std::to_string(settings.volume) + ' ' +
         std::to_string(settings.crashes) + ' ' + (settings.neighbour ? "1" : "0");
}

std::optional<BandSettings> ReadBandSettings(std::string_view text) {
  const std::vector<std::string_view> fields = Split(text, ' ');
  BandSettings settings;
  // The last two, the static crashes and the neighbour, may be left out.
  if ((fields.size() != 4 && fields.size() != 6) || !ReadNumber(fields[0], settings.noise) ||
      !ReadNumber(fields[2], settings.speechRate) || !ReadNumber(fields[3], settings.volume))
    return std::nullopt;
  if (fields.size() == 6) {
    if (!ReadNumber(fields[4], settings.crashes) || (fields[5] != "0" && fields[5] != "1"))
      return std::nullopt;
    settings.neighbour = fields[5] == "1";
  }
  // The filter name is checked only after all the numbers have been read; an unknown name rejects
  // the whole text.
  const std::optional<FilterWidth> filter = FilterWidthNamed(fields[1]);
  if (!filter) return std::nullopt;
  settings.filter = *filter;
  return settings;
}

}  // namespace tovk::audio
