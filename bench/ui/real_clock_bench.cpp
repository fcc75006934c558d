// A timed run in the real window on the real clock (run by hand): a robot
// operator plays the whole run from a timer in the window's own event loop,
// as a player's clicks come, calling CQ when the band is free, typing what
// each station really sent and sending, with the band heard on a PulseAudio
// server of the bench's own (or silent). Figures: the contest clock against
// the real time since the run started, at the end (goal: under a second);
// how late each station's line is passed on to the window after its planned
// start, and how late the first sample of each answer after the player's
// transmission is handed to the sound sink (goal: within 50 ms); how far the
// player's lines are stamped behind the moment they are sent; and the
// longest stall of the event loop.
// Usage: real_clock_bench [MINUTES] [SEED] [silent]   (default 10 minutes, seed 1)
// Runs shorter than the shortest timed run are that run stopped early.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/timed_run.h"
#include "bench_window_setup.h"
#include "engine/actions.h"
#include "pulse_server.h"
#include "support/perfect_ear.h"
#include "ui/main_window.h"
#include "ui/sound_output.h"
#include "world/random.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

double Millis(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The contest clock in seconds from day 18, 00:00.
long ContestSeconds(const tovk::ContestClock& c) {
  return ((c.Day * 24L + c.Hour) * 60 + c.Minute) * 60 + c.Second;
}

// The value `share` of the way up the sorted values (0.5: the median).
double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  if (values.empty()) return 0;
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void PrintLateness(const char* what, const std::vector<double>& ms) {
  const double worst = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
  const auto over = std::count_if(ms.begin(), ms.end(), [](double m) { return m > 50; });
  std::printf("%s: median %.1f ms, p95 %.1f ms, max %.1f ms, over 50 ms %ld, count %zu\n", what,
              Percentile(ms, 0.5), Percentile(ms, 0.95), worst, static_cast<long>(over), ms.size());
}

// The window, its boxes answered at once, timing every line it is given.
class TimingWindow final : public tovk::ui::MainWindow {
 public:
  using MainWindow::MainWindow;
  void ShowMessage(const std::string&) override {}
  bool AskYesNo(const std::string&) override { return true; }
  void EndProgram() override {}

  void ShowTimedRun(bool running) override {
    MainWindow::ShowTimedRun(running);
    tovk::Session& s = session();
    if (running) {
      realStart = Clock::now() - s.RunTimeNow();
      contestStart = ContestSeconds(game().clock);
      return;
    }
    realEnd = Clock::now();
    contestEnd = ContestSeconds(game().clock);
  }
  void HearTransmission(const tovk::Transmission& said, const std::string& shown) override {
    tovk::Session& s = session();
    const milliseconds planned = s.LinePlannedStart().value_or(milliseconds(0));
    passedLate.push_back(static_cast<double>((s.RunTimeNow() - planned).count()));
    // The first line after the player's transmission: the station's answer.
    if (awaitingAnswer && !answerPlanned) answerPlanned = planned;
    MainWindow::HearTransmission(said, shown);
  }
  void Transmit(const tovk::Transmission& said, const std::string& line) override {
    tovk::Session& s = session();
    const milliseconds late = s.RunTimeNow() - s.LinePlannedStart().value_or(milliseconds(0));
    // A line queued behind the player's previous one starts later, not earlier.
    if (late.count() >= 0) playerStamped.push_back(static_cast<double>(late.count()));
    awaitingAnswer = true;
    answerPlanned.reset();
    MainWindow::Transmit(said, line);
  }
  // The first sample of the answer has reached the sink: how late, in the
  // run's time.
  void TakeAnswerSound() {
    if (!answerPlanned || Sound() == nullptr || Sound()->Player() == nullptr) return;
    const Clock::time_point handed = Sound()->Player()->FirstSpeechHanded();
    if (handed == Clock::time_point()) return;
    answerLate.push_back(Millis(handed - realStart) - static_cast<double>(answerPlanned->count()));
    awaitingAnswer = false;
    answerPlanned.reset();
  }

  Clock::time_point realStart, realEnd;
  long contestStart = 0;
  long contestEnd = -1;
  std::vector<double> passedLate;     // station lines: passed on after their planned start
  std::vector<double> answerLate;     // answers: first sample handed after the planned start
  std::vector<double> playerStamped;  // the player's lines: sent after the time they bear
  bool awaitingAnswer = false;
  std::optional<milliseconds> answerPlanned;
};

// The operator: when the band is free he types what the station in hand
// really sent and takes the next step (CQ, his exchange, QSL and log); after
// a CQ no one answers he gives the band a moment.
class Robot {
 public:
  explicit Robot(TimingWindow& window) : window_(window) {}

  void Step() {
    tovk::Session& session = window_.session();
    if (!session.InTimedRun()) return;
    const milliseconds now = session.RunTimeNow();
    const tovk::OnTheAir& band = session.Band();
    const bool free = !band.Holding() && !band.StationTalking(now) &&
                      session.PlayerAirtimeLeft() == milliseconds(0) && now >= waitUntil_;
    if (!free) return;
    tovk::Game& g = window_.game();
    tovk::testing::TypeWhatWasSent(g);
    const bool cq = g.contact.StationState == tovk::ssNone;
    window_.RunCommand(tovk::Command::NextStep);
    if (cq && !session.Band().Holding())
      waitUntil_ = session.RunTimeNow() + session.PlayerAirtimeLeft() + milliseconds(1300);
  }

 private:
  TimingWindow& window_;
  milliseconds waitUntil_{0};
};

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int minutes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  const int seed = argc > 2 ? std::max(0, std::atoi(argv[2])) : 1;
  const bool playSound = !(argc > 3 && std::strcmp(argv[3], "silent") == 0);

  tovk::testing::PulseServer server;
  if (playSound) {
    if (!tovk::testing::PulseServer::Available()) {
      std::printf("pulseaudio or parec is not installed (try: real_clock_bench %d %d silent)\n",
                  minutes, seed);
      return 1;
    }
    if (!server.Start()) {
      std::printf("No sound server: %s\n", qPrintable(server.Problem()));
      return 1;
    }
  }

  QTemporaryDir dir;
  const std::filesystem::path folder = dir.path().toStdString();
  const tovk::ui::WindowSetup setup = tovk::bench::WindowSetupIn(folder, playSound);
  tovk::SeededRandom random(1977);
  auto window = std::make_unique<TimingWindow>(setup, random);
  window->Create();
  window->show();
  if (playSound) {
    // The sink starts, the band noise runs and the speech engine is ready.
    QElapsedTimer waited;
    waited.start();
    tovk::ui::SoundOutput* sound = window->Sound();
    while ((!sound->Player() || !sound->Player()->EngineStarted() ||
            sound->Player()->SamplesHanded() < tovk::audio::kSampleRate / 2) &&
           waited.elapsed() < 10000)
      QTest::qWait(10);
    if (!window->SoundProblem().isEmpty() || !sound->Player()) {
      std::printf("No sound: %s\n", qPrintable(window->SoundProblem()));
      return 1;
    }
  }
  QTest::qWait(300);

  // The run: at least the shortest a timed run is, stopped early for less.
  tovk::CommandInput run;
  run.text =
      std::to_string(std::max(minutes, tovk::kShortestRunMinutes)) + " " + std::to_string(seed);
  window->RunCommand(tovk::Command::TimedRun, run);
  if (!window->session().InTimedRun()) {
    std::printf("The timed run did not start\n");
    return 1;
  }

  Robot robot(*window);
  QTimer robotTimer;
  robotTimer.setInterval(20);
  Clock::time_point lastStep = Clock::now();
  double longestStall = 0;
  double clockBehind = 0;  // the most the contest clock was behind real time
  double clockAhead = 0;   // and ahead of it
  double worstRunTimeGap = 0;
  QObject::connect(&robotTimer, &QTimer::timeout, [&] {
    const Clock::time_point now = Clock::now();
    const double sinceLast = Millis(now - std::exchange(lastStep, now));
    window->TakeAnswerSound();
    tovk::Session& session = window->session();
    // The results that open at the run's end are no stall of the run.
    if (!session.InTimedRun()) return;
    longestStall = std::max(longestStall, sinceLast);
    // The contest clock counts whole seconds: up to a second behind is its own.
    const double real = Millis(now - window->realStart) / 1000.0;
    const double contest =
        static_cast<double>(ContestSeconds(window->game().clock) - window->contestStart);
    clockBehind = std::max(clockBehind, real - contest);
    clockAhead = std::max(clockAhead, contest - real);
    worstRunTimeGap = std::max(
        worstRunTimeGap, std::abs(real - static_cast<double>(session.RunTimeNow().count()) / 1000));
    robot.Step();
  });
  robotTimer.start();
  // The window's own event loop, as a player's program runs it (a test's
  // wait would sleep between its rounds and hold every timer back).
  QElapsedTimer running;
  running.start();
  const qint64 stopAfter = static_cast<qint64>(minutes) * 60'000;
  QEventLoop loop;
  QTimer watch;
  watch.setInterval(100);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (minutes < tovk::kShortestRunMinutes && running.elapsed() >= stopAfter &&
        window->session().InTimedRun()) {
      tovk::CommandInput stop;
      stop.text = "stop";
      window->RunCommand(tovk::Command::TimedRun, stop);
    }
    if (!window->session().InTimedRun() || running.elapsed() > stopAfter + 60'000) loop.quit();
  });
  watch.start();
  loop.exec();
  robotTimer.stop();

  const tovk::Game& g = window->game();
  const double realSeconds = Millis(window->realEnd - window->realStart) / 1000.0;
  const long contestSeconds = window->contestEnd - window->contestStart;
  std::printf("Timed run of %d min (seed %d) in the window on the real clock, sound %s\n", minutes,
              seed, playSound ? "on (a PulseAudio null sink)" : "off");
  std::printf("contacts %d, stations gone %d, lines lost to the player %d\n", g.log.Mynumber - 1,
              g.pile.gaveUp, window->session().Band().LostToPlayer());
  std::printf(
      "at the end: contest clock %ld s, real time %.3f s since the run started: %.3f s apart "
      "(goal: under 1 s)\n",
      contestSeconds, realSeconds, realSeconds - static_cast<double>(contestSeconds));
  std::printf(
      "during the run: the contest clock at most %.3f s behind real time and %.3f s ahead of it; "
      "the run's time and real time at most %.3f s apart\n",
      clockBehind, clockAhead, worstRunTimeGap);
  PrintLateness("station lines passed on after their planned start", window->passedLate);
  if (playSound)
    PrintLateness("answers' first sample handed to the sink after the planned start",
                  window->answerLate);
  PrintLateness("the player's lines sent after the time they bear", window->playerStamped);
  std::printf("longest stall of the event loop (a 20 ms timer): %.1f ms\n", longestStall);
  window.reset();
  if (playSound) server.Stop();
  return 0;
}
