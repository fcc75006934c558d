// Pile-ups: whole contests played by pressing Enter alone with 1 to 4
// callers, several seeds each (contacts, Lids, and processor time per
// contest against one caller in the same run; goal: four callers at most
// twice one), and the sound of a four-station pile made per processor second
// against one station's exchange line.
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/band_mixer.h"
#include "audio/band_sound.h"
#include "audio/espeak_engine.h"
#include "engine/actions.h"
#include "engine/next_step.h"
#include "support/robot.h"
#include "world/clock.h"

namespace {

constexpr int kSeeds = 4;
// Caps each contest's step loop at this many steps, so a contest that never ends still stops.
constexpr long kMostSteps = 400000;

// Process CPU time, so time the process spends waiting, or other processes' work, does not count.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

struct ContestFigures {
  double contacts = 0;
  double lids = 0;
  double cpu = 0;
};

// Enter, and only Enter, from the start to the end of the contest.
ContestFigures EnterOnlyContests(int callers) {
  const std::filesystem::path stations = TOVK_STATION_LIST;
  // Holds totals over all seeds; Contests divides them by kSeeds.
  ContestFigures figures;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    tovk::testing::RobotScreen screen;
    tovk::SeededRandom random(seed);
    tovk::Game g(screen, random);
    tovk::testing::StartRobotContest(g, stations.parent_path(), {});
    g.options.Activity.callers = callers;
    const double start = CpuSeconds();
    // Ends at the contest's end, at the step cap, or when RunNextStep returns false.
    for (long step = 0; step < kMostSteps && !tovk::ContestIsOver(g); ++step) {
      if (!tovk::RunNextStep(g)) break;
    }
    figures.cpu += CpuSeconds() - start;
    // Mynumber less one is taken as the contacts logged, as in the other benchmarks.
    figures.contacts += g.log.Mynumber - 1;
    figures.lids += g.log.ErrorCount;
  }
  return figures;
}

void Contests() {
  std::printf("Enter-only contests, %d seeds each\n", kSeeds);
  std::printf("%-8s %12s %8s %14s %8s\n", "callers", "QSOs/contest", "Lids", "ms CPU/contest",
              "vs 1");
  double one = 0;
  for (int callers = 1; callers <= 4; ++callers) {
    const ContestFigures f = EnterOnlyContests(callers);
    const double ms = f.cpu / kSeeds * 1000;
    // One caller runs first, so its time is the base of the "vs 1" column: 40 ms for one caller
    // and 70 ms for four print 1.75x.
    if (callers == 1) one = ms;
    std::printf("%-8d %12.1f %8.1f %14.1f %7.2fx\n", callers, f.contacts / kSeeds, f.lids / kSeeds,
                ms, ms / one);
  }
  std::printf("(goal: 4 callers at most 2x the time of 1)\n\n");
}

// A transmission of the callsign alone; overlaps marks a caller that starts over the one before
// it.
tovk::Transmission Caller(int index, const char* call, bool overlaps) {
  tovk::Transmission said;
  said.sender = {tovk::SenderKind::Station, index, call, {}};
  said.Add(tovk::SaidKind::Callsign, call, tovk::Gap::None);
  said.overlapsPrevious = overlaps;
  return said;
}

tovk::Transmission ExchangeLine() {
  tovk::Transmission said;
  said.sender = {tovk::SenderKind::Station, 1, "W1AW", {}};
  said.Call("K1XYZ")
      .Word("UR")
      .Add(tovk::SaidKind::Number, "123")
      .Add(tovk::SaidKind::Precedence, "A")
      .Call("W1AW")
      .Word("Check")
      .Add(tovk::SaidKind::Check, "68")
      .Add(tovk::SaidKind::Section, "CT");
  return said;
}

// Seconds of band sound (speech made, mixed over noise) per CPU second.
double SoundRate(tovk::audio::EspeakEngine& espeak, const std::vector<tovk::Transmission>& lines) {
  using namespace tovk::audio;
  tovk::GameState g;
  BandSound sound(espeak, 1);
  double made = 0;
  double cpu = 0;
  for (int round = 0; round < 10; ++round) {
    const double start = CpuSeconds();
    // A new mixer each round leaves no queued speech from the last round, and building it is timed
    // with the rest.
    BandMixer mixer(sound.settings, 1);
    // The seed starts again each round, so every round gets the same overlap delays, from seeds 2,
    // 3 and 4.
    std::uint64_t seed = 1;
    for (const tovk::Transmission& said : lines) {
      const auto line = sound.Hear(said, g);
      if (!line) continue;
      if (said.overlapsPrevious) {
        mixer.QueueOver(line->signal, OverlapDelay(++seed));
      } else {
        mixer.Queue(line->signal);
      }
    }
    // Sized to all the pending speech, so one Fill makes the whole band sound of the round.
    std::vector<std::int16_t> pcm(mixer.SpeechPending());
    mixer.Fill(pcm.data(), pcm.size());
    cpu += CpuSeconds() - start;
    made += static_cast<double>(pcm.size()) / kSampleRate;
  }
  // Seconds made over CPU seconds: 30 s of sound in 0.1 s of CPU gives 300.
  return made / cpu;
}

void Sound() {
  tovk::audio::EspeakEngine espeak;
  if (!espeak.Ready()) {
    std::printf("No speech engine: %s\n", espeak.Problem().c_str());
    return;
  }
  const std::vector<tovk::Transmission> pile{Caller(1, "W9RX", false), Caller(2, "K4ABC", true),
                                             Caller(3, "N2EQ", true), Caller(4, "VE3XYZ", true)};
  const double pileRate = SoundRate(espeak, pile);
  const double lineRate = SoundRate(espeak, {ExchangeLine()});
  std::printf("Sound: seconds of band per CPU second\n");
  // The ratio is how many times more CPU a second of the pile's sound costs than a second of one
  // exchange line.
  std::printf("  four-station pile   %8.1f\n  one exchange line   %8.1f\n  ratio %.2fx\n", pileRate,
              lineRate, lineRate / pileRate);
}

}  // namespace

int main() {
  Contests();
  Sound();
  return 0;
}
