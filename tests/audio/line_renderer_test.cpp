// A line laid out in sound from parts already taken apart: what is lost in
// noise never reaches the speech engine and is heard as static for as long
// as it would have taken to say, and nothing sounds between the parts.
#include "audio/line_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "audio/recording_engine.h"

namespace tovk::audio {
namespace {

const std::array<LinePart, 3> kExchange = {{{"K1XYZ", "Kilo One X-ray Yankee Zulu", false},
                                            {"12", "one two", false},
                                            {"CT", "Connecticut", false}}};

struct Loss {
  std::array<bool, 3> lost;
  int speechRate;
};

constexpr Loss kLosses[] = {
    {{false, false, false}, 100},
    {{false, true, false}, 100},
    {{true, false, true}, 200},
    {{true, true, true}, 100},
};

std::size_t At(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

TEST(LineRenderer, lostPartsAreStaticAsLongAsTheirWordsAndNeverSpoken) {
  const Speaker station{"W1AW", StationVoice("W1AW"), -4, 4};
  for (const Loss& loss : kLosses) {
    SCOPED_TRACE(testing::Message() << "losses row " << &loss - kLosses);
    HeardLine line{LineSound::Speech, {kExchange.begin(), kExchange.end()}};
    std::vector<std::string> spoken;
    for (std::size_t i = 0; i < line.parts.size(); ++i) {
      line.parts[i].lost = loss.lost[i];
      if (!loss.lost[i]) spoken.push_back(line.parts[i].words);
    }
    RecordingEngine engine;
    BandSettings settings;
    settings.speechRate = loss.speechRate;
    LineRenderer renderer(engine, settings);
    SoundRandom random(3);
    const RenderedLine sound = renderer.Render(line, station, station, random);

    EXPECT_EQ(engine.said, spoken);
    ASSERT_EQ(sound.cues.size(), line.parts.size());
    std::vector<bool> inPart(sound.signal.size(), false);
    for (std::size_t i = 0; i < line.parts.size(); ++i) {
      const Cue& cue = sound.cues[i];
      EXPECT_EQ(cue.text, line.parts[i].text);
      const std::size_t from = At(cue.start);
      const std::size_t to = At(cue.end);
      ASSERT_LE(to, sound.signal.size());
      std::fill(inPart.begin() + from, inPart.begin() + to, true);
      if (!line.parts[i].lost) continue;
      const int rate = station.voice.rate * loss.speechRate / 100;
      EXPECT_NEAR(cue.end - cue.start, SpokenSeconds(line.parts[i].words, rate), 1.0 / kSampleRate)
          << "part " << i;
      double power = 0;
      for (std::size_t s = from; s < to; ++s) power += sound.signal[s] * sound.signal[s];
      EXPECT_GT(std::sqrt(power / (to - from)), 0.1) << "part " << i;
    }
    // Before, between and after the parts the mixer's band noise alone is heard.
    std::size_t stray = 0;
    for (std::size_t s = 0; s < sound.signal.size(); ++s)
      stray += !inPart[s] && sound.signal[s] != 0.0f;
    EXPECT_EQ(stray, 0u);
  }
}

}  // namespace
}  // namespace tovk::audio
