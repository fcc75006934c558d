// Saving and restoring a big game (100,000 window lines, a full pool of 3200
// stations), each against writing and reading the same bytes with a plain
// file stream in the same run. Prints the two ratios at the end.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "persist/saved_game.h"
#include "world/game.h"
#include "world/null_screen.h"

namespace {

using namespace tovk;

// Shows nothing but a failed save's message, so the figures are the file work
// alone and a broken run does not go unnoticed.
class MessageScreen : public tovk::NullScreen {
 public:
  // Printing to stderr keeps the message apart from the benchmark table on stdout.
  void ShowMessage(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
};

// Split evenly by i % 3 in FillGame, this gives 33,334 incoming lines, 33,333 logbook entries and
// 33,333 outgoing lines.
constexpr int kWindowLines = 100000;

std::filesystem::path Folder() {
  // Made once, on the first call, and named by the process id so two runs at once do not share
  // files; main removes it at the end.
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() /
                ("tovk-persist-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

// A game played long: the three windows full, every station in the pool,
// a third of them worked.
void FillGame(Game& g) {
  g.folder = Folder();
  g.options.SavedGameFile = "big.sav";
  for (int i = 0; i < kWindowLines; ++i) {
    const std::string n = std::to_string(i);
    switch (i % 3) {
      case 0:
        g.Lines(TextWindow::Incoming).push_back("Q1AAA UR " + n + " B K9XYZ CK 59 IL");
        break;
      case 1:
        // The serial is i / 3 + 1, so the logbook entries from i = 1, 4, 7 get serials 1, 2, 3 in
        // order.
        g.AddToLogbook(LogbookEntry::Of(LoggedContact{.day = 18,
                                                      .hour = 21,
                                                      .minute = 5,
                                                      .call = "K9XYZ",
                                                      .band = "40",
                                                      .number = n,
                                                      .prec = "B",
                                                      .check = "59",
                                                      .section = "IL",
                                                      .serial = i / 3 + 1,
                                                      .sent = std::nullopt}));
        break;
      default:
        g.Lines(TextWindow::Outgoing).push_back("K9XYZ " + n + " A Q1AAA 68 MDC");
        break;
    }
  }
  // StationMax is the highest index in use, so all kPoolCapacity stations from 0 up count as in
  // the pool.
  g.pool.StationMax = kPoolCapacity - 1;
  for (int i = 0; i < kPoolCapacity; ++i) {
    g.pool.stations[i].call = std::string("W").append(std::to_string(i)).append("XYZ");
    // One station in three, those with i % 3 == 0, is on "40" and marked worked, as the comment
    // above says.
    g.pool.stations[i].band = i % 3 == 0 ? "40" : "99";
    g.pool.stations[i].worked = i % 3 == 0 ? StationLogState::Worked : StationLogState::NotWorked;
  }
}

// Built once through Shared. The text in memory feeds the plain baselines, and the file it writes,
// big.sav, is what BM_RestoreGame and BM_PlainRead read.
struct Fixture {
  MessageScreen screen;
  FirstDraw random;
  Game game{screen, random};
  std::string bytes;  // the saved game's text
  Fixture() {
    FillGame(game);
    std::ostringstream out;
    WriteSavedGameTo(game, out);
    bytes = out.str();
    WriteSavedGameFile(game);
  }
};

// The static local fills the game on the first call, which each benchmark makes before its timed
// loop, so the fill is never timed.
Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_SaveGame(benchmark::State& state) {
  Game& g = Shared().game;
  // Each iteration writes big.sav again from the same game.
  for (auto _ : state) benchmark::DoNotOptimize(WriteSavedGameFile(g));
}

void BM_PlainWrite(benchmark::State& state) {
  const std::string& bytes = Shared().bytes;
  const auto path = Folder() / "plain.sav";
  for (auto _ : state) {
    // Truncating makes each iteration write the whole text into an empty file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    benchmark::DoNotOptimize(out.good());
  }
}

// The same bytes made durable as the save makes them (the save syncs its
// file to disk before it replaces the old one): a second baseline.
void BM_PlainWriteSynced(benchmark::State& state) {
  const std::string& bytes = Shared().bytes;
  const std::string path = (Folder() / "synced.sav").string();
  for (auto _ : state) {
    // Each iteration opens, writes and fsyncs before closing, so the bytes are on disk as the save
    // leaves them.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
  }
}

// Same folder, file name and StationMax as the fixture's game, so the read finds big.sav and the
// same pool bound.
void BM_RestoreGame(benchmark::State& state) {
  Fixture& shared = Shared();
  Game g{shared.screen, shared.random};
  g.folder = Folder();
  g.options.SavedGameFile = "big.sav";
  g.pool.StationMax = kPoolCapacity - 1;
  for (auto _ : state) {
    // Emptying the windows and logbook is untimed, so each read starts from the same empty game.
    state.PauseTiming();
    for (auto& lines : g.windowLines) lines.clear();
    g.log.book.clear();
    state.ResumeTiming();
    benchmark::DoNotOptimize(ReadSavedGameFile(g, g.InFolder(g.options.SavedGameFile)).ok);
  }
}

void BM_PlainRead(benchmark::State& state) {
  // Called only so the fixture has written big.sav before it is read.
  Shared();
  const auto path = Folder() / "big.sav";
  std::vector<std::string> lines;
  for (auto _ : state) {
    state.PauseTiming();
    lines.clear();
    state.ResumeTiming();
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    benchmark::DoNotOptimize(lines.data());
  }
}

BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWriteSynced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestoreGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration, for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Stores each run's time per iteration by name before printing; for example 50 iterations with
  // 1.0 s accumulated CPU give 0.02 s.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // A run with no iterations is skipped, which keeps the division away from zero.
      if (run.iterations > 0) {
        const auto n = static_cast<double>(run.iterations);
        seconds[run.benchmark_name()] = {run.real_accumulated_time / n,
                                         run.cpu_accumulated_time / n};
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  struct Times {
    double real;
    double cpu;
  };
  std::map<std::string, Times> seconds;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Prints nothing if either name is missing, as when a filter leaves a benchmark out, or if the
  // baseline time is zero; a 6 ms save against a 3 ms plain write prints 2.00.
  auto ratio = [&](const char* game, const char* plain) {
    const auto a = reporter.seconds.find(game);
    const auto b = reporter.seconds.find(plain);
    if (a == reporter.seconds.end() || b == reporter.seconds.end()) return;
    if (b->second.real <= 0 || b->second.cpu <= 0) return;
    std::printf("%s / %s = %.2f elapsed, %.2f processor time (goal: at most 2)\n", game, plain,
                a->second.real / b->second.real, a->second.cpu / b->second.cpu);
  };
  ratio("BM_SaveGame", "BM_PlainWrite");
  ratio("BM_SaveGame", "BM_PlainWriteSynced");
  ratio("BM_RestoreGame", "BM_PlainRead");
  std::error_code error;
  // The error_code overload keeps a failed removal from throwing at exit.
  std::filesystem::remove_all(Folder(), error);
  return 0;
}
