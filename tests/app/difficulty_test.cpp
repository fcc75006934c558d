// The difficulty through the session as every front-end sets it: a level
// sets the callers and the sound together, a value changed by hand makes it
// Custom, and the settings file keeps the band's section only once it
// differs from the game as it always was.
#include "app/difficulty.h"

#include <gtest/gtest.h>

#include "app/session.h"
#include "persist/settings_file.h"
#include "support/session_fixture.h"

namespace tovk {
namespace {

class DifficultyTest : public testing::SessionFixture {
 protected:
  DifficultyTest() : SessionFixture("K1AA, 0\nK2BB, 1\nK3CC, 14\n") {}
};

TEST_F(DifficultyTest, aLevelSetsItsValuesAndAChangeByHandMakesItCustom) {
  auto session = Started();
  GameState& s = session->game();
  // The noise changed at Standard leaves it Standard: the file stays as it was.
  SettingsChange noise;
  noise.sound = s.options.Sound;
  noise.sound->noise = 70;
  session->ApplySettings(noise);
  EXPECT_EQ(s.options.Activity.difficulty, Difficulty::Standard);
  EXPECT_EQ(SettingsFileText(s, "").find("[Band]"), std::string::npos);

  struct Case {
    Difficulty level;
    int callers, noise, speechRate, crashes;
    bool neighbour;
  };
  const Case cases[] = {
      {Difficulty::Beginner, 1, 15, 85, 0, false},
      {Difficulty::Contest, 2, 30, 100, 20, true},
      {Difficulty::Expert, 4, 45, 120, 40, true},
  };
  for (const Case& c : cases) {
    SettingsChange chosen;
    chosen.difficulty = c.level;
    session->ApplySettings(chosen);
    EXPECT_EQ(s.options.Activity.difficulty, c.level);
    EXPECT_EQ(s.options.Activity.callers, c.callers);
    EXPECT_EQ(s.options.Sound.noise, c.noise);
    EXPECT_EQ(s.options.Sound.speechRate, c.speechRate);
    EXPECT_EQ(s.options.Sound.crashes, c.crashes);
    EXPECT_EQ(s.options.Sound.neighbour, c.neighbour);
  }
  SettingsChange callers;
  callers.callers = 9;  // kept inside 1..4
  session->ApplySettings(callers);
  EXPECT_EQ(s.options.Activity.callers, 4);
  EXPECT_EQ(s.options.Activity.difficulty, Difficulty::Expert);
  callers.callers = 3;
  session->ApplySettings(callers);
  EXPECT_EQ(s.options.Activity.difficulty, Difficulty::Custom);

  // Written and read back.
  const std::string text = SettingsFileText(s, "");
  EXPECT_NE(text.find("[Band]\nDifficulty=custom\nCallers=3\n"), std::string::npos) << text;
  GameState read;
  ReadSettingsText(read, text);
  EXPECT_EQ(read.options.Activity, s.options.Activity);
  EXPECT_EQ(read.options.Sound, s.options.Sound);
}

}  // namespace
}  // namespace tovk
