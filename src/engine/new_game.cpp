// The new-game reset back to the start of the contest, and the "New" button.
#include "engine/actions.h"
#include "world/section_map.h"
#include "world/station_pool.h"

namespace tovk {
namespace {

void ResetContestCounters(GameState& s) {
  s.clock.Operating = false;
  s.log.SectionsWorked = 0;
  s.clock.OpHours = 0;
  s.clock.OpMinutes = 0;
  s.clock.Hour = 21;
  s.clock.Minute = 0;
  s.clock.Second = 0;
  s.clock.ElapsedMinutes = 0;
  s.clock.Day = 18;
  s.contact.CallAttempts = 0;
  s.clock.DayText = std::to_string(s.clock.Day);
  s.log.Mynumber = 1;
  s.log.DupeCount = 0;
  s.log.ErrorCount = 0;
}

void EmptyStationPool(GameState& s) {
  for (int i = 0; i < kPoolCapacity; ++i) {
    s.pool.stations[i].call = "";
    s.pool.stations[i].section = kNoSection;
    s.pool.stations[i].worked = StationLogState::NotWorked;
    s.pool.stations[i].band = "99";
  }
}

}  // namespace

void NewGame(Game& g) {
  // The recovery copy follows: a game given up for a new one is not offered back.
  ++g.checkpoints;
  g.ClearWindow(TextWindow::Incoming);
  g.ClearLogbook();
  g.ClearWindow(TextWindow::Outgoing);

  ResetContestCounters(g);
  g.contestEndHandled = false;
  g.contestEndPending = false;
  g.map.AreaComplete.fill(false);
  for (int section = 0; section <= kSectionCount; ++section) {
    g.map.SectionStatus[section] = SectionState::Needed;
    UpdateSectionDisplay(g, section);
  }
  EmptyStationPool(g);
  // Every part but the sign-off (slot 7), which the contact's clear resets.
  for (int slot = 0; slot < kPartSlots - 1; ++slot) {
    g.contact.PartReceived.entries()[slot] = false;
    g.contact.PartText.entries()[slot] = "";
  }
  ClearContact(g);

  // Without a station list, or with one that cannot be read, the game goes
  // on with what it has: the band box and StationMax stay as they were.
  if (LoadStationPool(g) != PoolLoad::Loaded) return;

  // Band first, so a band box that reports the change finds nothing to do.
  g.radio.Band = "40";
  g.SetBandBox("40");
  g.SetQsoNumber(std::to_string(g.log.Mynumber));
  UpdateAreaDisplay(g);
  g.contact.ExchangeSent = false;
}

void StartNewGame(Game& g) {
  if (!Confirm(g, "Are you sure ?")) return;
  NewGame(g);
  EnableOperatingControls(g, g.options.Assist);
  EngineStep(g);
}

}  // namespace tovk
