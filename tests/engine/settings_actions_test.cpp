// What the settings change in the game.
#include "engine/game_fixture.h"

namespace tovk::testing {
namespace {

using SettingsActionsTest = GameTest;

TEST_F(SettingsActionsTest, aCallsignWithoutAThreeIsOperatedPortableThree) {
  const std::pair<const char*, const char*> cases[] = {
      {"k1abc", "K1ABC/3"}, {"K3ABC", "K3ABC"},          {"KB3", "KB3/3"},
      {"W1AW/3", "W1AW/3"}, {"K1ABCDEFG", "K1ABCDEFG/"},
  };
  for (const auto& [typed, stored] : cases) {
    g.own.Mycall = "Q1AAA";
    ChangeOwnStation(g, typed, "68");
    EXPECT_EQ(g.own.Mycall, stored);
    EXPECT_EQ(g.own.CQText.str(), "Tovk de " + std::string(stored) + " SS");
  }
}

TEST_F(SettingsActionsTest, aPoolStationWithTheNewCallsignIsRenamed) {
  g.pool.StationMax = 1, g.pool.stations[1].call = "K3XYZ", g.pool.stations[1].section = 40;
  ChangeOwnStation(g, "K3XYZ", "71");
  EXPECT_EQ(g.pool.stations[1].call, "W3/Q3CCC");
  EXPECT_EQ(g.pool.stations[1].section, 14);

  // The same callsign again renames nothing but still applies the check.
  g.own.CQText = "unchanged";
  g.pool.stations[0].call = "K3XYZ";
  ChangeOwnStation(g, "K3XYZ", "123");
  EXPECT_EQ(g.pool.stations[0].call, "K3XYZ");
  EXPECT_EQ(g.own.CQText, "unchanged");
  EXPECT_EQ(g.own.Mycheck, "12");

  // The timeout's spin boxes hold their ranges.
  SetTimeoutLength(g, 99, -5);
  EXPECT_EQ(g.options.TimeoutHours * 60 + g.options.TimeoutMinutes, 60 * 60);
}

}  // namespace
}  // namespace tovk::testing
