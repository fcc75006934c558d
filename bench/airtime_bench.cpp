// Timed runs on the virtual clock played by a perfect operator: a robot that
// types what each station really sent and answers the moment the band is
// free. Contacts and rate per hour of 60-minute runs with 1, 2 and 4 callers
// over several seeds (goal at one caller: 100 to 250 an hour, the best
// operators' best hours), and, over the lines of one whole run, each line's
// synthesised speech against its airtime (goal: 90% within 15%).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/session.h"
#include "app/time_source.h"
#include "audio/airtime.h"
#include "audio/band_settings.h"
#include "audio/espeak_engine.h"
#include "audio/line_renderer.h"
#include "audio/voices.h"
#include "engine/actions.h"
#include "persist/temp_folder.h"
#include "support/perfect_ear.h"
#include "support/recording_screen.h"
#include "world/random.h"

namespace {

using std::chrono::milliseconds;
constexpr int kSeeds = 5;
constexpr int kMinutes = 60;
constexpr milliseconds kStep{20};

// Every line heard, measured against its sound when asked.
class MeasuringScreen final : public tovk::testing::RecordingScreen {
 public:
  void HearTransmission(const tovk::Transmission& said, const std::string& shown) override {
    if (measure && session != nullptr && !said.parts.empty()) Measure(said);
    if (std::getenv("AIRTIME_TRACE") != nullptr && session != nullptr)
      std::printf("       airtime %.2f s\n", meter.Seconds(said, session->game()));
    Trace("in ", shown);
  }
  void Transmit(const tovk::Transmission& said, const std::string& line) override {
    if (measure && session != nullptr) Measure(said);
    if (std::getenv("AIRTIME_TRACE") != nullptr && session != nullptr)
      std::printf("       airtime %.2f s\n", meter.Seconds(said, session->game()));
    Trace("out", line);
  }
  void AppendLine(tovk::TextWindow window, const std::string& line) override {
    if (window == tovk::TextWindow::Incoming) Trace("   ", line);
  }
  // AIRTIME_TRACE set: every line with the run's seconds left.
  void Trace(const char* tag, const std::string& line) const {
    if (session == nullptr || std::getenv("AIRTIME_TRACE") == nullptr) return;
    std::printf("%6d %s %s\n", session->RunSecondsLeft(), tag, line.c_str());
  }
  void Measure(const tovk::Transmission& said) {
    const tovk::GameState& g = session->game();
    const double airtime = meter.Seconds(said, g);
    if (airtime <= 0) return;
    const tovk::audio::Speakers speakers = tovk::audio::SpeakersOf(said.sender, g);
    tovk::audio::SoundRandom random(ratios.size() + 1);
    const tovk::audio::RenderedLine sound = renderer->Render(
        tovk::audio::SpokenParts(said, g), speakers.first, speakers.second, random);
    const double seconds = static_cast<double>(sound.signal.size()) / tovk::audio::kSampleRate;
    ratios.push_back(seconds / airtime);
  }

