// The JSON texts the page's script builds its controls and views from.
#include "page_text.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "app/commands.h"
#include "app/settings_table.h"
#include "app/status_panels.h"
#include "world/clock.h"
#include "world/sections.h"
#include "world/text.h"

namespace tovk::web {
namespace {

// Appends `"name":value` pairs and array items, with the commas between.
class JsonOut {
 public:
  // Opening a container separates it from the previous sibling, then resets `first_` so that its
  // first child gets no leading comma.
  JsonOut& Open(char bracket) {
    Separate();
    text_ += bracket;
    first_ = true;
    return *this;
  }
  // After a close, `first_` is false, so the next sibling gets a comma. For example, Open('{'),
  // Name("a"), Number(1), Name("b"), Number(2), Close('}') gives {"a":1,"b":2}.
  JsonOut& Close(char bracket) {
    text_ += bracket;
    first_ = false;
    return *this;
  }
  // The name itself is separated from the previous pair.
  JsonOut& Name(std::string_view name) {
    Separate();
    text_ += JsonQuote(name);
    text_ += ':';
    first_ = true;  // the value follows without a comma
    return *this;
  }
  // Strings are escaped and quoted by JsonQuote. Numbers are written by std::to_string, so a long
  // long crosses without losing digits in the text.
  JsonOut& String(std::string_view value) { return Raw(JsonQuote(value)); }
  JsonOut& Number(long long value) { return Raw(std::to_string(value)); }
  JsonOut& Bool(bool value) { return Raw(value ? "true" : "false"); }
  // The value is written verbatim, with no quoting or escaping. Every other value writer ends
  // here, so the comma logic lives in one place.
  JsonOut& Raw(std::string_view value) {
    Separate();
    text_ += value;
    return *this;
  }
  const std::string& Text() const { return text_; }

