// One line of the terminal front-end's input, read into a command: one of
// the game's commands by its words in the command table (a button by its
// caption, "enter", "results"), one with arguments (band, type, clear,
// export), or one of the front-end's own (tick, status, fields, show, set).
// Reading checks the arguments, so a command that comes out valid can be run
// as it stands.
#pragma once

#include <string>
#include <string_view>

#include "app/commands.h"
#include "app/settings_table.h"
#include "world/game_state.h"

namespace tovk::term {

enum class CommandKind {
  Empty,    // a blank line or a "#" comment: nothing to do
  Unknown,  // no such command
  Invalid,  // a known command with a wrong argument; `error` says why
  Run,      // one of the game's commands: `command` with `input`
  Tick,
  Status,
  Fields,
  Show,     // `value`: the variable's name, maybe with an index
  Set,      // `setting` (a row of the settings table), and `value` / `on` / `power` / `number`
  Wait,     // `number`: milliseconds to let pass
  History,  // the timed runs of the practice history
};

struct TermCommand {
  CommandKind kind = CommandKind::Empty;
  std::string text;  // the line as typed, without blanks at either end
  Command command = Command::CallCq;
  CommandInput input;
  Setting setting = Setting::Mycall;
  std::string value;
  bool on = false;
  Power power = Power::Low100;
  int number = 0;
  std::string error;
};

TermCommand ParseCommand(std::string_view line);

}  // namespace tovk::term
