// A planned line crosses to the page's workers as text: what arrives is what
// was planned, to the last bit of a strength, and a damaged text is refused.
#include "audio/planned_line_text.h"

#include <gtest/gtest.h>

namespace tovk::audio {
namespace {

// Compares the seed, the sound, both speakers and every part, field by field. overlapsPrevious is
// not among them, so the test checks it on its own after reading.
bool SameLine(const PlannedLine& a, const PlannedLine& b) {
  auto sameSpeaker = [](const Speaker& x, const Speaker& y) {
    return x.call == y.call && x.voice == y.voice && x.levelDb == y.levelDb &&
           x.fadingDb == y.fadingDb;
  };
  // The sizes are compared before the loop, so indexing b's parts by a's count stays in range.
  if (a.seed != b.seed || a.heard.sound != b.heard.sound ||
      a.heard.parts.size() != b.heard.parts.size() || !sameSpeaker(a.first, b.first) ||
      !sameSpeaker(a.second, b.second))
    return false;
  for (std::size_t i = 0; i < a.heard.parts.size(); ++i) {
    const LinePart& x = a.heard.parts[i];
    const LinePart& y = b.heard.parts[i];
    if (x.text != y.text || x.words != y.words || x.lost != y.lost) return false;
  }
  return true;
}

TEST(PlannedLineText, aQrmLineArrivesAsPlanned) {
  PlannedLine line;
  // The seed uses all 64 bits, so any narrowing in the text form would change it.
  line.seed = 0xfedcba9876543210ull;
  line.heard.sound = LineSound::Qrm;
  // Tabs, backslashes and newlines sit inside the fields. The round trip holds only if the text
  // form keeps them apart from its own tab and newline separators.
  line.heard.parts = {{"W1AW", "whiskey one alpha whiskey", false},
                      {"~~~~", "one two", true},
                      {"odd\ttext\\n", "new\nline", false}};
  // Levels such as -7.123456789012345 and -19/3 come back equal only if they are written to the
  // last bit, not rounded.
  line.first = {"W1AW", {"en-us+m3", 41, 35, 152}, -7.123456789012345, 4.5};
  line.second = {"K6XX", {"en-us+f2", 60, 20, 160}, -19.0 / 3.0, 0};
  line.overlapsPrevious = true;
  const std::optional<PlannedLine> read = ReadPlannedLine(PlannedLineText(line));
  ASSERT_TRUE(read);
  EXPECT_TRUE(SameLine(line, *read));
  EXPECT_TRUE(read->overlapsPrevious);

  // Each text is refused. They are: nothing at all; a header with no speaker lines; a seed that is
  // not a number; a header whose second or third field is 9 or 2 where the good shape has 1 and 0;
  // a header one field short; and a trailing line of three fields after the speakers.
  for (const char* damaged :
       {"", "1\t1\t0\n", "x\t1\t0\nA\tv\t1\t2\t3\t0\t0\nA\tv\t1\t2\t3\t0\t0\n",
        "1\t9\t0\nA\tv\t1\t2\t3\t0\t0\nA\tv\t1\t2\t3\t0\t0\n",
        "1\t1\t2\nA\tv\t1\t2\t3\t0\t0\nA\tv\t1\t2\t3\t0\t0\n",
        "1\t1\nA\tv\t1\t2\t3\t0\t0\nA\tv\t1\t2\t3\t0\t0\n",
        "1\t1\t0\nA\tv\t1\t2\t3\t0\t0\nA\tv\t1\t2\t3\t0\t0\n2\tW1AW\tw\n"})
    EXPECT_FALSE(ReadPlannedLine(damaged)) << damaged;
}

TEST(PlannedLineText, bandSettingsArriveAsSet) {
  // The aggregate order is noise, filter, speechRate, volume, crashes, neighbour, which matches
  // the fields checked below.
  const BandSettings settings{55, FilterWidth::Off, 150, 20, 35, true};
  const std::optional<BandSettings> read = ReadBandSettings(BandSettingsText(settings));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->noise, 55);
  EXPECT_EQ(read->filter, FilterWidth::Off);
  EXPECT_EQ(read->speechRate, 150);
  EXPECT_EQ(read->volume, 20);
  EXPECT_EQ(read->crashes, 35);
  EXPECT_TRUE(read->neighbour);
  EXPECT_EQ(ReadBandSettings("55 off 150 20")->crashes, 0);  // an older page's four
  // The filter must be given by its name; a number in its place is refused.
  EXPECT_FALSE(ReadBandSettings("55 1.9 150 20"));
  // Three fields are too few, but four are accepted.
  EXPECT_FALSE(ReadBandSettings("55 off 150"));
  // Only a recognised flag is read for neighbour; "yes" makes the whole text fail.
  EXPECT_FALSE(ReadBandSettings("55 off 150 20 35 yes"));
}

}  // namespace
}  // namespace tovk::audio
