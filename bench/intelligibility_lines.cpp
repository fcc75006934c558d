// Lines of the game for the intelligibility check: a contest of CQs on every
// band and hour; each exchange a station sends becomes a WAV and a WebVTT
// file with the filter off at the default noise, and one line of
// lines.tsv: file, callsign, whether the callsign is lost, the operator's
// accent, the start and end of the callsign's cue, the station's strength
// in dB, the operator's speech rate, its alphabet (the 26 letters' words,
// comma-separated) and its habits (comma-separated).
//   intelligibility_lines DIR [CLEAR [LOST [NOISE]]]
// stops once every accent has CLEAR lines with the callsign in clear and
// LOST lines have it lost (12 and 40 without them); NOISE other than the
// default for tuning.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "audio/band_sound.h"
#include "audio/espeak_engine.h"
#include "audio/line_files.h"
#include "audio/operators.h"
#include "engine/actions.h"
#include "support/robot.h"
#include "world/clock.h"

namespace {

using namespace tovk::audio;

// The exchange's callsign is the fifth part said: own call, UR, number, precedence.
constexpr std::size_t kCallsignCue = 4;

// The words an operator spells the 26 letters with.
std::string Alphabet(const SpeakingHabits& habits) {
  std::string words;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (letter != 'A') words += ',';
    words += PhoneticWord(letter, habits);
  }
  return words;
}

// An operator's habits as short names: "contest,grouped,check-number,letters,thanks,good-luck".
std::string HabitNames(const SpeakingHabits& habits) {
  const char* thanks[] = {"thank-you", "thanks", "qsl"};
  const char* farewell[] = {"seventy-three", "good-luck", "see-you"};
  std::string names = habits.phonetics == Phonetics::Contest ? "contest" : "itu";
  names += habits.groupedNumbers ? ",grouped" : ",digits";
  names += habits.checkAsNumber ? ",check-number" : ",check-digits";
  names += habits.sectionLetters ? ",letters" : ",name";
  names += std::string(",") + thanks[static_cast<int>(habits.thanks)];
  names += std::string(",") + farewell[static_cast<int>(habits.farewell)];
  return names;
}

class ListeningScreen final : public tovk::NullScreen {
 public:
  ListeningScreen(BandSound& sound, std::filesystem::path folder)
      : sound_(sound), folder_(std::move(folder)), manifest_(folder_ / "lines.tsv") {}

  tovk::Game* game = nullptr;
  int clearWanted = 12;  // for each accent
  int lostWanted = 40;

  bool AskYesNo(const std::string&) override { return true; }

  bool Done() const {
    if (lost_ < lostWanted) return false;
    return std::all_of(kAccents.begin(), kAccents.end(), [&](const char* accent) {
      const auto found = clear_.find(accent);
      return found != clear_.end() && found->second >= clearWanted;
    });
  }

  void Say(tovk::TextWindow textWindow, const tovk::Transmission& said,
           const std::string& text) override {
    if (textWindow != tovk::TextWindow::Incoming || game == nullptr) return;
    if (!text.starts_with(game->own.Mycall.str() + " UR")) return;
    const auto line = sound_.Hear(said, *game);
    if (!line || line->cues.size() <= kCallsignCue) return;
    const Cue& cue = line->cues[kCallsignCue];
    const bool lost = cue.text != game->contact.Hiscall.str();
    const Operator op = OperatorOf(game->contact.Hiscall.str());
    int& count = lost ? lost_ : clear_[op.accent];
    if (count >= (lost ? lostWanted : clearWanted)) return;
    // Each operator once, so the figures are over as many operators as lines.
    if (!writtenCalls_.insert(game->contact.Hiscall.str()).second) return;
    ++count;
    char name[32];
    std::snprintf(name, sizeof name, "%06d.wav", ++written_);
    if (const auto error = WriteLineFiles(folder_ / name, sound_.MixLastLine(*line), line->cues)) {
      std::fprintf(stderr, "%s\n", error->c_str());
      return;
    }
    manifest_ << name << '\t' << game->contact.Hiscall.str() << '\t' << (lost ? 1 : 0) << '\t'
              << op.accent << '\t' << cue.start << '\t' << cue.end << '\t'
              << SpeakersOf(said.sender, *game).first.levelDb << '\t' << op.voice.rate << '\t'
              << Alphabet(op.habits) << '\t' << HabitNames(op.habits) << '\n';
  }

 private:
  BandSound& sound_;
  std::filesystem::path folder_;
  std::ofstream manifest_;
  std::map<std::string, int> clear_;  // by accent
  int lost_ = 0;
  int written_ = 0;
  std::set<std::string> writtenCalls_;  // each operator's line once
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: intelligibility_lines DIR [CLEAR [LOST [NOISE]]]\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  EspeakEngine espeak;
  if (!espeak.Ready()) {
    std::fprintf(stderr, "No speech engine: %s\n", espeak.Problem().c_str());
    return 1;
  }
  BandSound sound(espeak, 15);
  sound.settings.filter = FilterWidth::Off;
  ListeningScreen screen(sound, folder);
  if (argc > 2) screen.clearWanted = std::stoi(argv[2]);
  if (argc > 3) screen.lostWanted = std::stoi(argv[3]);
  if (argc > 4) sound.settings.noise = std::stoi(argv[4]);

  tovk::SeededRandom random(15);
  tovk::Game g(screen, random);
  const std::filesystem::path stations = TOVK_STATION_LIST;
  tovk::testing::StartRobotContest(g, stations.parent_path(), {});
  screen.game = &g;
  const char* bands[] = {"80", "40", "20", "15", "10"};
  for (int cq = 0; !screen.Done() && cq < 200000; ++cq) {
    if (tovk::ContestIsOver(g)) tovk::testing::StartRobotContest(g, stations.parent_path(), {});
    if (cq % 10 == 0) {
      tovk::SelectBand(g, bands[random.Draw(5)]);
      g.clock.Hour = random.Draw(24);
    }
    tovk::CallCq(g);
  }
  return screen.Done() ? 0 : 1;
}
