// The whole simulated contest: the player's station, the contact in hand,
// the clock, the log and score, the station pool, the section map, the radio
// and the options, each a part of its own, held side by side in one object.
// Inside each part the fields keep the game's established names.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/colour.h"
#include "world/logbook.h"
#include "world/text.h"

namespace tovk {

// Where the contact stands.
enum StationStateValue : std::uint8_t {
  ssNone = 0,
  ssCalledMe = 1,
  ssHeardQRZ = 2,
  ssHeardCQ = 3,
  ssQSOInProgress = 4,
  ssCalledSomeone = 5,
  ssCQSent = 6,
  ssHeardSection = 7,
  ssPileUp = 8,  // several stations answered the CQ at once, none picked yet
};

// The parts of the other station's exchange, as PartReceived and PartText
// index them. The word "Check" is a part of its own; Signoff marks that the
// station has sent its exchange or thanked.
enum class Part : std::uint8_t {
  Number = 0,
  Precedence = 1,
  Call = 2,
  CheckWord = 3,
  Check = 4,
  Section = 5,
  Signoff = 7,
};
constexpr int kPartSlots = 8;  // entries 0..7; entry 6 is never used

// The five parts the player must copy before a contact can be logged.
constexpr std::array<Part, 5> kExchangeParts{Part::Number, Part::Precedence, Part::Call,
                                             Part::Check, Part::Section};

// A value for each part of the exchange, indexed by the part.
template <class T>
class ByPart {
 public:
  T& operator[](Part part) { return values_[static_cast<std::size_t>(part)]; }
  const T& operator[](Part part) const { return values_[static_cast<std::size_t>(part)]; }
  // Every entry in slot order, for the saved game and the variable listing.
  std::array<T, kPartSlots>& entries() { return values_; }
  const std::array<T, kPartSlots>& entries() const { return values_; }
  void fill(const T& value) { values_.fill(value); }
  friend bool operator==(const ByPart&, const ByPart&) = default;

