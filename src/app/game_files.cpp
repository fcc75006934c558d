// Save, Restore, the saved-game choice of the settings dialog, and the quit
// flow that may save the game and always writes the settings.
#include "app/game_files.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "engine/actions.h"
#include "persist/settings_file.h"
#include "world/bands.h"
#include "world/section_map.h"
#include "world/sections.h"

namespace tovk {
namespace {

// The file types of the dialogs that choose a saved game (the settings'
// choice of the saved-game file names them "Saved files").
std::vector<FileType> SavedGameTypes(std::string name = "Saved Files") {
  return {{std::move(name), {"*.sav"}}, {"All files", {"*.*"}}};
}

bool FileExists(const Game& g, const std::string& name) {
  std::error_code error;
  return std::filesystem::exists(g.InFolder(name), error);
}

FileRequest SavedGameRequest(const Game& g, bool save, std::string title,
                             std::vector<FileType> types) {
  FileRequest request;
  request.save = save;
  request.title = std::move(title);
  request.types = std::move(types);
  request.folder = g.folder.string();
  request.fileName = g.options.SavedGameFile;
  return request;
}

// The window shows what was restored: QSO number, band box, area boxes, the
// operating buttons and the exchange parts received.
void ShowRestoredWindow(Game& g) {
  g.SetQsoNumber(std::to_string(g.log.Mynumber));
  g.SetBandBox(g.radio.Band);
  g.PaintAreaBox(0, kButtonFace);
  UpdateAreaDisplay(g);
  const bool known = std::any_of(std::begin(kBands), std::end(kBands),
                                 [&](const char* band) { return g.radio.Band == band; });
  g.SetBandBox(known ? g.radio.Band.str() : std::string());
  EnableOperatingControls(g, true);
  // Copying by ear, the fields hold only what the player types.
  if (g.options.Sound.copyByEar) return;
  if (g.contact.PartReceived[Part::Number]) SetFieldText(g, Field::Number, g.contact.Hisnumber);
  if (g.contact.PartReceived[Part::Precedence])
    SetFieldText(g, Field::Precedence, g.contact.Hisprec);
  if (g.contact.PartReceived[Part::Call]) SetFieldText(g, Field::Call, g.contact.Hiscall);
  if (g.contact.PartReceived[Part::Check]) SetFieldText(g, Field::Check, g.contact.Hischeck);
  if (g.contact.PartReceived[Part::Section]) SetFieldText(g, Field::Section, g.contact.Hissection);
}

// The section map as restored, cell by cell, and then the window.
void ShowRestoredGame(Game& g) {
  for (int i = 0; i < kSectionCount; ++i) UpdateSectionDisplay(g, i);
  ShowRestoredWindow(g);
}

// Something happened in this game worth asking about before it is lost.
bool GameWasPlayed(const GameState& s) {
  return s.clock.OpHours > 0 || s.clock.OpMinutes > 0 || s.log.Mynumber > 1;
}

}  // namespace

LineCount RestoreSavedGameFrom(Game& g, std::istream& in) {
  const LineCount count = ReadSavedGameFrom(g, in);
  if (count.ok) ShowRestoredGame(g);
  return count;
}

bool RestoreSavedGameFile(Game& g, const std::filesystem::path& file,
                          const std::string& shownName) {
  const LineCount count = ReadSavedGameFile(g, file);
  if (count.ok) {
    ShowRestoredGame(g);
    return true;
  }
  // The sections read before the error are shown as they were read.
  for (int i = 0; i < kSectionCount; ++i) UpdateSectionDisplay(g, i);
  g.ShowMessage("Error Reading file " + shownName + " in line " + std::to_string(count.lines));
  return false;
}

bool ReadSavedGame(Game& g) {
  return RestoreSavedGameFile(g, g.InFolder(g.options.SavedGameFile), g.options.SavedGameFile);
}

bool WriteSavedGame(Game& g) {
  return WriteSavedGame(g, nullptr);
}

bool WriteSavedGame(Game& g, const std::function<bool(int linesWritten)>& failBefore) {
  const LineCount count = WriteSavedGameFile(g, failBefore);
  if (count.ok) return true;
  g.ShowMessage("Error writing file " + g.options.SavedGameFile + " in line " +
                std::to_string(count.lines));
  return false;
}

void SaveGame(Game& g) {
  auto chosen = g.screen.ChooseFile(SavedGameRequest(g, true, "", SavedGameTypes()));
  if (!chosen) return;
  std::string name = *chosen;
  if (name.find(".sav") == std::string::npos) name += ".sav";
  if (FileExists(g, name) && !Confirm(g, name + " exists, overwrite ?")) return;
  g.options.SavedGameFile = name;
  WriteSavedGame(g);
}

void RestoreGame(Game& g) {
  auto chosen = g.screen.ChooseFile(SavedGameRequest(g, false, "Restore game ?", SavedGameTypes()));
  if (!chosen) return;
  // The name becomes the saved-game name even when the file is missing, so
  // the next Save proposes it.
  g.options.SavedGameFile = *chosen;
  if (!FileExists(g, g.options.SavedGameFile)) {
    g.ShowMessage(g.options.SavedGameFile + " does not exist");
    return;
  }
  NewGame(g);
  ClearContact(g);
  ReadSavedGame(g);
  EngineStep(g);
}

bool QuitGame(Game& g) {
  if (!Confirm(g, "Are you sure ?")) return false;
  g.SetAutoCqTimer(false);
  if (g.options.AutoSave) {
    WriteSavedGame(g);
  } else if (GameWasPlayed(g) && Confirm(g, "Save the game")) {
    SaveGame(g);
  }
  if (!WriteSettings(g, g.settingsFile)) {
    g.ShowMessage("Error writing file " + g.settingsFile.string());
  }
  return true;
}

void ChooseSavedGameFile(Game& g) {
  auto chosen = g.screen.ChooseFile(
      SavedGameRequest(g, false, "Select Save Game File ?", SavedGameTypes("Saved files")));
  if (!chosen) return;
  g.options.SavedGameFile = *chosen;
}

}  // namespace tovk
