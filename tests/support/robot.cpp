// The robot operator's choices: what a sensible contest operator presses
// next, given what the game shows.
#include "support/robot.h"

#include <array>
#include <utility>

#include "engine/actions.h"
#include "world/clock.h"

namespace tovk::testing {
namespace {

// The bands a band change picks from, the same five the terminal's band command accepts.
constexpr std::array<const char*, 5> kBands = {"80", "40", "20", "15", "10"};
// Single-part send buttons, used now and then in place of sending the whole exchange.
constexpr std::array<Command, 4> kPartButtons = {Command::SendNumber, Command::SendPrecedence,
                                                 Command::SendCheck, Command::SendSection};

// Patience of the robot with one contact.
constexpr int kMaxCalls = 8;
// Like kMaxCalls, limits per contact: repeats asked for, exchanges sent and dupe notices sent;
// past any of them the contact is abandoned.
constexpr int kMaxRepeats = 10;
constexpr int kMaxSends = 8;
constexpr int kMaxDupeNotices = 5;

// True only when all five parts of the station's exchange are marked received.
bool ExchangeCopied(const GameState& s) {
  return s.contact.PartReceived[Part::Number] && s.contact.PartReceived[Part::Precedence] &&
         s.contact.PartReceived[Part::Call] && s.contact.PartReceived[Part::Check] &&
         s.contact.PartReceived[Part::Section];
}

template <class Action>
void Press(Game& g, Action&& action) {
  Perform(g, std::forward<Action>(action));
}

}  // namespace

// Each option depends on divisibility of the seed, so different seeds cover different mixes: seed
// 6 gives high power, no auto clear (6 % 3 is 0), auto detect and assist; seed 210 keeps high
// power but turns the other three off.
RobotOptions OptionsForSeed(std::uint64_t seed) {
  RobotOptions options;
  options.highPower = seed % 2 == 0;
  options.autoClear = seed % 3 != 0;
  options.autoDetect = seed % 5 != 0;
  options.assist = seed % 7 != 0;
  return options;
}

// The options are set through the same actions a user would take, and the game is then started as
// a button press through Press.
void StartRobotContest(Game& g, const std::filesystem::path& stationFolder,
                       const RobotOptions& options) {
  g.folder = stationFolder;
  ChoosePower(g, options.highPower ? Power::High1000 : Power::Low100);
  g.own.CQText = "Tovk de " + g.own.Mycall + " SS";
  SetAutoClear(g, options.autoClear);
  SetAutoDetect(g, options.autoDetect);
  SetAssist(g, options.assist);
  Press(g, [&] { StartNewGame(g); });
}

// The seed is spread into a different starting value for random_, e.g. seed 1 gives 7936. The
// settings hook answers only the TimeOut page, calling SetTimeoutLength with 0 and 30, and leaves
// every other page as it is.
Robot::Robot(Game& game, RobotScreen& screen, std::uint64_t seed)
    : g_(game), screen_(screen), random_(seed * 7919 + 17) {
  screen_.settingsDialog = [this](SettingsPage page) {
    if (page != SettingsPage::TimeOut) return;
    SetTimeoutLength(g_, 0, 30);
  };
}

bool Robot::Done() const {
  return ContestIsOver(g_);
}

// Resets every per-contact counter and flag, so the limits count afresh for the next station.
void Robot::ForgetContact() {
  calls_ = 0;
  repeats_ = 0;
  sends_ = 0;
  dupeNotices_ = 0;
  checked_ = false;
  dupe_ = false;
  qslSent_ = false;
}

// At most one action per call, returning its label. Order matters: a finished contest stops
// everything, a running auto-CQ timer is advanced by one tick instead of pressing anything, and
// the station is put on the air while Call CQ is disabled or the clock is not operating; only then
// does the contact state choose the move.
const char* Robot::Step() {
  if (Done()) return "contest over";
  ++tally_.actions;
  if (g_.autoCqTimer) {
    ++tally_.autoCqTicks;
    ClockTick(g_);
    return "Auto CQ tick";
  }
  if (!g_.IsEnabled(Command::CallCq) || !g_.clock.Operating) {
    Press(g_, [&] { GoOnTheAir(g_); });
    return "QRV";
  }
  switch (g_.contact.StationState) {
    case ssNone:
    case ssCQSent:
      if (const char* done = Housekeeping()) return done;
      return LookForContacts();
    case ssCalledMe:
      return WorkContact();
    default:
      return CallStationHeard();
  }
}

// Between contacts, now and then: a timeout, another band, clean windows.
const char* Robot::Housekeeping() {
  // Out of 4000 rolls: 0 and 1 take a timeout, 2 to 9 try a band change, 10 to 17 clear both
  // windows, and the other 3982 return nullptr so the robot looks for contacts instead.
  int roll = Choose(4000);
  if (roll < 2) {
    ++tally_.timeouts;
    Press(g_, [&] { TakeTimeout(g_); });
    return "Timeout";
  }
  if (roll < 10) {
    const char* band = kBands[Choose(static_cast<int>(kBands.size()))];
    // Drawing the band already in use counts as no housekeeping, so this step falls through to
    // looking for contacts.
    if (g_.radio.Band == band) return nullptr;
    ++tally_.bandChanges;
    Press(g_, [&] { SelectBand(g_, band); });
    return "band";
  }
  if (roll < 18) {
    Press(g_, [&] {
      ClearIncoming(g_);
      ClearOutgoing(g_);
    });
    return "clear windows";
  }
  return nullptr;
}

// Called only between contacts, so the per-contact state is reset first. Out of 100: 0 to 74 call
// CQ, 75 to 96 tune the band, 97 to 99 start auto CQ, which is also counted as a CQ.
const char* Robot::LookForContacts() {
  ForgetContact();
  int roll = Choose(100);
  if (roll < 75) {
    ++tally_.cqs;
    Press(g_, [&] { CallCq(g_); });
    return "Call CQ";
  }
  if (roll < 97) {
    ++tally_.tunes;
    Press(g_, [&] { TuneBand(g_); });
    return "Tune band";
  }
  ++tally_.cqs;
  Press(g_, [&] { StartAutoCq(g_); });
  return "Auto CQ";
}

// A station heard calling CQ, asking QRZ or working somebody else: call it
// a few times, then move on.
const char* Robot::CallStationHeard() {
  // After kMaxCalls calls to one station the robot gives up on it and tunes the band instead of
  // calling a ninth time.
  if (calls_ >= kMaxCalls) {
    ++tally_.abandoned;
    ForgetContact();
    ++tally_.tunes;
    Press(g_, [&] { TuneBand(g_); });
    return "Tune band";
  }
  ++calls_;
  ++tally_.calls;
  Press(g_, [&] { CallStation(g_); });
  return "Call him";
}

// A station has answered: check it is no dupe, get every part, send, QSL, log.
const char* Robot::WorkContact() {
  // Counts the contact as given up, resets the per-contact state, clears the contact in the game
  // and returns the step's label.
  auto abandon = [&] {
    ++tally_.abandoned;
    ForgetContact();
    Press(g_, [&] { ClearContact(g_); });
    return "Clr Xchg";
  };
  // The log is checked once per contact, as soon as the call is received; a dupe is recognised
  // only by " Worked on " in the last message the check put on the screen, which is why
  // lastMessage is emptied first.
  if (g_.contact.PartReceived[Part::Call] && !checked_) {
    checked_ = true;
    screen_.lastMessage.clear();
    Press(g_, [&] { CheckLog(g_); });
    dupe_ = screen_.lastMessage.find(" Worked on ") != std::string::npos;
    if (dupe_) ++tally_.dupesNoticed;
    return "Check log";
  }
  if (dupe_) {
    // Dupe notices are limited; if the station leaves after one, its state is back to ssNone and
    // the contact is forgotten here.
    if (++dupeNotices_ > kMaxDupeNotices) return abandon();
    Press(g_, [&] { SendWorkedBefore(g_); });
    if (g_.contact.StationState == ssNone) ForgetContact();
    return "Send Dup";
  }
  // From here the order is fixed: ask for repeats until all five parts are in, send until the game
  // marks the exchange sent, send QSL once, then log.
  if (!ExchangeCopied(g_)) {
    if (repeats_ >= kMaxRepeats) return abandon();
    ++repeats_;
    ++tally_.repeats;
    Press(g_, [&] { AskForRepeat(g_); });
    return "Repeat";
  }
  if (!g_.contact.ExchangeSent) {
    if (sends_ >= kMaxSends) return abandon();
    ++sends_;
    ++tally_.sends;
    // Mostly the whole exchange; now and then only the part asked for.
    Command sender = Choose(10) == 0 ? kPartButtons[Choose(4)] : Command::SendMessage;
    Press(g_, [&] { SendExchange(g_, sender); });
    return "Send";
  }
  if (!qslSent_) {
    qslSent_ = true;
    Press(g_, [&] { SendQsl(g_); });
    return "Send QSL";
  }
  ++tally_.logAttempts;
  // Whether logging worked is judged by Mynumber alone: if it did not change, the log was refused.
  int before = g_.log.Mynumber;
  Press(g_, [&] { LogQso(g_); });
  // A refused log (a mishap may have cleared the contact meanwhile) is not
  // tried again: the contact is given up.
  if (g_.log.Mynumber == before) return abandon();
  ForgetContact();
  return "Log QSO";
}

}  // namespace tovk::testing