 private:
  std::array<T, kPartSlots> values_{};
};

// How far a section has come on the section map.
enum class SectionState : std::uint8_t { Needed = 0, Heard = 1, Worked = 2 };

// Whether a pool station has been logged (the saved game also knows heard).
enum class StationLogState : std::uint8_t { NotWorked = 0, Heard = 1, Worked = 2 };

constexpr int kPoolCapacity = 3200;  // stations a station list may fill
constexpr int kPoolSize = 3201;      // entries 0..3200 of the pool arrays
constexpr int kSectionCount = 75;    // sections 0..74
constexpr int kSectionSlots = 81;    // entries 0..80 of the section arrays
constexpr int kAreaCount = 11;       // call areas W1..W0, VE
constexpr int kNoSection = 99;       // pool entry without a section

// Font of one of the three text windows, as the settings file keeps it.
struct FontLook {
  std::string name = "Courier New";
  Colour colour = kWindowText;
  int height = -13;  // negative: character height in pixels
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
};

// The main window's look, kept in the settings file: size and position, the
// colours and fonts of the three text windows and the button groups' colours.
struct WindowLook {
  int width = 621;
  int height = 600;
  int top = 97;
  int left = 268;
  Colour incomingColour = Colour::Rgb(0xFF, 0xFB, 0xF0);  // cream
  FontLook incomingFont{};
  bool incomingWordwrap = true;
  Colour logColour = kWindowBackground;
  FontLook logFont{"Courier New", kWindowText, -11};
  Colour outgoingColour = Colour::Rgb(0xA6, 0xCA, 0xF0);               // sky blue
  FontLook outgoingFont{"Courier New", Colour::Rgb(0xFF, 0, 0), -13};  // red
  Colour radioColour = Colour::Rgb(0xC0, 0xDC, 0xC0);                  // money green
  Colour macrosColour = kActiveBorder;
  Colour dataColour = Colour::Rgb(0xA6, 0xCA, 0xF0);
  Colour miscColour = Colour::Rgb(0xFF, 0xFB, 0xF0);
  Colour bandColour = Colour::Rgb(0xC0, 0xDC, 0xC0);       // follows radioColour
  Colour qsoNumberColour = Colour::Rgb(0xA6, 0xCA, 0xF0);  // follows dataColour
};

// The power the player runs: the precedence and the power factor follow it.
enum class Power { Low100, High1000 };

// The player's own station.
struct OwnStation {
  Text<10> Mycall = "Q1AAA";
  Text<1> Myprec = "A";
  Text<2> Mycheck = "68";
  std::string Mysection = "MDC";
  Text<80> CQText;
  int PowerFactor = 30;
};

// The other station and the contact in hand.
struct ContactInHand {
  int StationIndex = 666;
  Text<10> Hiscall = "Q2BBB";
  Text<1> Hisprec = "Z";
  Text<10> Hisnumber = "99999999";
  Text<3> Hischeck = "XX";
  Text<6> Hissection = "NONE";
  Text<25> OtherCall = "Q1AAA";
  std::uint8_t StationState = ssNone;
  ByPart<bool> PartReceived{};
  ByPart<Text<10>> PartText{};
  bool ExchangeSent = false;
  int CallAttempts = 0;
  bool StationHeard = false;
  // The exchange the station in hand really sends, whatever the player
  // types: what a contact copied by ear is checked against.
  ExchangeText StationSent;
};

// A part of the exchange has been copied: received, and for the callsign and
// the section not blank, since a contact is logged under them.
bool PartCopied(const ContactInHand& c, Part part);

// The five parts the player must copy have all been copied (the word
// "Check" always counts as present).
inline bool EveryPartReceived(const ContactInHand& c) {
  for (Part part : kExchangeParts) {
    if (!PartCopied(c, part)) return false;
  }
  return true;
}

// The contest clock and the operating time.
struct ContestClock {
  int Day = 18;
  int Hour = 21;
  int Minute = 0;
  int Second = 0;
  int ElapsedMinutes = 0;
  int OpHours = 0;
  int OpMinutes = 0;
  bool Operating = false;
  int Activity = 6;
  // A timed run is on: the clock follows the run's time source, a second a
  // second, and the actions' fixed steps no longer move it.
  bool FollowsRunTime = false;
  // The time the log lines are stamped with: the day as of the last stamp,
  // hour and minute as the GMT clock last showed them. They can lag the
  // clock, so they are kept, not worked out from it.
  Text<3> DayText;
  Text<3> HourText;
  Text<3> MinuteText;
};

// The log's serial number and the score's counters.
struct LogAndScore {
  int Mynumber = 0;
  // The serial of the last contact logged, as its log line writes it.
  Text<10> MynumberText;
  int SectionsWorked = 0;
  int DupeCount = 0;
  int ErrorCount = 0;
  // The logbook: every contact logged and every event noted, in order.
  Logbook book;
  // Copying by ear: where the lines said in the contact in hand stand in the
  // incoming window, shown as heard until the contact ends.
  std::vector<int> KeptBack;
};

// One station of the pool: its callsign, its section's number, whether it
// has been logged, and the band it was logged on ("99": not yet).
struct PoolStation {
  Text<10> call;
  int section = 0;
  StationLogState worked = StationLogState::NotWorked;
  Text<3> band;
  friend bool operator==(const PoolStation&, const PoolStation&) = default;
};

// A station of a pile-up: a pool station calling the player's CQ.
struct PileCaller {
  int poolIndex = 0;
  std::string call;
  int strength = 9;        // S units 1..9; a weak one (3 or less) loses letters of its call
  bool heardWhole = true;  // its callsign came through whole the last time it called
  bool calling = true;     // it calls in this round; the others wait quietly
  int since = 0;           // the contest minute it started calling
  std::string band;        // the band it called on
};

// The pile-up: the callers in the order they started calling, the ones not
// picked who wait for the next CQ, and what the results count of them.
struct PileUp {
  std::vector<PileCaller> callers;
  std::vector<PileCaller> waiting;
  int heard = 0;   // callers that called at all
  int worked = 0;  // callers picked out of a pile
  int gaveUp = 0;  // waiting callers that went away
};

// The stations that may be heard, read from the station list: entries
// 1..StationMax are filled.
struct StationPool {
  std::array<PoolStation, kPoolSize> stations{};
  int StationMax = 0;
};

// The sections and call areas on the section map.
struct SectionMapState {
  std::array<Text<6>, kSectionSlots> SectionName{};
  std::array<SectionState, kSectionSlots> SectionStatus{};
  std::array<bool, kAreaCount> AreaComplete{};
};

// The radio: the band and the automatic CQ caller.
struct Radio {
  Text<3> Band = "99";
  bool AutoCQ = false;
  int AutoCQCount = 1;
  int TenMetreZone = 9;
};

// The sound of the band and copying by ear, kept in the settings file's
// [Sound] section.
struct SoundOptions {
  bool on = true;
  int volume = 80;             // 0..100
  int noise = 30;              // band noise 0..100
  std::string filter = "2.7";  // the receiver filter in kHz: "2.4", "2.7", "3.0" or "off"
  int speechRate = 100;        // percent of each voice's own rate, 50..200
  // What other stations say is heard but not shown until the contact ends,
  // and the entry fields hold only what the player typed.
  bool copyByEar = false;
  bool monitor = false;  // the player's own transmissions are heard too
  // Set by the difficulty, kept in the [Band] section: static crashes, 0
  // (none) to 100, and a neighbouring station's voice bleeding through now
  // and then.
  int crashes = 0;
  bool neighbour = false;
  friend bool operator==(const SoundOptions&, const SoundOptions&) = default;
};

// How hard the band plays. Standard is the game as it always was; a chosen
// level sets the callers, the noise, the weak and fading stations, the static
// crashes, a neighbour bleeding through and the speech rate together; Custom
// once any of them was changed by hand.
enum class Difficulty : std::uint8_t { Standard, Beginner, Contest, Expert, Custom };

// The level's name as the settings file and tovk-term's `set` write it:
// "standard", "beginner", "contest", "expert", "custom".
std::string_view DifficultyWord(Difficulty difficulty);
std::optional<Difficulty> DifficultyOfWord(std::string_view word);

// How busy the band is, kept in the settings file's [Band] section.
struct BandActivity {
  int callers = 1;          // stations a CQ may bring at once, 1..4
  bool askOnePart = false;  // Enter asks for the one missing part alone
  Difficulty difficulty = Difficulty::Standard;
  int weakShare = 20;  // percent of the callers heard weak, losing letters of their calls
  friend bool operator==(const BandActivity&, const BandActivity&) = default;
};

// The options kept in the settings file and set in the settings dialog.
struct Options {
  bool Debug = false;
  bool SilentMode = false;
  Text<1> SectionPosition = "L";
  bool AutoClear = true;
  bool AutoDetect = true;
  bool Assist = true;
  bool AutoSave = false;
  Colour NeededColour = Colour::Rgb(0xE8, 0xE2, 0xD0);
  Colour HeardColour = Colour::Rgb(0xFF, 0xFF, 0);  // yellow
  Colour WorkedColour = Colour::Rgb(0, 0xFF, 0);    // lime
  Colour SectionsColour = Colour::Rgb(0xFF, 0xFF, 0);
  std::string SavedGameFile = "tovk.sav";
  std::string StationFile = "TOVK.SS";
  // Length of the next timeout, set by the settings dialog's OK.
  int TimeoutHours = 0;
  int TimeoutMinutes = 0;
  // The main window's look.
  WindowLook Look;
  SoundOptions Sound;
  BandActivity Activity;
};

// The game fills the entry fields with what was copied: Auto detect on, and
// not copying by ear.
inline bool AutoDetecting(const Options& o) {
  return o.AutoDetect && !o.Sound.copyByEar;
}

// The whole contest, one object made of the parts above.
struct GameState {
  GameState();

  OwnStation own;
  ContactInHand contact;
  ContestClock clock;
  LogAndScore log;
  StationPool pool;
  SectionMapState map;
  Radio radio;
  Options options;
  PileUp pile;

  // The last message built in steps (a mishap's reason and length, a
  // request to repeat, what a contact still lacks); the variable listing
  // shows it.
  std::string TempText;
};

}  // namespace tovk