 private:
  // Every element except the first in a container is preceded by a comma. Clearing `first_` here
  // is what makes the second element get one.
  void Separate() {
    if (!first_) text_ += ',';
    first_ = false;
  }
  std::string text_;
  bool first_ = true;
};

// Menu::None gives the empty text, and so does any value not listed. WriteMenus uses this as the
// submenu name of entries without a submenu.
const char* MenuName(Menu menu) {
  switch (menu) {
    case Menu::Bar:
      return "bar";
    case Menu::Game:
      return "game";
    case Menu::Help:
      return "help";
    case Menu::None:
      break;
  }
  return "";
}

// There is one object per command row, in CommandRows order. Each row carries its layout position
// and its hint, which includes the key.
void WriteCommands(JsonOut& out) {
  out.Name("commands").Open('[');
  for (const CommandRow& row : CommandRows()) {
    out.Open('{');
    out.Name("command").Number(static_cast<int>(row.command));
    out.Name("name").String(row.name);
    out.Name("caption").String(row.caption);
    out.Name("hint").String(HintWithKey(row));
    // -1 stands for a command that has no group.
    out.Name("group").Number(row.group ? static_cast<int>(*row.group) : -1);
    out.Name("column").Number(row.column);
    out.Name("row").Number(row.row);
    // A null picture pointer is sent as the empty text.
    out.Name("picture").String(row.picture ? row.picture : "");
    out.Close('}');
  }
  out.Close(']');
}

void WriteMenus(JsonOut& out) {
  out.Name("menus").Open('{');
  // The three menus become the object's keys "bar", "game" and "help", in that order.
  for (Menu menu : {Menu::Bar, Menu::Game, Menu::Help}) {
    out.Name(MenuName(menu)).Open('[');
    for (const MenuEntry& entry : MenuEntries(menu)) {
      out.Open('{');
      out.Name("separator").Bool(entry.separator);
      out.Name("caption").String(entry.caption);
      // An entry with no command, such as a separator or a submenu holder, gets -1.
      out.Name("command").Number(entry.command ? static_cast<int>(*entry.command) : -1);
      out.Name("submenu").String(MenuName(entry.submenu));
      out.Close('}');
    }
    out.Close(']');
  }
  out.Close('}');
}

void WriteKeys(JsonOut& out) {
  out.Name("keys").Open('[');
  for (const KeyRow& row : KeyRows()) {
    out.Open('{');
    out.Name("key").Number(static_cast<int>(row.chord.key));
    // A zero letter becomes the empty text; otherwise it becomes a one-character string.
    out.Name("letter").String(row.chord.letter ? std::string(1, row.chord.letter) : "");
    out.Name("shift").Bool(row.chord.shift);
    out.Name("control").Bool(row.chord.control);
    out.Name("alt").Bool(row.chord.alt);
    out.Name("command").Number(static_cast<int>(row.command));
    out.Name("keyText").String(row.keyText);
    out.Name("does").String(row.does);
    out.Close('}');
  }
  out.Close(']');
  // "nextStep" is written as a sibling of "keys" in the same top-level object, not inside it.
  out.Name("nextStep").Open('[');
  for (const char* line : NextStepExplanation()) out.String(line);
  out.Close(']');
}

void WriteStatusPanels(JsonOut& out) {
  out.Name("statusPanels").Open('[');
  for (const StatusPanelRow& row : StatusPanelRows()) {
    out.Open('{');
    out.Name("width").Number(row.width);
    out.Name("text").String(row.text);
    out.Name("name").String(row.name);
    out.Name("caption").Bool(row.caption);
    out.Name("count").Bool(row.count);
    out.Close('}');
  }
  out.Close(']');
}

// Each listed kind has its own lower-case name; anything else gives the empty text.
const char* KindName(SettingKind kind) {
  switch (kind) {
    case SettingKind::Number:
      return "number";
    case SettingKind::Level:
      return "level";
    case SettingKind::Check:
      return "check";
    case SettingKind::Choice:
      return "choice";
    case SettingKind::Text:
      return "text";
    case SettingKind::File:
      return "file";
    case SettingKind::Colour:
      return "colour";
  }
  return "";
}

void WriteSettingRows(JsonOut& out) {
  out.Name("settingsPages").Open('[');
  for (const char* caption : SettingsPageCaptions()) out.String(caption);
  out.Close(']');
  out.Name("settings").Open('[');
  for (const SettingRow& row : SettingRows()) {
    out.Open('{');
    out.Name("page").Number(static_cast<int>(row.page));
    out.Name("kind").String(KindName(row.kind));
    out.Name("name").String(row.name);
    out.Name("caption").String(row.caption);
    out.Name("hint").String(row.hint);
    // A null word becomes the empty text; otherwise it is sent in lower case.
    out.Name("word").String(row.word ? ToLower(row.word) : "");
    out.Name("start").Number(row.start);
    out.Name("minimum").Number(row.minimum);
    out.Name("maximum").Number(row.maximum);
    out.Name("step").Number(row.step);
    out.Name("choices").Open('[');
    for (const SettingChoice& choice : row.choices) {
      out.Open('{').Name("caption").String(choice.caption);
      out.Name("value").String(choice.value).Close('}');
    }
    out.Close(']');
    out.Name("colour").Number(static_cast<int>(row.colour));
    out.Name("column").Number(row.column);
    out.Name("row").Number(row.row);
    out.Name("shown").Bool(row.shown);
    out.Close('}');
  }
  out.Close(']');
}

void WriteSectionMap(JsonOut& out, const Game& g) {
  out.Name("bands").Open('[');
  for (const char* band : kBands) out.String(band);
  out.Close(']');
  out.Name("areas").Open('[');
  for (const CallArea& area : kCallAreas) {
    out.Open('{');
    out.Name("caption").String(area.caption);
    out.Name("first").Number(area.first);
    out.Name("last").Number(area.last);
    out.Close('}');
  }
  out.Close(']');
  out.Name("sections").Open('[');
  // Position i of the array holds the name of section i, for i from 0 up to kSectionCount minus
  // one.
  for (int i = 0; i < kSectionCount; ++i) out.String(g.map.SectionName[i].str());
  out.Close(']');
}

void WriteFont(JsonOut& out, const FontLook& font) {
  out.Open('{');
  out.Name("name").String(font.name);
  out.Name("colour").Number(font.colour.Hex());
  out.Name("height").Number(font.height);
  out.Name("bold").Bool(font.bold);
  out.Name("italic").Bool(font.italic);
  out.Name("underline").Bool(font.underline);
  out.Name("strikeOut").Bool(font.strikeOut);
  out.Close('}');
}

// The three text windows' fonts, in the game's order of the windows.
void WriteFonts(JsonOut& out, const WindowLook& look) {
  // The order here fixes the array positions: 0 for the incoming window, 1 for the log, 2 for the
  // outgoing window.
  out.Name("fonts").Open('[');
  for (TextWindow textWindow : {TextWindow::Incoming, TextWindow::Log, TextWindow::Outgoing})
    WriteFont(out, FontOf(look, textWindow));
  out.Close(']');
}

}  // namespace

// Only the quote, the backslash and control bytes below 0x20 are escaped. Bytes of 0x80 and above
// pass through unchanged, so multi-byte UTF-8 stays intact.
std::string JsonQuote(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

// All of these write into one object. The top-level keys come in this order: commands, menus,
// keys, nextStep, bands, areas, sections, statusPanels, settingsPages, settings.
std::string TablesJson(const Game& g) {
  JsonOut out;
  out.Open('{');
  WriteCommands(out);
  WriteMenus(out);
  WriteKeys(out);
  WriteSectionMap(out, g);
  WriteStatusPanels(out);
  WriteSettingRows(out);
  out.Close('}');
  return out.Text();
}

std::string ResultsJson(const ResultsSummary& results, const LogCheck& check,
                        const std::vector<PracticeRun>& history) {
  JsonOut out;
  out.Open('{');
  out.Name("logCheck").Open('[');
  for (const std::string& line : LogCheckLines(check)) out.String(line);
  out.Close(']');
  out.Name("contacts").Number(results.contacts);
  out.Name("sections").Number(results.sections);
  out.Name("scoreText").String(results.scoreText);
  out.Name("rateText").String(results.rateText);
  out.Name("dupes").Number(results.dupes);
  out.Name("lids").Number(results.lids);
  out.Name("operatingTime").String(results.operatingTime);
  out.Name("unreadLines").Number(results.unreadLines);
  out.Name("pileCallers").Number(results.pileCallers);
  out.Name("pileWorked").Number(results.pileWorked);
  out.Name("pileGaveUp").Number(results.pileGaveUp);
  out.Name("contactsPerBand").Open('[');
  for (int count : results.contactsPerBand) out.Number(count);
  out.Close(']');
  out.Name("contactsPerHour").Open('[');
  for (int count : results.contactsPerHour) out.Number(count);
  out.Close(']');
  out.Name("sectionsNeeded").Open('[');
  for (const NeededSections& area : results.sectionsNeeded) {
    out.Open('{');
    out.Name("area").String(area.area);
    out.Name("sections").Open('[');
    for (const std::string& section : area.sections) out.String(section);
    out.Close(']');
    out.Close('}');
  }
  out.Close(']');
  out.Name("history").Open('[');
  for (const PracticeRun& run : history) {
    out.Open('{');
    out.Name("when").String(run.when);
    out.Name("call").String(run.call);
    out.Name("power").Number(run.power);
    out.Name("contacts").Number(run.contacts);
    out.Name("sections").Number(run.sections);
    out.Name("score").String(FormatScore(run.score));
    out.Name("dupes").Number(run.dupes);
    out.Name("lids").Number(run.lids);
    out.Name("operatingTime").String(run.operatingTime);
    // A run with an accuracy of 87 gives "87%". A run with no accuracy gives the empty text.
    out.Name("copied").String(run.accuracy ? std::to_string(*run.accuracy) + '%' : std::string());
    // This is the empty text when the run has no checked score.
    out.Name("checked").String(run.checkedScore ? FormatScore(*run.checkedScore) : std::string());
    out.Close('}');
  }
  out.Close(']');
  // A timed run just ended: its lines, shown first.
  out.Name("timedRun").Open('[');
  // With no timed run just ended, "timedRun" stays an empty array.
  if (results.timedRun) {
    out.String(TimedRunLine(*results.timedRun));
    // The check line is included only when it is not empty.
    if (const std::string check = TimedRunCheckLine(results.timedRun->run); !check.empty())
      out.String(check);
    if (!results.timedRun->comparison.empty()) out.String(results.timedRun->comparison);
  }
  out.Close(']');
  // The timed runs' progress, oldest first.
  out.Name("progress").Open('[');
  for (const PracticeRun& run : results.timedRuns) {
    out.Open('{');
    out.Name("when").String(run.when);
    // The rate is computed over the seconds played, minutesPlayed times 60. An untimed run gets 0.
    out.Name("rate").Number(run.timed ? RunRate(run.contacts, run.timed->minutesPlayed * 60) : 0);
    // A missing accuracy is sent as -1, so it can be told apart from 0 percent.
    out.Name("accuracy").Number(run.accuracy.value_or(-1));
    out.Name("difficulty").String(run.timed ? run.timed->difficulty : std::string());
    out.Close('}');
  }
  out.Close(']');
  out.Close('}');
  return out.Text();
}

std::string TimedRunOfferJson(const TimedRunOffer& offer) {
  JsonOut out;
  out.Open('{');
  out.Name("minutes").Number(offer.choice.minutes);
  out.Name("hour").Number(offer.choice.hour);
  out.Name("band").String(offer.choice.band);
  out.Name("settings").String(offer.settings);
  out.Name("running").Bool(offer.running);
  out.Name("secondsLeft").Number(offer.secondsLeft);
  out.Name("hours").Open('[');
  // There is one label per contest hour, so position i is the label of hour i.
  for (int hour = 0; hour < kContestHours; ++hour) out.String(ContestHourText(hour));
  out.Close(']');
  out.Close('}');
  return out.Text();
}

// For example, "start 30 2 20m 7" gives Start with minutes 30, hour 2, band "20m" and seed 7.
// "stop" gives Stop.
TimedRunAnswer ReadTimedRunAnswer(const std::string& text) {
  // "start MINUTES HOUR BAND [SEED]", "stop", or anything else: Cancel.
  std::istringstream in(text);
  std::string kind;
  in >> kind;
  TimedRunAnswer answer;
  if (kind == "stop") answer.kind = TimedRunAnswer::Kind::Stop;
  if (kind != "start") return answer;
  TimedRunChoice& choice = answer.choice;
  // If any of the three fields fails to read, for example "start 30", the answer goes back with
  // the kind it was made with. Fields read before the failure stay set.
  if (!(in >> choice.minutes >> choice.hour >> choice.band)) return answer;
  std::uint64_t seed = 0;
  // The seed is optional. If it does not read, choice.seed is left as it was.
  if (in >> seed) choice.seed = seed;
  answer.kind = TimedRunAnswer::Kind::Start;
  return answer;
}

std::string SettingsJson(const GameState& s) {
  JsonOut out;
  out.Open('{');
  out.Name("callsign").String(s.own.Mycall.str());
  out.Name("check").String(s.own.Mycheck.str());
  // Any power code other than "A" counts as high power.
  out.Name("highPower").Bool(s.own.Myprec != "A");
  // The section map counts as right-docked only for the exact value "R".
  out.Name("sectionMapRight").Bool(s.options.SectionPosition == "R");
  out.Name("savedGameFile")
      .String(std::filesystem::path(s.options.SavedGameFile).filename().string());
  out.Name("autoDetect").Bool(s.options.AutoDetect);
  out.Name("autoClear").Bool(s.options.AutoClear);
  out.Name("assist").Bool(s.options.Assist);
  out.Name("silentMode").Bool(s.options.SilentMode);
  out.Name("autoSave").Bool(s.options.AutoSave);
  const SoundOptions& sound = s.options.Sound;
  out.Name("sound").Open('{');
  out.Name("on").Bool(sound.on);
  out.Name("volume").Number(sound.volume);
  out.Name("noise").Number(sound.noise);
  out.Name("filter").String(sound.filter);
  out.Name("speechRate").Number(sound.speechRate);
  out.Name("copyByEar").Bool(sound.copyByEar);
  out.Name("monitor").Bool(sound.monitor);
  out.Close('}');
  out.Name("difficulty").Number(static_cast<int>(s.options.Activity.difficulty));
  out.Name("callers").Number(s.options.Activity.callers);
  out.Name("askOnePart").Bool(s.options.Activity.askOnePart);
  out.Name("colours").Open('[');
  // Position i holds the colour of ColourItem i, for every item up to kColourItemCount.
  for (int item = 0; item < kColourItemCount; ++item)
    out.Number(ColourOf(s, static_cast<ColourItem>(item)).Hex());
  out.Close(']');
  WriteFonts(out, s.options.Look);
  out.Close('}');
  return out.Text();
}

std::string LookJson(const WindowLook& look) {
  JsonOut out;
  out.Open('{');
  out.Name("windowColours").Open('[');
  // The order here is incoming, log, outgoing, which matches the order of the "fonts" array
  // written next.
  for (Colour colour : {look.incomingColour, look.logColour, look.outgoingColour})
    out.Number(colour.Hex());
  out.Close(']');
  WriteFonts(out, look);
  out.Name("incomingWordwrap").Bool(look.incomingWordwrap);
  out.Name("groupColours").Open('[');
  // The group colours come in the order radio, macros, data, misc.
  for (Colour colour : {look.radioColour, look.macrosColour, look.dataColour, look.miscColour})
    out.Number(colour.Hex());
  out.Close(']');
  out.Name("bandColour").Number(look.bandColour.Hex());
  out.Name("qsoNumberColour").Number(look.qsoNumberColour.Hex());
  out.Close('}');
  return out.Text();
}

std::string FileRequestJson(const FileRequest& request) {
  JsonOut out;
  out.Open('{');
  out.Name("save").Bool(request.save);
  out.Name("title").String(request.title);
  out.Name("types").Open('[');
  for (const FileType& type : request.types) {
    // The builder calls are chained: a name, its value, then the "patterns" array opened right
    // away.
    out.Open('{').Name("name").String(type.name).Name("patterns").Open('[');
    for (const std::string& pattern : type.patterns) out.String(pattern);
    out.Close(']').Close('}');
  }
  out.Close(']');
  out.Name("folder").String(request.folder);
  // As with the saved-game file, only the last part of the path is sent.
  out.Name("fileName").String(std::filesystem::path(request.fileName).filename().string());
  out.Close('}');
  return out.Text();
}

}  // namespace tovk::web
