// What the page's script is told, as JSON texts: the command, menu and key
// tables it builds its controls from, the section map's layout, the results
// summary with the log check, the settings the dialog opens with, the window's look and a file
// request. The page draws from these; it keeps no copy of the tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/log_check.h"
#include "app/results.h"
#include "app/settings_change.h"
#include "app/timed_run.h"
#include "world/game.h"
#include "world/practice_run.h"

namespace tovk::web {

// `text` as a JSON string, quotes included.
std::string JsonQuote(std::string_view text);

// The commands, menus, keys, the next-step explanation, the bands, the call
// areas, the section names of `g`, the status bar's panels and the settings
// dialog's pages and settings.
std::string TablesJson(const Game& g);

std::string ResultsJson(const ResultsSummary& results, const LogCheck& check,
                        const std::vector<PracticeRun>& history);

// The values the settings dialog shows.
std::string SettingsJson(const GameState& s);

std::string LookJson(const WindowLook& look);

std::string FileRequestJson(const FileRequest& request);

// What the "Timed run..." dialog shows: the choice, the settings in force,
// the run in progress and the contest hours to choose from.
std::string TimedRunOfferJson(const TimedRunOffer& offer);
// The dialog's answer as the script gives it: "start MINUTES HOUR BAND
// [SEED]", "stop", or anything else for Cancel.
TimedRunAnswer ReadTimedRunAnswer(const std::string& text);

}  // namespace tovk::web
