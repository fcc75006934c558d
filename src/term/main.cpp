// tovk-term: the game in a terminal, one command a line on standard input,
// one tagged line per event on standard output.
//   tovk-term [--dir DIR] [--seed N] [--wav DIR] [--clock real|virtual]
// DIR (the executable's folder without --dir) is the program's folder: the
// files are kept there when it is writable, in the per-user folders when not.
// With --wav, each line another station says is also written as a sound file
// in that folder, its name printed after the line. With --clock virtual a
// timed run's time passes only when `wait` lets it.
#include <poll.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/file_places.h"
#include "app/session.h"
#include "audio/airtime.h"
#include "audio/band_settings.h"
#include "term/command.h"
#include "term/command_runner.h"
#include "term/help_text.h"
#include "term/line_input.h"
#include "term/sound_output.h"
#include "term/term_clock.h"
#include "term/term_screen.h"
#include "world/random.h"

namespace {

constexpr std::string_view kUsage =
    "usage: tovk-term [--dir DIR] [--seed N] [--wav DIR] [--clock real|virtual]\n";

struct Options {
  std::filesystem::path folder;
  std::optional<std::uint64_t> seed;
  std::filesystem::path wavFolder;  // empty: no sound files
  bool virtualClock = false;
};

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
  std::uint64_t seed = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (error != std::errc() || stop != text.data() + text.size() || text.empty())
    return std::nullopt;
  return seed;
}

// The folder of the running executable; the current folder when it cannot be found.
std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path();
  return exe.parent_path();
}

// The options, or nullopt after telling what is wrong on standard error.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const bool hasValue = i + 1 < argc;
    if (argument == "--dir" && hasValue) {
      options.folder = argv[++i];
      continue;
    }
    if (argument == "--wav" && hasValue) {
      options.wavFolder = argv[++i];
      continue;
    }
    if (argument == "--clock" && hasValue) {
      const std::string_view clock = argv[++i];
      if (clock == "real" || clock == "virtual") {
        options.virtualClock = clock == "virtual";
        continue;
      }
      std::cerr << "tovk-term: --clock takes real or virtual: " << clock << '\n';
      return std::nullopt;
    }
    if (argument == "--seed" && hasValue) {
      options.seed = ParseSeed(argv[++i]);
      if (options.seed) continue;
      std::cerr << "tovk-term: --seed needs a whole number 0.." << UINT64_MAX << ": " << argv[i]
                << '\n';
      return std::nullopt;
    }
    std::cerr << "tovk-term: unknown or incomplete option: " << argument << '\n' << kUsage;
    return std::nullopt;
  }
  if (options.folder.empty()) options.folder = ExecutableFolder();
  std::error_code error;
  if (!std::filesystem::is_directory(options.folder, error)) {
    std::cerr << "tovk-term: no such folder: " << options.folder.string() << '\n';
    return std::nullopt;
  }
  options.folder = std::filesystem::absolute(options.folder, error);
  return options;
}

// Whether input already read ahead (several lines pasted, or come down a
// pipe at once) waits in the standard input's buffer, where polling the
// input cannot see it.
bool InputReadAhead() {
#ifdef __GLIBC__
  return stdin->_IO_read_ptr < stdin->_IO_read_end;
#else
  return false;
#endif
}

// While a timed run is on, the input is waited for a fraction of a second
// at a time, the run's time following meanwhile: a player at a terminal, or
// a program feeding a pipe, takes time as a player does (a long wait without
// these readings would look like the machine asleep and pause the run). A
// file is always ready. Where the read-ahead cannot be seen, only a terminal
// is waited for so.
void WaitForInput(tovk::Session& session) {
#ifndef __GLIBC__
  if (!isatty(STDIN_FILENO)) return;
#endif
  while (session.InTimedRun() && !session.Ended()) {
    if (InputReadAhead()) return;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 200) != 0) return;
    session.AdvanceTime();
  }
}

int Play(const Options& options) {
  tovk::term::LineInput input(std::cin);
  tovk::term::TermScreen screen(std::cout, input);
  tovk::SeededRandom random;

  const tovk::FilePlaces places = tovk::FindFilePlaces(
      options.folder, tovk::ProcessEnvironment, tovk::FolderIsWritable, tovk::kSettingsFileName);
  // A folder that cannot be made shows up as the first file that cannot be written.
  tovk::MakeFilePlaces(places);
  tovk::term::TermClock clock(options.virtualClock);
  tovk::SessionSetup setup = tovk::SetupFor(places);
  setup.timeSource = &clock.Source();
  // A timed run's lines last as long as the sound would say them, heard or not.
  const tovk::audio::SpokenAirtime airtime;
  setup.airtime = &airtime;
  tovk::Session session(screen, random, setup);
  screen.Attach(session);
  tovk::term::LayOutStatusBar(session.game());

  // The start-up of the window, without the window; a game restored at
  // start is shown, not heard.
  session.Start();
  const std::uint64_t seed = options.seed.value_or(tovk::ClockSeed());
  random.Seed(seed);
  session.Shown();
  session.OfferRecovery();

  std::unique_ptr<tovk::term::SoundOutput> soundFiles;
  if (!options.wavFolder.empty())
    soundFiles = tovk::term::StartSoundFiles(screen, session, options.wavFolder, seed);

  while (!session.Ended()) {
    // The end of the input leaves the recovery copy, as a killed program would.
    // On the real clock a run goes on while the player thinks.
    if (!clock.IsVirtual()) WaitForInput(session);
    const auto line = input.Next();
    if (!line) return 0;
    tovk::term::RunCommand(session, screen, tovk::term::ParseCommand(*line), clock);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << tovk::term::HelpText();
    return 0;
  }
  const auto options = ParseOptions(argc, argv);
  if (!options) return 2;
  try {
    return Play(*options);
  } catch (const tovk::term::InputEnded&) {
    // The input ended while the game waited for an answer: stop at once,
    // writing nothing, as a killed program would.
    return 0;
  }
}
