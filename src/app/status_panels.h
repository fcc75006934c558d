// The status bar's panels, one row each in the order of StatusPanel: the
// width the window gives it, the text it starts with, what a screen reader
// calls it, and whether it is a caption or a count. The window, tovk-term and
// the page build their status bars from this table.
#pragma once

#include <array>

#include "world/screen.h"

namespace tovk {

struct StatusPanelRow {
  StatusPanel panel;
  int width;         // pixels in the window
  const char* text;  // what it shows at start: its caption, or nothing for a figure
  const char* name;  // what a screen reader calls it; a figure's name is followed by its value
  bool caption;      // a caption: no bevel, read by its text alone
  bool count;        // a count: right-aligned
};

const std::array<StatusPanelRow, kStatusPanelCount>& StatusPanelRows();

}  // namespace tovk
