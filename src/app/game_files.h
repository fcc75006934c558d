// The player's ways to keep a game: Save, Restore (and showing a restored
// game), the saved-game choice of the settings dialog, and the quit flow.
#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <string>

#include "persist/saved_game.h"
#include "world/game.h"

namespace tovk {

void SaveGame(Game& g);     // "Save", Game / Save
void RestoreGame(Game& g);  // "Restore", Game / Restore
// The quit flow ("QRT", "Exit", closing the window): asks first, stops Auto
// CQ, saves the game (Auto save) or offers to, and writes the settings file.
// False when the player stays; true when the program is to end.
bool QuitGame(Game& g);
// Restoring a saved game into the game, which the caller has reset first,
// and showing it: the section map, QSO number, band box, operating buttons
// and the exchange parts received. The stream's count tells how far it got.
LineCount RestoreSavedGameFrom(Game& g, std::istream& in);
// The same from `file`; on failure shows "Error Reading file " + `shownName`
// + " in line " + count and returns false.
bool RestoreSavedGameFile(Game& g, const std::filesystem::path& file, const std::string& shownName);
// SavedGameFile, in the game's folder when it has no folder of its own.
bool ReadSavedGame(Game& g);
// Writes the game to SavedGameFile (in the game's folder when it has no
// folder of its own); on failure shows "Error writing file " + name +
// " in line " + count and returns false, the previous file left as it was.
bool WriteSavedGame(Game& g);
// The same, with a line that fails on purpose (see WriteSavedGameFile).
bool WriteSavedGame(Game& g, const std::function<bool(int linesWritten)>& failBefore);
// The settings dialog's saved-game field: choose the file the game is saved to.
void ChooseSavedGameFile(Game& g);

}  // namespace tovk
