// The desktop's side of the page's sound benchmark (web/bench/page_sound_bench.mjs):
// a set of exchange lines from stations of every voice, planned as the page
// plans them, and how fast the desktop's sound library makes them into
// sound with espeak-ng: seconds of sound per second of processor time.
// Prints one JSON object: {"lines": [planned line texts], "desktopSpeed": N}.
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "audio/band_sound.h"
#include "audio/espeak_engine.h"
#include "audio/line_renderer.h"
#include "audio/planned_line_text.h"

namespace {

using namespace tovk::audio;

constexpr int kRounds = 5;
const char* const kCalls[] = {"W1AW", "K6XX", "N5DX",  "AK3VLB", "VE3EJ", "W9RE",
                              "K0RF", "N2IC", "KH6ND", "W7RN",   "AA4V"};

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

// "K1XYZ UR 123 A <call> Check 68 CT" from the station in hand, `call`.
tovk::Transmission ExchangeFrom(const std::string& call) {
  tovk::Transmission said;
  said.sender = {tovk::SenderKind::Station, 1, call, {}};
  said.Call("K1XYZ")
      .Word("UR")
      .Add(tovk::SaidKind::Number, "123")
      .Add(tovk::SaidKind::Precedence, "A")
      .Call(call)
      .Word("Check")
      .Add(tovk::SaidKind::Check, "68")
      .Add(tovk::SaidKind::Section, "CT");
  return said;
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      out += c;
    }
  }
  return out + '"';
}

}  // namespace

int main() {
  std::vector<PlannedLine> lines;
  std::uint64_t seed = 1;
  for (const char* call : kCalls) {
    tovk::GameState g;
    g.own.Mycall = "K1XYZ";
    g.contact.Hiscall = call;
    g.contact.StationIndex = 1;
    g.pool.stations[1].section = 0;
    g.radio.Band = "20";
    g.clock.Hour = 18;
    if (auto planned = PlanLine(ExchangeFrom(call), g, seed++)) lines.push_back(*planned);
  }

  EspeakEngine espeak;
  double speed = 0;
  if (espeak.Ready()) {
    BandSettings settings;
    LineRenderer renderer(espeak, settings);
    RenderLine(renderer, lines.front());  // the engine's slow first words
    double sound = 0;
    const double start = CpuSeconds();
    for (int round = 0; round < kRounds; ++round) {
      for (const PlannedLine& line : lines)
        sound += static_cast<double>(RenderLine(renderer, line).signal.size()) / kSampleRate;
    }
    speed = sound / (CpuSeconds() - start);
  }

  std::printf("{\"lines\": [");
  for (std::size_t i = 0; i < lines.size(); ++i)
    std::printf("%s%s", i ? ", " : "", JsonString(PlannedLineText(lines[i])).c_str());
  std::printf("], \"desktopSpeed\": %.1f}\n", speed);
  return 0;
}
