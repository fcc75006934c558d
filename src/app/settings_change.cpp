// Applying a change of the settings to the game and the front-end's look.
#include "app/settings_change.h"

#include <algorithm>

#include "app/difficulty.h"
#include "engine/actions.h"

namespace tovk {
namespace {

// The member of the window's look an item colours (const or not, as `look` is).
template <class Look>
auto LookColour(Look& look, ColourItem item) -> decltype(&look.incomingColour) {
  // Returns a pointer to the member of `look` for each of the seven window groups. The same switch
  // serves reading through a const look and writing through a mutable one. Any other item yields
  // null, and ApplyColour uses that to tell a look colour from one kept elsewhere.
  switch (item) {
    case ColourItem::Incoming:
      return &look.incomingColour;
    case ColourItem::Outgoing:
      return &look.outgoingColour;
    case ColourItem::Log:
      return &look.logColour;
    case ColourItem::Radio:
      return &look.radioColour;
    case ColourItem::Data:
      return &look.dataColour;
    case ColourItem::Macro:
      return &look.macrosColour;
    case ColourItem::Misc:
      return &look.miscColour;
    default:
      return nullptr;
  }
}

// The member of the game an item colours.
template <class State>
auto ItemColour(State& s, ColourItem item) -> decltype(&s.options.NeededColour) {
  // The four map items live in the game's options, and every other item falls through to the
  // window's look, so an item known to neither switch comes back null.
  switch (item) {
    case ColourItem::Needed:
      return &s.options.NeededColour;
    case ColourItem::Heard:
      return &s.options.HeardColour;
    case ColourItem::Worked:
      return &s.options.WorkedColour;
    case ColourItem::Sections:
      return &s.options.SectionsColour;
    default:
      return LookColour(s.options.Look, item);
  }
}

// Stores the colour, then repaints the section map for every item. The front-end is shown the new
// look only when the item is one of the look's groups.
void ApplyColour(Game& g, FrontEnd& frontEnd, ColourItem item, Colour colour) {
  *ItemColour(g, item) = colour;
  // The band box takes the Radio group's colour, the QSO number box the Data
  // group's.
  if (item == ColourItem::Radio) g.options.Look.bandColour = colour;
  if (item == ColourItem::Data) g.options.Look.qsoNumberColour = colour;
  if (LookColour(g.options.Look, item) != nullptr) frontEnd.ShowLook(g.options.Look);
  RepaintSectionMap(g);
}

template <class Look>
auto FontMember(Look& look, TextWindow textWindow) -> decltype(&look.incomingFont) {
  // Maps each of the three text windows to its font; a value outside the enumeration gets the
  // incoming window's font from the line after the switch.
  switch (textWindow) {
    case TextWindow::Incoming:
      return &look.incomingFont;
    case TextWindow::Log:
      return &look.logFont;
    case TextWindow::Outgoing:
      return &look.outgoingFont;
  }
  return &look.incomingFont;
}

// The sound's settings inside their ranges; a filter the receiver does not
// have leaves the one in force.
SoundOptions InRange(SoundOptions sound, const SoundOptions& before) {
  // Each level is clamped into its range: a volume of 130 becomes 100, and a speech rate of 30
  // becomes 50. The filter is not clamped but checked against four names.
  sound.volume = std::clamp(sound.volume, 0, 100);
  sound.noise = std::clamp(sound.noise, 0, 100);
  sound.speechRate = std::clamp(sound.speechRate, 50, 200);
  sound.crashes = std::clamp(sound.crashes, 0, 100);
  const bool known = sound.filter == "2.4" || sound.filter == "2.7" || sound.filter == "3.0" ||
                     sound.filter == "off";
  if (!known) sound.filter = before.filter;
  return sound;
}

void ApplySound(Game& g, FrontEnd& frontEnd, const SoundOptions& sound) {
  g.options.Sound = InRange(sound, g.options.Sound);
  // Copying by ear turns automatic detection off, so a sound change that enables it also changes
  // another option.
  if (g.options.Sound.copyByEar && g.options.AutoDetect) SetAutoDetect(g, false);
  frontEnd.ShowSound(g.options.Sound);
}

// The level's sound goes through ApplySound, so it still meets the range checks and the
// auto-detect rule and is shown by the front-end.
void ApplyDifficultyLevel(Game& g, FrontEnd& frontEnd, Difficulty difficulty) {
  SoundOptions sound = g.options.Sound;
  ApplyDifficulty(difficulty, g.options.Activity, sound);
  ApplySound(g, frontEnd, sound);
}

}  // namespace

Colour ColourOf(const GameState& s, ColourItem item) {
  return *ItemColour(s, item);
}

const FontLook& FontOf(const WindowLook& look, TextWindow textWindow) {
  return *FontMember(look, textWindow);
}

SettingsChange ChoicesShownAtOpening(const GameState& s) {
  SettingsChange chosen;
  // The power shown at opening follows the own station's class: "A" is low power, and anything
  // else is high.
  chosen.power = s.own.Myprec == "A" ? Power::Low100 : Power::High1000;
  chosen.sectionMapRight = s.options.SectionPosition == "R";
  return chosen;
}

// Each field of the change is optional and is applied only when it is set, in this fixed order.
void ApplySettings(Game& g, FrontEnd& frontEnd, const SettingsChange& change) {
  if (change.timeout) SetTimeoutLength(g, change.timeout->hours, change.timeout->minutes);
  if (change.ownStation) ChangeOwnStation(g, change.ownStation->callsign, change.ownStation->check);
  if (change.power) ChoosePower(g, *change.power);
  if (change.sectionMapRight) ChooseSectionMapSide(g, *change.sectionMapRight);
  if (change.autoDetect) SetAutoDetect(g, *change.autoDetect);
  if (change.autoClear) SetAutoClear(g, *change.autoClear);
  if (change.assist) SetAssist(g, *change.assist);
  if (change.silentMode) SetSilentMode(g, *change.silentMode);
  if (change.autoSave) g.options.AutoSave = *change.autoSave;
  if (change.debug) SetDebug(g, *change.debug);
  if (change.colour) ApplyColour(g, frontEnd, change.colour->first, change.colour->second);
  if (change.font) {
    *FontMember(g.options.Look, change.font->first) = change.font->second;
    frontEnd.ShowLook(g.options.Look);
  }
  // Clamped to 1–4, so 6 becomes 4 and 0 becomes 1.
  if (change.callers) g.options.Activity.callers = std::clamp(*change.callers, 1, 4);
  if (change.askOnePart) g.options.Activity.askOnePart = *change.askOnePart;
  if (change.sound) ApplySound(g, frontEnd, *change.sound);
  // A value changed by hand leaves the level's settings: Custom.
  if (change.callers || change.sound)
    g.options.Activity.difficulty = DifficultyAfterChange(g.options.Activity, g.options.Sound);
  // Applied last, after the Custom recomputation, so what the level sets in the activity and sound
  // is what remains.
  if (change.difficulty) ApplyDifficultyLevel(g, frontEnd, *change.difficulty);
}

}  // namespace tovk
