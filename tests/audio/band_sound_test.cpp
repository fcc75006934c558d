// From a transmission to its sound: who speaks, what reaches the speech
// engine, where the cues fall, and that a seeded game sounds the same.
#include "audio/band_sound.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "audio/band_mixer.h"
#include "audio/operators.h"
#include "audio/recording_engine.h"
#include "audio/said_lines.h"

namespace tovk::audio {
namespace {

// Builds a game in the middle of a contact on 40 m. `hiscall` is the station in hand and
// `othercall` is the second station heard in QRM. The station at pool index 1 is in section 0.
GameState ContactOn40(const char* hiscall, const char* othercall) {
  GameState g;
  g.own.Mycall = "K1XYZ";
  g.contact.Hiscall = hiscall;
  g.contact.OtherCall = othercall;
  g.contact.Hissection = "CT";
  g.contact.StationIndex = 1;
  g.pool.stations[1].section = 0;
  g.radio.Band = "40";
  g.clock.Hour = 22;
  g.contact.Hisnumber = "  12";
  g.contact.Hisprec = "A";
  g.contact.Hischeck = "68";
  // PartText is filled by casting 0..5 to Part, so the order of `sent` must follow the Part order.
  const char* sent[] = {"12", "A", hiscall, "Check", "68", "CT"};
  for (int i = 0; i < 6; ++i) g.contact.PartText[static_cast<tovk::Part>(i)] = sent[i];
  return g;
}

// True when any string handed to the engine holds `words` as a substring.
bool Contains(const std::vector<std::string>& said, const std::string& words) {
  return std::any_of(said.begin(), said.end(),
                     [&](const std::string& s) { return s.find(words) != std::string::npos; });
}

// Parts 0, 2 and 5 (number, call and section) are lost. TextOf shows each lost mark glued to the
// text before it, while precedence A and check 68 survive.
TEST(BandSound, lostPartsNeverReachTheSpeechEngine) {
  RecordingEngine engine;
  BandSound sound(engine, 1);
  const GameState g = ContactOn40("W1AW", "N2EQ");
  const Transmission said = StationExchange(g, {0, 2, 5});
  ASSERT_EQ(TextOf(said), "K1XYZ UR!@$%&* A!@$%&* Check 68!@$%&*");
  const auto line = sound.Hear(said, g);
  ASSERT_TRUE(line);
  // W1AW speaks in its operator's forms.
  const SpeakingHabits habits = OperatorOf("W1AW").habits;
  // The spoken forms of lost parts must be absent from every string the engine received.
  EXPECT_FALSE(Contains(engine.said, SpokenNumber("12", habits)));
  EXPECT_FALSE(Contains(engine.said, SpokenCallsign("W1AW", habits)));
  EXPECT_FALSE(Contains(engine.said, SpokenSection("CT", 0, habits)));
  EXPECT_TRUE(Contains(engine.said, SpokenPrecedence("A", habits)));
  EXPECT_TRUE(Contains(engine.said, SpokenCheck("68", habits)));
}

// Only part 1, the precedence, is lost here.
TEST(BandSound, cuesFollowTheLineInOrderInsideItsSound) {
  RecordingEngine engine;
  BandSound sound(engine, 1);
  const GameState g = ContactOn40("W1AW", "N2EQ");
  const auto line = sound.Hear(StationExchange(g, {1}), g);
  ASSERT_TRUE(line);
  // The lost precedence keeps its place among the cues as "@$".
  const std::vector<std::string> texts = {"K1XYZ", "UR", "12", "@$", "W1AW", "Check", "68", "CT"};
  ASSERT_EQ(line->cues.size(), texts.size());
  const double length = static_cast<double>(line->signal.size()) / kSampleRate;
  // Each cue must start no earlier than the previous one ends, last a positive time, and end
  // within the sound's length.
  double previousEnd = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(line->cues[i].text, texts[i]);
    EXPECT_GE(line->cues[i].start, previousEnd);
    EXPECT_GT(line->cues[i].end, line->cues[i].start);
    EXPECT_LE(line->cues[i].end, length);
    previousEnd = line->cues[i].end;
  }
}

TEST(BandSound, silenceAndNoEngineGiveNoSound) {
  RecordingEngine engine;
  BandSound sound(engine, 1);
  const GameState g = ContactOn40("W1AW", "N2EQ");
  EXPECT_FALSE(sound.Hear(StationSays(g, ""), g));
  EXPECT_FALSE(sound.Hear(ByPlayer(g).Words(" "), g));
  engine.ready = false;
  EXPECT_FALSE(sound.Hear(StationSays(g, "TU"), g));
  EXPECT_TRUE(engine.said.empty());
}

// All 64 pairs of calls are tried, including pairs where both calls are the same. The QRM
// station's voice must still differ from the one in hand.
TEST(BandSound, theSameCallAlwaysGetsTheSameVoiceAndTheThirdStationAnother) {
  const GameState g = ContactOn40("W1AW", "N2EQ");
  EXPECT_EQ(SpeakersOf(ByStationInHand(g).sender, g).first.voice, StationVoice("W1AW"));
  const char* calls[] = {"K1AA", "W3XX", "K5ZZ", "W6AB", "VE3QQ", "N2EQ", "W1AW", "KH6ZZ"};
  for (const char* hiscall : calls) {
    for (const char* othercall : calls) {
      const GameState contact = ContactOn40(hiscall, othercall);
      const Speakers qrm = SpeakersOf(ByQrm(contact).sender, contact);
      EXPECT_EQ(qrm.first.voice, StationVoice(hiscall));
      EXPECT_EQ(qrm.second.call, othercall);
      EXPECT_NE(qrm.second.voice.name, qrm.first.voice.name) << hiscall << " " << othercall;
    }
  }
}

// Broadcasts and phone patches take voices made from their own names. A station on the frequency
// does not borrow the voice of the station in hand.
TEST(BandSound, broadcastsAndPhonePatchesHaveVoicesOfTheirOwn) {
  const GameState g = ContactOn40("W1AW", "N2EQ");
  const Speaker broadcast = SpeakersOf(ByBroadcast("THE BBC").sender, g).first;
  EXPECT_EQ(broadcast.voice, BroadcastVoice("THE BBC"));
  const Speaker patch = SpeakersOf(ByPhonePatch("YV4ABC").sender, g).first;
  EXPECT_EQ(patch.call, "YV4ABC");
  EXPECT_EQ(patch.voice, PhonePatchVoice("YV4ABC"));
  const Speaker busy = SpeakersOf(ByStationOnFrequency().sender, g).first;
  EXPECT_NE(busy.voice.name, StationVoice("W1AW").name);
}

TEST(BandSound, eachTransmissionIsSpokenInItsSendersVoice) {
  const GameState g = ContactOn40("W1AW", "N2EQ");
  const struct {
    Transmission said;
    Voice voice;
  } cases[] = {
      {ByPlayer(g).Word("QSL"), OwnSpeaker("K1XYZ").voice},
      {StationSays(g, "TU"), StationVoice("W1AW")},
      {ByBroadcast("RADIO PEKING").Words("A NEWS BROADCAST FOLLOWS"),
       BroadcastVoice("RADIO PEKING")},
      {ByPhonePatch("HK3QWE").Words("CQ CQ CQ").Word("DE").Call("HK3QWE"),
       PhonePatchVoice("HK3QWE")},
  };
  // A fresh engine per case keeps voices from earlier cases out of the check. Every voice the
  // engine was given must carry the sender's voice name.
  for (const auto& [said, voice] : cases) {
    RecordingEngine engine;
    BandSound sound(engine, 1);
    ASSERT_TRUE(sound.Hear(said, g)) << TextOf(said);
    ASSERT_FALSE(engine.voices.empty());
    for (const Voice& spoken : engine.voices) EXPECT_EQ(spoken.name, voice.name) << TextOf(said);
  }
}

TEST(BandSound, aSurePathIsLouderThanAWeakOneAndFadesLess) {
  GameState g = ContactOn40("W1AW", "N2EQ");
  g.radio.Band = "40";  // CT is always heard on 40 m
  const Speaker loud = SpeakersOf(ByStationInHand(g).sender, g).first;
  g.radio.Band = "15";
  g.clock.Hour = 23;  // and 1 in 10 on 15 m late in the evening
  const Speaker weak = SpeakersOf(ByStationInHand(g).sender, g).first;
  // The sure path must be more than 6 dB louder and must fade less.
  EXPECT_GT(loud.levelDb, weak.levelDb + 6);
  EXPECT_LT(loud.fadingDb, weak.fadingDb);
}

// The difficulty's share of weak stations: none under Standard, whatever the
// share; every station at a share of 100, none at 0.
TEST(BandSound, aDifficultyMakesItsShareOfStationsWeakAndFading) {
  // `clear` is taken at the default difficulty before the loop. g carries over between cases, so
  // each case sets both the difficulty and the share.
  GameState g = ContactOn40("W1AW", "N2EQ");
  const Speaker clear = SpeakersOf(ByStationInHand(g).sender, g).first;
  const struct {
    Difficulty difficulty;
    int weakShare;
    bool weak;
  } cases[] = {{Difficulty::Standard, 100, false},
               {Difficulty::Expert, 100, true},
               {Difficulty::Custom, 100, true},
               {Difficulty::Beginner, 0, false}};
  for (const auto& [difficulty, share, weak] : cases) {
    g.options.Activity.difficulty = difficulty;
    g.options.Activity.weakShare = share;
    const Speaker heard = SpeakersOf(ByStationInHand(g).sender, g).first;
    // A weak station is 12 dB down and fades 6 dB more. Expert and Custom at share 100 are weak;
    // Standard at 100 and Beginner at 0 are not.
    EXPECT_EQ(heard.levelDb, clear.levelDb - (weak ? 12 : 0)) << share;
    EXPECT_EQ(heard.fadingDb, clear.fadingDb + (weak ? 6 : 0)) << share;
  }
}

// A caller's S-units set its level. At S9 the level is the path's level capped at 0 dB, at S3 it
// is at most -36 dB, and overlapsPrevious passes straight into the plan.
TEST(BandSound, aPileUpsWeakCallerIsHeardBelowItsPath) {
  const GameState g = ContactOn40("W1AW", "N2EQ");
  Transmission caller = ByStationInHand(g);
  caller.Call("W1AW");
  const double path = PlanLine(caller, g, 1)->first.levelDb;
  caller.sUnits = 9;
  EXPECT_EQ(PlanLine(caller, g, 1)->first.levelDb, std::min(path, 0.0));
  caller.sUnits = 3;
  EXPECT_LE(PlanLine(caller, g, 1)->first.levelDb, -36);
  caller.overlapsPrevious = true;
  EXPECT_TRUE(PlanLine(caller, g, 1)->overlapsPrevious);
}

// "TU" is heard first, so the exchange's mix also depends on what that line drew from the seeded
// random source. Seed 7 twice gives equal samples; seed 8 gives different ones.
TEST(BandSound, theSameSeedGivesTheSameSoundAnotherSeedOther) {
  const auto mix = [](std::uint64_t seed) {
    RecordingEngine engine;
    BandSound sound(engine, seed);
    const GameState g = ContactOn40("W1AW", "N2EQ");
    sound.Hear(StationSays(g, "TU"), g);
    const auto line = sound.Hear(StationExchange(g, {0}), g);
    return sound.MixLastLine(*line);
  };
  EXPECT_EQ(mix(7), mix(7));
  EXPECT_NE(mix(7), mix(8));
}

// One second of speech is queued and 441 samples are drawn, which leaves one second less 441
// pending. StopSpeech empties that at once, yet the next block is not silent because the default
// noise bed continues.
TEST(BandMixer, stopsSpeechAtOnceWhileTheNoiseGoesOn) {
  BandSettings settings;
  BandMixer mixer(settings, 3);
  mixer.Queue(std::vector<float>(kSampleRate, 0.5f));
  std::vector<std::int16_t> block(441);
  mixer.Fill(block.data(), block.size());
  EXPECT_EQ(mixer.SpeechPending(), static_cast<std::size_t>(kSampleRate) - 441);
  mixer.StopSpeech();
  EXPECT_EQ(mixer.SpeechPending(), 0u);
  mixer.Fill(block.data(), block.size());
  EXPECT_TRUE(std::any_of(block.begin(), block.end(), [](std::int16_t s) { return s != 0; }));
}

}  // namespace
}  // namespace tovk::audio
