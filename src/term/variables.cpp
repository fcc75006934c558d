// The table of the game's variables by name and how each value is written.
#include "term/variables.h"

#include <charconv>
#include <cstdint>
#include <functional>

#include "term/term_text.h"
#include "world/text.h"

namespace tovk::term {
namespace {

// Booleans are written as the words true and false, so a reply reads, for example, Operating=true
// rather than 1.
std::string Format(bool value) {
  return value ? "true" : "false";
}
std::string Format(int value) {
  return std::to_string(value);
}
// std::to_string promotes the byte to int, so it is written as its number and not as a character.
std::string Format(std::uint8_t value) {
  return std::to_string(value);
}
// Enumerated states are written as their underlying number.
std::string Format(SectionState value) {
  return std::to_string(static_cast<int>(value));
}
std::string Format(StationLogState value) {
  return std::to_string(static_cast<int>(value));
}
// A colour as the settings file's number for it: 0x00BBGGRR, a desktop
// colour 0xFF000000 plus its number (negative as a signed number).
std::string Format(Colour value) {
  // A desktop colour gets the top byte set and is then read as a signed 32-bit value, so it prints
  // as negative: desktop 5 gives 0xFF000005, which is -16777211.
  if (value.desktop >= 0) {
    return std::to_string(
        static_cast<std::int32_t>(0xFF000000u | static_cast<std::uint32_t>(value.desktop)));
  }
  // A plain colour packs blue, green and red into 0x00BBGGRR: pure red (255, 0, 0) prints 255 and
  // pure blue (0, 0, 255) prints 16711680.
  return std::to_string((value.blue << 16) | (value.green << 8) | value.red);
}
std::string Format(const std::string& value) {
  return value;
}
template <std::size_t N>
std::string Format(const Text<N>& value) {
  return value.str();
}

// One entry in the table; `read` takes an index, which single values ignore (they are called with
// 0).
struct Variable {
  std::string_view name;
  int count = 0;  // 0: a single value; otherwise the length of the array
  std::function<std::string(const Game&, int)> read;
};

// A member of one of the game state's parts.
template <class T, class PartType>
Variable Single(std::string_view name, PartType GameState::*part, T PartType::*member) {
  // The lambda keeps both member pointers and applies them on each call, so each show reads the
  // value in force at that moment.
  return {name, 0, [part, member](const Game& g, int) { return Format(g.*part.*member); }};
}

template <class T, std::size_t N, class PartType>
Variable Array(std::string_view name, PartType GameState::*part,
               std::array<T, N> PartType::*member) {
  // The count is the std::array's own N, so ShowVariable's bounds check matches the array exactly.
  return {name, static_cast<int>(N),
          [part, member](const Game& g, int index) { return Format((g.*part.*member)[index]); }};
}

// One field of every pool station, listed as the pool's array of it.
template <class T>
Variable PoolField(std::string_view name, T PoolStation::*field) {
  // The count is kPoolSize, so an index passed here has already been checked against it.
  return {name, kPoolSize,
          [field](const Game& g, int index) { return Format(g.pool.stations[index].*field); }};
}

// The parts of the exchange, by their slot numbers 0..7.
template <class T>
Variable Parts(std::string_view name, ContactInHand GameState::*part,
               ByPart<T> ContactInHand::*member) {
  // The count is kPartSlots, and the index selects one of the ByPart's entries().
  return {name, kPartSlots, [part, member](const Game& g, int index) {
            return Format((g.*part.*member).entries()[index]);
          }};
}

// A function-local static, built on the first call and reused afterwards; Find walks it in this
// order and returns the first match.
const std::vector<Variable>& Table() {
  static const std::vector<Variable> table{
      // Own station.
      Single("Mycall", &GameState::own, &OwnStation::Mycall),
      Single("Myprec", &GameState::own, &OwnStation::Myprec),
      Single("Mycheck", &GameState::own, &OwnStation::Mycheck),
      Single("Mysection", &GameState::own, &OwnStation::Mysection),
      Single("CQText", &GameState::own, &OwnStation::CQText),
      Single("PowerFactor", &GameState::own, &OwnStation::PowerFactor),
      // The other station and the QSO in hand.
      Single("StationIndex", &GameState::contact, &ContactInHand::StationIndex),
      Single("Hiscall", &GameState::contact, &ContactInHand::Hiscall),
      Single("Hisprec", &GameState::contact, &ContactInHand::Hisprec),
      Single("Hisnumber", &GameState::contact, &ContactInHand::Hisnumber),
      Single("Hischeck", &GameState::contact, &ContactInHand::Hischeck),
      Single("Hissection", &GameState::contact, &ContactInHand::Hissection),
      Single("OtherCall", &GameState::contact, &ContactInHand::OtherCall),
      Single("StationState", &GameState::contact, &ContactInHand::StationState),
      Parts("PartReceived", &GameState::contact, &ContactInHand::PartReceived),
      Parts("PartText", &GameState::contact, &ContactInHand::PartText),
      Single("ExchangeSent", &GameState::contact, &ContactInHand::ExchangeSent),
      Single("CallAttempts", &GameState::contact, &ContactInHand::CallAttempts),
      Single("StationHeard", &GameState::contact, &ContactInHand::StationHeard),
      Single("Band", &GameState::radio, &Radio::Band),
      // Contest clock and operating time.
      Single("Day", &GameState::clock, &ContestClock::Day),
      Single("Hour", &GameState::clock, &ContestClock::Hour),
      Single("Minute", &GameState::clock, &ContestClock::Minute),
      Single("Second", &GameState::clock, &ContestClock::Second),
      Single("ElapsedMinutes", &GameState::clock, &ContestClock::ElapsedMinutes),
      Single("OpHours", &GameState::clock, &ContestClock::OpHours),
      Single("OpMinutes", &GameState::clock, &ContestClock::OpMinutes),
      Single("Operating", &GameState::clock, &ContestClock::Operating),
      Single("Activity", &GameState::clock, &ContestClock::Activity),
      Single("DayText", &GameState::clock, &ContestClock::DayText),
      Single("HourText", &GameState::clock, &ContestClock::HourText),
      Single("MinuteText", &GameState::clock, &ContestClock::MinuteText),
      Single("MynumberText", &GameState::log, &LogAndScore::MynumberText),
      // Score and counters.
      Single("Mynumber", &GameState::log, &LogAndScore::Mynumber),
      Single("SectionsWorked", &GameState::log, &LogAndScore::SectionsWorked),
      Single("DupeCount", &GameState::log, &LogAndScore::DupeCount),
      Single("ErrorCount", &GameState::log, &LogAndScore::ErrorCount),
      // Station pool.
      PoolField("StationCall", &PoolStation::call),
      PoolField("StationSection", &PoolStation::section),
      PoolField("StationWorked", &PoolStation::worked),
      PoolField("StationBand", &PoolStation::band),
      Single("StationMax", &GameState::pool, &StationPool::StationMax),
      // Sections and call areas.
      Array("SectionName", &GameState::map, &SectionMapState::SectionName),
      Array("SectionStatus", &GameState::map, &SectionMapState::SectionStatus),
      Array("AreaComplete", &GameState::map, &SectionMapState::AreaComplete),
      // Auto CQ; the timer that repeats the CQ is the window's, kept by the game.
      Single("AutoCQ", &GameState::radio, &Radio::AutoCQ),
      Single("AutoCQCount", &GameState::radio, &Radio::AutoCQCount),
      Single("TenMetreZone", &GameState::radio, &Radio::TenMetreZone),
      {"AutoCqTimer", 0, [](const Game& g, int) { return Format(g.autoCqTimer); }},
      // Options.
      Single("Debug", &GameState::options, &Options::Debug),
      Single("SilentMode", &GameState::options, &Options::SilentMode),
      Single("SectionPosition", &GameState::options, &Options::SectionPosition),
      Single("AutoClear", &GameState::options, &Options::AutoClear),
      Single("AutoDetect", &GameState::options, &Options::AutoDetect),
      Single("Assist", &GameState::options, &Options::Assist),
      Single("AutoSave", &GameState::options, &Options::AutoSave),
      Single("NeededColour", &GameState::options, &Options::NeededColour),
      Single("HeardColour", &GameState::options, &Options::HeardColour),
      Single("WorkedColour", &GameState::options, &Options::WorkedColour),
      Single("SectionsColour", &GameState::options, &Options::SectionsColour),
      Single("SavedGameFile", &GameState::options, &Options::SavedGameFile),
      // The next timeout.
      Single("TimeoutHours", &GameState::options, &Options::TimeoutHours),
      Single("TimeoutMinutes", &GameState::options, &Options::TimeoutMinutes),
      // Files and scratch.
      Single("StationFile", &GameState::options, &Options::StationFile),
      // The band's activity.
      {"Callers", 0, [](const Game& g, int) { return Format(g.options.Activity.callers); }},
      {"Difficulty", 0,
       [](const Game& g, int) {
         // Difficulty is written as its word, not as its enum number.
         return std::string(DifficultyWord(g.options.Activity.difficulty));
       }},
      {"AskOnePart", 0, [](const Game& g, int) { return Format(g.options.Activity.askOnePart); }},
      {"TempText", 0, [](const Game& g, int) { return g.TempText; }},
  };
  return table;
}

// A case-insensitive linear search: "mycall" and "MYCALL" both find Mycall. Returns null when no
// name matches.
const Variable* Find(std::string_view name) {
  const std::string wanted = ToLower(name);
  for (const Variable& variable : Table()) {
    if (ToLower(variable.name) == wanted) return &variable;
  }
  return nullptr;
}

// A failed show: the false flag plus the text to print.
ShowResult Refuse(std::string text) {
  return {false, std::move(text)};
}

}  // namespace

// Accepts "Name" for a single value or "Name[i]" for a list. Spaces around the name and around the
// index are allowed.
ShowResult ShowVariable(const Game& g, std::string_view request) {
  const std::string text(Trim(request));
  // With no '[', open is npos, and substr(0, npos) passes the whole text to Find as the name.
  const auto open = text.find('[');
  const Variable* variable = Find(Trim(std::string_view(text).substr(0, open)));
  if (variable == nullptr) return Refuse("unknown variable: " + text);
  // The reply uses the table's spelling of the name, whatever case was typed.
  const std::string name(variable->name);

  if (open == std::string::npos) {
    // A list named without an index is refused, with a hint: "show SectionName" gets "SectionName
    // is a list of N: show SectionName[i]".
    if (variable->count > 0) {
      return Refuse(name + " is a list of " + std::to_string(variable->count) + ": show " + name +
                    "[i]");
    }
    return {true, name + "=" + variable->read(g, 0)};
  }

  if (variable->count == 0) return Refuse(name + " is not a list: " + text);
  // The text was trimmed and contains '[', so back() is defined; "Band[0" is refused here.
  if (text.back() != ']') return Refuse("index needs a closing ]: " + text);
  // Takes the text between '[' and the final ']'. For "StationCall[ 12 ]", open is 11 and the size
  // is 17, so it takes 4 characters, " 12 ", which trim to "12".
  const std::string digits(Trim(std::string_view(text).substr(open + 1, text.size() - open - 2)));
  int index = -1;
  // An empty or non-numeric index makes from_chars fail and leaves index at -1; a leading '-'
  // parses, and the range check below catches it.
  const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // Rejects trailing characters such as "3x", which from_chars would otherwise read as 3.
  const bool whole = error == std::errc() && stop == digits.data() + digits.size();
  // The message gives the valid range: a count of 8 shows [0..7].
  if (!whole || index < 0 || index >= variable->count) {
    return Refuse("index out of range: " + text + " (" + name + "[0.." +
                  std::to_string(variable->count - 1) + "])");
  }
  // The index is echoed as parsed, so "[ 07 ]" comes back as "[7]".
  return {true, name + "[" + std::to_string(index) + "]=" + variable->read(g, index)};
}

}  // namespace tovk::term
