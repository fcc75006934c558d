// How long words take to say, worked out from their spelling: within a fifth
// of what espeak-ng 1.51 takes for the parts of a contest line (measured
// once, its silences trimmed), numbers said as words and letter groups
// spelled out.
#include "audio/spoken_length.h"

#include <gtest/gtest.h>

namespace tovk::audio {
namespace {

struct Measured {
  const char* words;
  int rate;
  double seconds;
};

constexpr Measured kMeasured[] = {
    {"Quebec One Alpha Alpha Alpha", 155, 1.861},
    {"Kilo Three Oscar Mike", 225, 0.886},
    {"seventy-six", 156, 1.018},
    {"76", 225, 0.690},
    {"one two one", 165, 0.833},
    {"Eastern Massachusetts", 175, 1.175},
    {"mdc", 225, 0.416},
    {"W S C", 156, 1.025},
    {"Q S L?", 156, 0.791},
    {"number", 155, 0.555},
    {"thanks", 160, 0.614},
    {"check?", 162, 0.404},
    {"old man", 155, 0.757},
};

TEST(SpokenLength, fitsTheEngineWithinAFifthAndSaysNothingForNoWords) {
  for (const Measured& m : kMeasured) {
    SCOPED_TRACE(m.words);
    EXPECT_NEAR(SpokenSeconds(m.words, m.rate) / m.seconds, 1.0, 0.2);
  }
  EXPECT_EQ(SpokenSeconds("", 175), 0.0);
  EXPECT_EQ(SpokenSeconds(" , ", 175), 0.0);
  // Punctuation is not said; a faster pace is shorter.
  EXPECT_EQ(SpokenSeconds("check?", 175), SpokenSeconds("check", 175));
  EXPECT_LT(SpokenSeconds("check", 240), SpokenSeconds("check", 160));
}

}  // namespace
}  // namespace tovk::audio