  bool measure = false;
  tovk::Session* session = nullptr;
  tovk::audio::SpokenAirtime meter;
  std::unique_ptr<tovk::audio::LineRenderer> renderer;
  std::vector<double> ratios;
};

struct RunFigures {
  int contacts = 0;
  int rate = 0;
  int lost = 0;
};

RunFigures PerfectRun(int callers, std::uint64_t seed, MeasuringScreen& screen,
                      int speechRate = 100) {
  tovk::testing::TempFolder folder;
  std::filesystem::copy_file(TOVK_STATION_LIST, folder / "TOVK.SS");
  tovk::VirtualTimeSource time;
  tovk::SeededRandom random(seed);
  tovk::SessionSetup setup;
  setup.folder = folder.path();
  setup.settingsFile = folder / "tovk.ini";
  setup.timeSource = &time;
  setup.airtime = &screen.meter;
  setup.now = [] { return std::string("2026-12-13T09:00:00"); };
  tovk::Session session(screen, random, setup);
  screen.session = &session;
  session.Start();
  session.Shown();
  tovk::Game& g = session.game();
  g.options.Activity.callers = callers;
  g.options.Sound.speechRate = speechRate;
  tovk::CommandInput minutes;
  minutes.text = std::to_string(kMinutes) + " " + std::to_string(seed);
  session.Run(tovk::Command::TimedRun, minutes);

  milliseconds now{0};
  bool justLogged = false;
  while (session.InTimedRun()) {
    const tovk::OnTheAir& band = session.Band();
    // With the contact logged, the station's farewell carries nothing to copy:
    // the robot calls CQ over it, as a runner's "thanks, QRZ" does.
    const bool free = (justLogged || (!band.Holding() && !band.StationTalking(now))) &&
                      session.PlayerAirtimeLeft() == milliseconds(0);
    if (free) {
      tovk::testing::TypeWhatWasSent(g);
      const int logged = g.log.Mynumber;
      session.Run(tovk::Command::NextStep);
      justLogged = g.log.Mynumber > logged;
    }
    time.Pass(kStep);
    now += kStep;
    session.AdvanceTime();
    if (now > milliseconds((kMinutes + 1) * 60'000)) break;
  }
  screen.session = nullptr;
  RunFigures figures;
  figures.contacts = g.log.Mynumber - 1;
  figures.rate = tovk::RunRate(figures.contacts, kMinutes * 60);
  figures.lost = g.pile.gaveUp;
  return figures;
}

}  // namespace

int main() {
  std::printf("Perfect operator, %d-minute timed runs on the virtual clock, %d seeds\n", kMinutes,
              kSeeds);
  std::printf("%-8s %-6s %9s %9s %7s\n", "callers", "seed", "contacts", "rate/hr", "lost");
  for (int callers : {1, 2, 4}) {
    double rates = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
      MeasuringScreen screen;
      const RunFigures f = PerfectRun(callers, seed, screen);
      rates += f.rate;
      std::printf("%-8d %-6llu %9d %9d %7d\n", callers, static_cast<unsigned long long>(seed),
                  f.contacts, f.rate, f.lost);
    }
    std::printf("%-8d %-6s %9s %9.0f\n", callers, "mean", "", rates / kSeeds);
  }
  // The same at the Expert level's speech rate, 120%.
  double fast = 0;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    MeasuringScreen screen;
    fast += PerfectRun(1, seed, screen, 120).rate;
  }
  std::printf("1 caller, speech at 120%%: mean rate %.0f/hr\n", fast / kSeeds);
  std::printf("(goal at 1 caller: 100..250 an hour)\n\n");

  // Airtime against the sound over one whole run's lines.
  tovk::audio::EspeakEngine engine;
  MeasuringScreen screen;
  const tovk::audio::BandSettings settings = tovk::audio::BandSettingsOf(tovk::SoundOptions{});
  screen.renderer = std::make_unique<tovk::audio::LineRenderer>(engine, settings);
  screen.measure = true;
  PerfectRun(1, 1, screen);
  std::vector<double>& ratios = screen.ratios;
  const auto within = std::count_if(ratios.begin(), ratios.end(),
                                    [](double r) { return std::abs(r - 1.0) <= 0.15; });
  std::sort(ratios.begin(), ratios.end());
  if (ratios.empty()) return 1;
  std::printf("Sound against airtime, one run (callers 1, seed 1): %zu lines\n", ratios.size());
  std::printf("within 15%%: %.1f%%  (goal: 90%%)\n", 100.0 * within / ratios.size());
  std::printf("speech/airtime: p5 %.2f  median %.2f  p95 %.2f\n", ratios[ratios.size() / 20],
              ratios[ratios.size() / 2], ratios[ratios.size() * 19 / 20]);
  return 0;
}
