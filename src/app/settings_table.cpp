// The settings table: the timeout, the own station, the colour labels, the
// operating options and the sound, with the captions, hints and ranges the
// settings dialog shows.
#include "app/settings_table.h"

#include <array>

#include "world/text.h"

namespace tovk {
namespace {

// Caption and kept value are the same figure; ChoiceOf matches the value, so `set power 1000`
// picks index 1.
constexpr std::array<SettingChoice, 2> kPowers{{{"100", "100"}, {"1000", "1000"}}};
// The kept value is one letter: FirstShowing docks the section panel on the right only when
// SectionPosition is exactly "R".
constexpr std::array<SettingChoice, 2> kSides{{{"Left", "L"}, {"Right", "R"}}};
// The values are what `set Filter` takes, matched in any case by ChoiceOf, so "OFF" finds index 3;
// the order here is the order the choice control lists them in.
constexpr std::array<SettingChoice, 4> kFilters{{
    {"2.4 kHz", "2.4"},
    {"2.7 kHz", "2.7"},
    {"3.0 kHz", "3.0"},
    {"Off", "off"},
}};

// The index ChoiceOf returns follows this order, so "beginner" gives 1 and "custom" gives 4.
constexpr std::array<SettingChoice, 5> kDifficulties{{
    {"Standard", "standard"},
    {"Beginner", "beginner"},
    {"Contest", "contest"},
    {"Expert", "expert"},
    {"Custom", "custom"},
}};

// Every colour label shares this one tooltip.
constexpr const char* kColourHint = "Click to choose the colour";

// A colour label. Left column: the text windows; middle: the button groups
// and, after an empty line, the call areas; right: the section cells.
constexpr SettingRow ColourLabel(ColourItem item, const char* name, const char* caption, int column,
                                 int row) {
  // Every label gets Setting::Colour and tells itself apart only by `colour`, so
  // SettingRowOf(Setting::Colour) finds the first label, Needed; with `word` null,
  // SettingRowOfWord never reaches a colour. The designated initializers must follow SettingRow's
  // member order, and fields left out keep their defaults.
  return {.setting = Setting::Colour,
          .page = SettingsPage::Colours,
          .kind = SettingKind::Colour,
          .name = name,
          .caption = caption,
          .hint = kColourHint,
          .word = nullptr,
          .colour = item,
          .column = column,
          .row = row};
}

// A ticked box starts at 1, an unticked one at 0; `shown` keeps its default of true, which is why
// Debug, the one hidden check, is written out in full below instead of built here.
constexpr SettingRow Check(Setting setting, SettingsPage page, const char* name,
                           const char* caption, const char* hint, const char* word, bool ticked) {
  return {.setting = setting,
          .page = page,
          .kind = SettingKind::Check,
          .name = name,
          .caption = caption,
          .hint = hint,
          .word = word,
          .start = ticked ? 1 : 0};
}

// The dialog shows the rows in this order page by page, and SettingRowOf and SettingRowOfWord
// return the first match, so order decides which row a lookup finds. The timeout rows start at 2
// and 30, a 2 h 30 min timeout before the settings are shown; their minimum is the default 0. Rows
// with a null `word` (the timeout, the colour labels, the saved-game file, Volume, SpeechRate)
// cannot be set through `set`.
constexpr SettingRow kRows[] = {
    {.setting = Setting::TimeoutHours,
     .page = SettingsPage::TimeOut,
     .kind = SettingKind::Number,
     .name = "Hours",
     .caption = "Hours",
     .hint = "Hours",
     .word = nullptr,
     .start = 2,
     .maximum = 60},
    {.setting = Setting::TimeoutMinutes,
     .page = SettingsPage::TimeOut,
     .kind = SettingKind::Number,
     .name = "Minutes",
     .caption = "Minutes",
     .hint = "Minutes",
     .word = nullptr,
     .start = 30,
     .maximum = 59},
    {.setting = Setting::Mycall,
     .page = SettingsPage::MyStation,
     .kind = SettingKind::Text,
     .name = "MyCallsign",
     .caption = "My Callsign",
     .hint = "",
     .word = "Mycall"},
    {.setting = Setting::Mycheck,
     .page = SettingsPage::MyStation,
     .kind = SettingKind::Text,
     .name = "MyCheck",
     .caption = "My Check",
     .hint = "",
     .word = "Mycheck"},
    {.setting = Setting::Power,
     .page = SettingsPage::MyStation,
     .kind = SettingKind::Choice,
     .name = "Power",
     .caption = "Power (W)",
     .hint = "",
     .word = "power",
     .choices = kPowers},
    ColourLabel(ColourItem::Needed, "NeededColour", "Needed", 2, 0),
    ColourLabel(ColourItem::Heard, "HeardColour", "Heard", 2, 1),
    ColourLabel(ColourItem::Worked, "WorkedColour", "Worked", 2, 2),
    ColourLabel(ColourItem::Incoming, "IncomingColour", "Incoming", 0, 1),
    ColourLabel(ColourItem::Outgoing, "OutgoingColour", "Outgoing", 0, 0),
    ColourLabel(ColourItem::Log, "LogColour", "Log", 0, 2),
    ColourLabel(ColourItem::Radio, "RadioColour", "Radio group", 1, 0),
    ColourLabel(ColourItem::Data, "DataColour", "Data group", 1, 2),
    ColourLabel(ColourItem::Macro, "MacroColour", "Macro group", 1, 1),
    ColourLabel(ColourItem::Misc, "MiscColour", "Misc group", 1, 3),
    ColourLabel(ColourItem::Sections, "SectionsColour", "Section Call areas", 1, 5),
    {.setting = Setting::SavedGameFile,
     .page = SettingsPage::Misc,
     .kind = SettingKind::File,
     .name = "SavedGameFile",
     .caption = "Save Game file",
     .hint = "Click to change Save Game file",
     .word = nullptr},
    {.setting = Setting::SectionPosition,
     .page = SettingsPage::Misc,
     .kind = SettingKind::Choice,
     .name = "SectionDisplay",
     .caption = "Section Display",
     .hint = "",
     .word = "SectionPosition",
     .choices = kSides},
    Check(Setting::AutoDetect, SettingsPage::Misc, "AutoDetect", "Auto detect",
          "Automatically detects parts of incoming QSO message", "AutoDetect", true),
    Check(Setting::AutoClear, SettingsPage::Misc, "AutoClear", "Auto clear",
          "Clears incoming QSO message", "AutoClear", true),
    Check(Setting::Assist, SettingsPage::Misc, "LogAssist", "Log Assist",
          "Inhibits logging until QSO message is sent", "Assist", true),
    Check(Setting::SilentMode, SettingsPage::Misc, "SilentMode", "Silent mode", "", "SilentMode",
          false),
    Check(Setting::AutoSave, SettingsPage::Misc, "AutoSave", "Auto save",
          "Automatic save and restore of game", "AutoSave", false),
    {.setting = Setting::Debug,
     .page = SettingsPage::Misc,
     .kind = SettingKind::Check,
     .name = "Debug",
     .caption = "Debug",
     .hint = "",
     .word = "Debug",
     .shown = false},
    Check(Setting::Sound, SettingsPage::Sound, "SoundOn", "Sound on",
          "Hear the band: the stations and the band noise", "Sound", false),
    {.setting = Setting::Volume,
     .page = SettingsPage::Sound,
     .kind = SettingKind::Level,
     .name = "Volume",
     .caption = "Volume",
     .hint = "How loud the band is",
     .word = nullptr,
     .maximum = 100,
     .step = 10},
    {.setting = Setting::Noise,
     .page = SettingsPage::Sound,
     .kind = SettingKind::Level,
     .name = "NoiseLevel",
     .caption = "Noise level",
     .hint = "How much band noise the stations come through",
     .word = "Noise",
     .maximum = 100,
     .step = 10},
    {.setting = Setting::Filter,
     .page = SettingsPage::Sound,
     .kind = SettingKind::Choice,
     .name = "Filter",
     .caption = "Filter",
     .hint = "The receiver's filter: narrower takes out more noise",
     .word = "Filter",
     .choices = kFilters},
    {.setting = Setting::SpeechRate,
     .page = SettingsPage::Sound,
     .kind = SettingKind::Number,
     .name = "SpeechRate",
     .caption = "Speech rate",
     .hint = "How fast the stations speak, against their own pace",
     .word = nullptr,
     .minimum = 50,
     .maximum = 200,
     .step = 10,
     .suffix = " %"},
    Check(Setting::CopyByEar, SettingsPage::Sound, "CopyByEar", "Copy by ear",
          "Hear the stations without seeing their words until the contact ends; Auto detect is "
          "off",
          "CopyByEar", false),
    Check(Setting::Monitor, SettingsPage::Sound, "Monitor", "Monitor my transmissions",
          "Hear your own transmissions too", "Monitor", false),
    {.setting = Setting::Difficulty,
     .page = SettingsPage::Band,
     .kind = SettingKind::Choice,
     .name = "Difficulty",
     .caption = "Difficulty",
     .hint = "Sets the callers, the weak stations, the static crashes, a neighbour bleeding "
             "through, the noise and the speech rate together",
     .word = "Difficulty",
     .choices = kDifficulties},
    {.setting = Setting::Callers,
     .page = SettingsPage::Band,
     .kind = SettingKind::Number,
     .name = "Callers",
     .caption = "Callers",
     .hint = "How many stations may answer a CQ at once: more than one is a pile-up",
     .word = "Callers",
     .start = 1,
     .minimum = 1,
     .maximum = 4},
    Check(Setting::AskOnePart, SettingsPage::Band, "AskOnePart", "Enter asks for one part",
          "When one part alone is missing, Enter asks for it (NR?, CK?, ...) instead of AGN",
          "AskOnePart", false),
};

// One caption per SettingsPage value, indexed by its position, so the six entries must stay in the
// enum's order.
constexpr const char* kPageCaptions[] = {"Time out", "My station", "Colours",
                                         "Misc",     "Sound",      "Band"};

}  // namespace

// The span covers the whole array, its length taken from kRows itself, so a row added above is
// seen at once.
std::span<const SettingRow> SettingRows() {
  return kRows;
}

// Linear search, first match wins; every Setting value has at least one row above, so the fallback
// to the timeout-hours row is reached only with a value outside the enum.
const SettingRow& SettingRowOf(Setting setting) {
  for (const SettingRow& row : kRows) {
    if (row.setting == setting) return row;
  }
  return kRows[0];
}

// Both sides are lowered before comparing, so "callers" and "CALLERS" both find the Callers row;
// rows with a null `word` are skipped, and nullptr means no row answers to the word.
const SettingRow* SettingRowOfWord(std::string_view word) {
  const std::string wanted = ToLower(word);
  for (const SettingRow& row : kRows) {
    if (row.word != nullptr && ToLower(row.word) == wanted) return &row;
  }
  return nullptr;
}

// The index into `row.choices`, compared in lower case; a row that is not a choice has an empty
// span and always gives -1, and for kFilters the value "3.0" gives 2.
int ChoiceOf(const SettingRow& row, std::string_view value) {
  const std::string wanted = ToLower(value);
  for (std::size_t i = 0; i < row.choices.size(); ++i) {
    if (ToLower(row.choices[i].value) == wanted) return static_cast<int>(i);
  }
  return -1;
}

// The span's length is the six captions, one per page.
std::span<const char* const> SettingsPageCaptions() {
  return kPageCaptions;
}

}  // namespace tovk
