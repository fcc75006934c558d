// What is said on the air, as a record: who says it and what, part by part,
// with the parts lost in noise. The engine makes one for every transmission,
// the player's and every other station's; the windows show its text form,
// and the sound speaks it from the record itself.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "world/game_state.h"

namespace tovk {

// Who is on the air.
enum class SenderKind {
  Player,          // the player's own transmissions
  Station,         // the station in hand, from the pool
  PhonePatch,      // a non-contest station looking for a phone patch
  Broadcast,       // a broadcast station in the 40 m band at night
  FrequencyInUse,  // a station already on the frequency, nobody the game names
  Qrm,             // the station in hand and the third station over each other
};

struct Sender {
  SenderKind kind = SenderKind::Station;
  // Station and Qrm: the station in hand's place in the pool.
  int poolIndex = -1;
  // Player: Mycall. Station and Qrm: the station in hand's callsign as the
  // game has it. PhonePatch: the seeker's callsign. Broadcast: the station's
  // name ("RADIO MOSCOW", "THE BBC").
  std::string call;
  // Qrm: the third station.
  std::string otherCall;
  friend bool operator==(const Sender&, const Sender&) = default;
};

// What a part of a transmission is.
enum class SaidKind {
  Callsign,
  Number,  // a serial number
  Precedence,
  Check,
  Section,
  ProcedureWord,  // one word of operating shorthand: "DE", "UR", "QSL?", "Check"
  Text,           // any other words, as written
  Noise,          // static with nothing under it (the QRM line's crashes)
};

// The static that hides a lost part, as the incoming window shows it.
enum class Noise {
  None,        // not lost
  Part,        // "!@$%&*": a part of the exchange
  Short,       // "@$": the exchange's precedence
  Crash,       // "#@$%&*": the middle of a tuned station's exchange
  Crashes,     // "#@$ %&*": a tuned station's callsign
  QrmOpening,  // "#$%&*": the start of the QRM line
  QrmClosing,  // "##@$%&*": its end
};

// How a part joins the one before it in the text form.
enum class Gap {
  None,      // glued to it (a lost part of the exchange), or the line's start
  Space,     // one blank
  Wide,      // two blanks
  SameNoise  // lost under the same static as the part before: not shown again
};

struct SaidPart {
  SaidKind kind = SaidKind::Text;
  // As sent; for a lost part, what would have been heard.
  std::string text;
  Noise noise = Noise::None;
  Gap gap = Gap::Space;
  bool Lost() const { return noise != Noise::None; }
  friend bool operator==(const SaidPart&, const SaidPart&) = default;
};

struct Transmission {
  Sender sender;
  std::vector<SaidPart> parts;
  // A caller of a pile-up after the first: it starts a moment after the one
  // before it and over it, not after it has finished.
  bool overlapsPrevious = false;
  // A caller of a pile-up: its strength in S units 1..9 (weak at 3 or
  // less); 0 for every other transmission, heard at the strength of its path.
  int sUnits = 0;

  friend bool operator==(const Transmission&, const Transmission&) = default;

  // Adds a part heard in the clear: after a blank, at the start glued.
  Transmission& Add(SaidKind kind, std::string text);
  Transmission& Add(SaidKind kind, std::string text, Gap gap);
  Transmission& Call(std::string call) { return Add(SaidKind::Callsign, std::move(call)); }
  Transmission& Word(std::string word) { return Add(SaidKind::ProcedureWord, std::move(word)); }
  Transmission& Words(std::string words) { return Add(SaidKind::Text, std::move(words)); }
  // Adds a part lost in `noise`.
  Transmission& Lose(SaidKind kind, std::string text, Noise noise, Gap gap);
};

// The static's text as the incoming window shows it; empty for None.
std::string_view NoiseText(Noise noise);

// The static of a part of the station's exchange lost in noise: the
// precedence is a short crash, every other part a long one.
Noise LostInExchange(SaidKind kind);

// The line the window shows for `said`.
std::string TextOf(const Transmission& said);

// A transmission, with nothing said yet, by each sender as the game state
// names it.
Transmission ByPlayer(const GameState& g);
Transmission ByStationInHand(const GameState& g);
Transmission ByPhonePatch(std::string call);
Transmission ByBroadcast(std::string station);
Transmission ByStationOnFrequency();
Transmission ByQrm(const GameState& g);

}  // namespace tovk
