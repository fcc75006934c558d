// A planned line and the band's settings as text, for a sound made
// elsewhere than where the game plans it: the page plans each line beside
// the game and hands it, with the settings, to the workers that speak and
// mix it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "audio/band_settings.h"
#include "audio/band_sound.h"

namespace tovk::audio {

// One field per tab, one speaker or part per line; texts keep any tab,
// newline or backslash escaped.
std::string PlannedLineText(const PlannedLine& line);
// Nothing when `text` is not a planned line.
std::optional<PlannedLine> ReadPlannedLine(std::string_view text);

// "noise filter speechRate volume crashes neighbour", the filter by its name
// ("2.7", "off"), the neighbour 1 or 0; the last two may be left out.
std::string BandSettingsText(const BandSettings& settings);
std::optional<BandSettings> ReadBandSettings(std::string_view text);

}  // namespace tovk::audio
