// The status bar's table: the captions and figures from GMT to the station
// state, with the widths and names the window gives them.
#include "app/status_panels.h"

namespace tovk {
namespace {

// The rows must stay in StatusPanel order, since callers index the table by panel. Each caption
// panel has caption=true and starts with its text; each figure starts empty, and the six tallies
// are counts and so right-aligned. State starts with "States" yet is neither caption nor count, so
// it keeps a bevel. Any missing initializer would leave a zeroed row, since the array's size is
// kStatusPanelCount.
constexpr std::array<StatusPanelRow, kStatusPanelCount> kStatusPanels{{
    {StatusPanel::GmtCaption, 25, "GMT", "GMT", true, false},
    {StatusPanel::Gmt, 35, "", "Contest time", false, false},
    {StatusPanel::LocalCaption, 30, "Local", "Local", true, false},
    {StatusPanel::Local, 35, "", "Local time", false, false},
    {StatusPanel::OpCaption, 20, "Op", "Op", true, false},
    {StatusPanel::OpTime, 52, "", "Operating time", false, false},
    {StatusPanel::QsosCaption, 31, "QSo's", "QSo's", true, false},
    {StatusPanel::Qsos, 30, "", "QSOs", false, true},
    {StatusPanel::SectionsCaption, 45, "Sections", "Sections", true, false},
    {StatusPanel::Sections, 20, "", "Sections worked", false, true},
    {StatusPanel::ScoreCaption, 31, "Score", "Score", true, false},
    {StatusPanel::Score, 55, "", "Score value", false, true},
    {StatusPanel::RateCaption, 26, "Q/hr", "Q/hr", true, false},
    {StatusPanel::Rate, 25, "", "QSO rate", false, true},
    {StatusPanel::DupsCaption, 28, "Dups", "Dups", true, false},
    {StatusPanel::Dups, 25, "", "Duplicates", false, true},
    {StatusPanel::LidsCaption, 23, "Lids", "Lids", true, false},
    {StatusPanel::Lids, 25, "", "Operator errors", false, true},
    {StatusPanel::State, 20, "States", "Station state", false, false},
}};

}  // namespace

// A reference to the static table, valid for the whole program.
const std::array<StatusPanelRow, kStatusPanelCount>& StatusPanelRows() {
  return kStatusPanels;
}

}  // namespace tovk
