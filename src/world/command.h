// Every command of the game: the push buttons of the main window first,
// then the menu entries, the keys and what the player does to the other
// controls. The engine enables and disables the buttons by their command;
// app/commands.h holds each command's caption, hint, place and function.
#pragma once

#include <cstdint>

namespace tovk {

enum class Command : std::uint8_t {
  // The buttons, in their order on the main window.
  CallCq,
  TuneBand,
  AutoCq,
  CallStation,  // its caption changes: "QRZ", "Call Stn", "QRZ" + section
  SendNumber,
  SendPrecedence,
  SendMessage,
  SendCheck,
  SendSection,
  SendQsl,
  Repeat,
  SendDuplicate,
  LogQso,
  CheckLog,
  ClearContact,
  Qrt,
  Timeout,
  Qrv,
  NewGame,
  SaveGame,
  RestoreGame,
  // Menu entries without a button.
  ExportCabrillo,
  ExportAdif,
  ExportCheckReport,  // the log check report of a contest copied by ear
  Results,
  Settings,
  Help,
  HelpOnHelp,
  FullTextSearch,
  SearchHelp,
  Keys,
  About,
  SoundOnOff,
  TimedRun,  // "Timed run...": start or stop a run in real time
  // Keys without a button.
  NextStep,
  StopAutoCq,
  BandUp,
  BandDown,
  NextField,
  PreviousField,
  // Asking the station in contact for one part of its exchange alone.
  AskNumber,
  AskPrecedence,
  AskCall,
  AskCheck,
  AskSection,
  // What the player does to the other controls.
  TypeField,        // an entry field's text changed: `field`, `text`
  ChooseBand,       // a band chosen in the band box: `text`
  ClearIncoming,    // the right mouse button in the incoming window
  ClearOutgoing,    // the right mouse button in the outgoing window
  ClickSectionMap,  // a click on the section map
};

// The commands that are buttons: the first kButtonCount values.
constexpr int kButtonCount = 21;

constexpr bool IsButton(Command command) {
  return static_cast<int>(command) < kButtonCount;
}

// The requests for one part ("NR?", "CK?", ...): keys without a button, on
// and off with the Repeat button.
constexpr bool IsOnePartRequest(Command command) {
  return command >= Command::AskNumber && command <= Command::AskSection;
}

}  // namespace tovk
