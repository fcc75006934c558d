// The settings dialog's answer from the page: each line one change, in the
// player's order; lines that are not understood, or out of range, change
// nothing.
#include "settings_answer.h"

#include <gtest/gtest.h>

namespace tovk::web {
namespace {

TEST(SettingsAnswerTest, eachLineIsOneChangeInTheOrderGiven) {
  const WindowLook look;
  // The look is passed so that a font change can take the window's current text colour. The last
  // line has no newline after it and is still read.
  const SettingsAnswer answer = ReadSettingsAnswer(
      "power 1000\nsectionposition R\nautoclear 0\nsilentmode 1\ncolour 6 255\n"
      "font 2 -15 1 0 1 0 Liberation Mono\ntimeout 0 20\nstation K1ABC\t77\n"
      "sound 1 60 45 off 150 1 0",
      look);
  // Nine lines give nine changes, each setting one field, in the order of the input.
  ASSERT_EQ(answer.changes.size(), 9u);
  EXPECT_FALSE(answer.chooseSavedGameFile);
  EXPECT_EQ(answer.changes[0].power, Power::High1000);
  EXPECT_EQ(answer.changes[1].sectionMapRight, true);
  EXPECT_EQ(answer.changes[2].autoClear, false);
  EXPECT_EQ(answer.changes[3].silentMode, true);
  ASSERT_TRUE(answer.changes[4].colour);
  // Colour index 6 is ColourItem::Radio. The value is decimal and read as 0xRRGGBB, so 255 is
  // FromHex(0x0000FF).
  EXPECT_EQ(answer.changes[4].colour->first, ColourItem::Radio);
  EXPECT_EQ(answer.changes[4].colour->second, Colour::FromHex(255));
  ASSERT_TRUE(answer.changes[5].font);
  // Font fields: window index 2 (Outgoing), height −15, then the bold, italic, underline and
  // strikeOut flags 1 0 1 0. The rest of the line, spaces included, is the font name.
  const auto& [textWindow, font] = *answer.changes[5].font;
  EXPECT_EQ(textWindow, TextWindow::Outgoing);
  EXPECT_EQ(font.name, "Liberation Mono");
  EXPECT_EQ(font.height, -15);
  EXPECT_TRUE(font.bold && !font.italic && font.underline && !font.strikeOut);
  // The font keeps the window's text colour.
  EXPECT_EQ(font.colour, look.outgoingFont.colour);
  ASSERT_TRUE(answer.changes[6].timeout);
  EXPECT_EQ(answer.changes[6].timeout->hours, 0);
  EXPECT_EQ(answer.changes[6].timeout->minutes, 20);
  // The callsign and the check are split at the tab.
  ASSERT_TRUE(answer.changes[7].ownStation);
  EXPECT_EQ(answer.changes[7].ownStation->callsign, "K1ABC");
  EXPECT_EQ(answer.changes[7].ownStation->check, "77");
  ASSERT_TRUE(answer.changes[8].sound);
  const SoundOptions& sound = *answer.changes[8].sound;
  // The sound fields read in order: on 1, volume 60, noise 45, filter "off", speech rate 150, copy
  // by ear 1, monitor 0.
  EXPECT_TRUE(sound.on && sound.copyByEar && !sound.monitor);
  EXPECT_EQ(sound.volume, 60);
  EXPECT_EQ(sound.noise, 45);
  EXPECT_EQ(sound.filter, "off");
  EXPECT_EQ(sound.speechRate, 150);
}

TEST(SettingsAnswerTest, theBandPageAnswersWithItsWords) {
  // The band page uses capitalised keys with words or numbers as values, parsed by the same
  // reader.
  const SettingsAnswer answer =
      ReadSettingsAnswer("Difficulty expert\nCallers 3\nAskOnePart 1", WindowLook{});
  ASSERT_EQ(answer.changes.size(), 3u);
  EXPECT_EQ(answer.changes[0].difficulty, Difficulty::Expert);
  EXPECT_EQ(answer.changes[1].callers, 3);
  EXPECT_EQ(answer.changes[2].askOnePart, true);
}

TEST(SettingsAnswerTest, choosingTheSavedGameFileIsAskedForWithoutAChange) {
  // "choose-saved-game" only sets the flag and adds no change. The empty text after the trailing
  // newline adds nothing.
  const SettingsAnswer answer = ReadSettingsAnswer("autosave 1\nchoose-saved-game\n", WindowLook{});
  ASSERT_EQ(answer.changes.size(), 1u);
  EXPECT_EQ(answer.changes[0].autoSave, true);
  EXPECT_TRUE(answer.chooseSavedGameFile);
}

TEST(SettingsAnswerTest, linesNotUnderstoodOrOutOfRangeChangeNothing) {
  // Each entry is rejected for one reason: an unknown key or value, a missing or extra field, a
  // trailing blank, a number with trailing letters, or a value outside its range. Examples are
  // power other than 1000, colour index 11 or a value above 0xFFFFFF, font window 3 or height 0,
  // timeout 61 hours or 60 minutes, volume 101, speech rate 40, Callers 5 and difficulty "hard".
  for (const char* line : {"",
                           "power 500",
                           "power",
                           "sectionposition up",
                           "autodetect 2",
                           "autodetect",
                           "assist yes",
                           "colour 11 0",
                           "colour 0 16777216",
                           "colour -1 5",
                           "colour 3",
                           "font 3 -13 0 0 0 0 Arial",
                           "font 0 0 0 0 0 0 Arial",
                           "font 0 -13 0 0 0 Arial",
                           "font 0 -13 0 0 0 0",
                           "timeout 61 0",
                           "timeout 1 60",
                           "timeout 1",
                           "timeout x y",
                           "station K1ABC",
                           "debug 1",
                           "nonsense",
                           "power 1000 ",
                           "colour 0 12abc",
                           "sound 1 60 45 1.9 150 1 0",
                           "sound 1 60 45 off 40 1 0",
                           "sound 1 101 45 off 150 1 0",
                           "sound 1 60 45 off 150 1",

                           "Callers 5",
                           "Difficulty hard",
                           "colour 0 12abc"}) {
    // Each line is read alone with a fresh look, so one rejected line cannot hide behind another.
    const SettingsAnswer answer = ReadSettingsAnswer(line, WindowLook{});
    EXPECT_TRUE(answer.changes.empty()) << '"' << line << '"';
    EXPECT_FALSE(answer.chooseSavedGameFile) << line;
  }
}

}  // namespace
}  // namespace tovk::web
