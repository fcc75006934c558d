// The settings the player changes, one row each in the order the settings
// dialog shows them page by page: the control's name, caption and hint, its
// page, what kind of control it is and its range or choices, and the word
// tovk-term's `set` knows it by. The window's dialog, tovk-term and the page
// build their settings from this table.
#pragma once

#include <span>

#include "app/settings_change.h"

namespace tovk {

// What a row sets.
enum class Setting {
  TimeoutHours,
  TimeoutMinutes,
  Mycall,
  Mycheck,
  Power,
  Colour,  // the row's `colour` item
  SavedGameFile,
  SectionPosition,
  AutoDetect,
  AutoClear,
  Assist,
  SilentMode,
  AutoSave,
  Debug,
  Sound,  // the sound on or off
  Volume,
  Noise,
  Filter,
  SpeechRate,
  CopyByEar,
  Monitor,
  Difficulty,
  Callers,
  AskOnePart,
};

enum class SettingKind {
  Number,  // a whole number from `minimum` to `maximum`, typed or stepped
  Level,   // a whole number from `minimum` to `maximum` on a slider
  Check,   // on or off
  Choice,  // one of `choices`
  Text,    // typed text
  File,    // a file the player picks
  Colour,  // a colour label: `colour` at `column` and `row` of its page
};

// An item of a choice: what the control shows, and the value the settings
// keep (and tovk-term's `set` takes).
struct SettingChoice {
  const char* caption;
  const char* value;
};

struct SettingRow {
  Setting setting;
  SettingsPage page;
  SettingKind kind;
  const char* name;     // the control's name in the window
  const char* caption;  // what it shows, and what a screen reader calls it
  const char* hint;     // its tooltip; "" for none
  const char* word;     // its name in tovk-term's `set`; nullptr when `set` has none
  int start = 0;        // a number's or a check box's value before the settings are shown
  int minimum = 0;
  int maximum = 0;
  int step = 1;             // a number's step, a slider's page step
  const char* suffix = "";  // after a number's figure
  std::span<const SettingChoice> choices = {};
  ColourItem colour = ColourItem::Needed;
  int column = 0;
  int row = 0;
  bool shown = true;  // Debug is kept, but not shown
};

std::span<const SettingRow> SettingRows();

// The row of `setting` (the first colour label's for Colour).
const SettingRow& SettingRowOf(Setting setting);

// The row whose `set` word is `word`, in any case.
const SettingRow* SettingRowOfWord(std::string_view word);

// The choice of `row` whose value is `value`, in any case; -1 for none.
int ChoiceOf(const SettingRow& row, std::string_view value);

// The caption of each page, in the order of SettingsPage.
std::span<const char* const> SettingsPageCaptions();

}  // namespace tovk
