// Running the terminal front-end's commands.
#include "term/command_runner.h"

#include <array>
#include <chrono>
#include <string>
#include <utility>

#include "app/difficulty.h"
#include "app/status_panels.h"
#include "app/timed_run.h"
#include "term/variables.h"
#include "world/text.h"

namespace tovk::term {
namespace {

// `set`, as the settings dialog applies it. The callsign and check go
// together, as the dialog's OK gives both: the one not named stays as it is.
SettingsChange ChangeOf(const GameState& s, const TermCommand& command) {
  // Each case fills only the field of its own setting, so the change carries that one setting; the
  // callsign and check are the exception, filled as a pair.
  SettingsChange change;
  // The band's settings as they stand, for the one setting the command changes.
  const auto sound = [&]() -> SoundOptions& {
    change.sound = s.options.Sound;
    return *change.sound;
  };
  switch (command.setting) {
    case Setting::Mycall:
      change.ownStation = OwnStationChange{command.value, s.own.Mycheck};
      break;
    case Setting::Mycheck:
      change.ownStation = OwnStationChange{s.own.Mycall, command.value};
      break;
    case Setting::Power:
      change.power = command.power;
      break;
    case Setting::SectionPosition:
      change.sectionMapRight = command.on;
      break;
    case Setting::AutoDetect:
      change.autoDetect = command.on;
      break;
    case Setting::AutoClear:
      change.autoClear = command.on;
      break;
    case Setting::Assist:
      change.assist = command.on;
      break;
    case Setting::SilentMode:
      change.silentMode = command.on;
      break;
    case Setting::AutoSave:
      change.autoSave = command.on;
      break;
    case Setting::Debug:
      change.debug = command.on;
      break;
    case Setting::Filter:
      sound().filter = command.value;
      break;
    case Setting::Noise:
      sound().noise = command.number;
      break;
    case Setting::Sound:
      sound().on = command.on;
      break;
    case Setting::CopyByEar:
      sound().copyByEar = command.on;
      break;
    case Setting::Monitor:
      sound().monitor = command.on;
      break;
    case Setting::Difficulty:
      // The word was checked when the line was read, so it is one DifficultyOfWord knows.
      change.difficulty = DifficultyOfWord(command.value);
      break;
    case Setting::Callers:
      change.callers = command.number;
      break;
    case Setting::AskOnePart:
      change.askOnePart = command.on;
      break;
    case Setting::TimeoutHours:  // the settings `set` has no word for
    case Setting::TimeoutMinutes:
    case Setting::Colour:
    case Setting::SavedGameFile:
    case Setting::Volume:
    case Setting::SpeechRate:
      break;
  }
  // For the rows with no word the change goes back exactly as it was constructed.
  return change;
}

template <std::size_t N>
std::string Joined(const std::array<std::string, N>& texts, const std::string& separator) {
  std::string result;
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) result += separator;
    result += texts[i];
  }
  return result;
}

}  // namespace

void RunCommand(Session& session, TermScreen& screen, const TermCommand& command) {
  // A real clock made for this one call, so `wait` here sleeps in real time.
  TermClock realClock(false);
  RunCommand(session, screen, command, realClock);
}

void RunCommand(Session& session, TermScreen& screen, const TermCommand& command,
                TermClock& clock) {
  Game& g = session.game();
  // The run's time catches up before the player's command.
  session.AdvanceTime();
  switch (command.kind) {
    case CommandKind::Empty:
      return;
    case CommandKind::Tick:
      return session.Tick();
    case CommandKind::Unknown:
      return screen.Print(tag::kError, "unknown command: " + command.text);
    case CommandKind::Invalid:
      return screen.Print(tag::kError, command.error);
    case CommandKind::Run:
      // A refused command echoes the typed line under the `off` tag, as a disabled button would do
      // nothing.
      if (!session.Run(command.command, command.input)) screen.Print(tag::kOff, command.text);
      // On the virtual clock the player's transmission takes its own airtime.
      if (clock.IsVirtual() && session.InTimedRun())
        clock.Pass(session.PlayerAirtimeLeft(), session);
      return;
    case CommandKind::Status:
      return screen.Print(tag::kStatus, Joined(g.statusPanel, " "));
    case CommandKind::Fields:
      return screen.Print(tag::kFields, Joined(g.fieldText, "|"));
    case CommandKind::Wait:
      // `number` is already in milliseconds; on the real clock this blocks until they have passed.
      return clock.Pass(std::chrono::milliseconds(command.number), session);
    case CommandKind::History:
      for (const PracticeRun& run : session.TimedRunHistory())
        screen.Print(tag::kResults, TimedRunHistoryLine(run));
      return;
    case CommandKind::Show: {
      // RunLeft is the session's own figure, not a game variable, so it is matched first, trimmed
      // and in any case: " RunLeft " and "runleft" both match.
      if (ToLower(Trim(command.value)) == "runleft")
        return screen.Print(tag::kShow, "RunLeft=" + std::to_string(session.RunSecondsLeft()));
      const ShowResult result = ShowVariable(g, command.value);
      return screen.Print(result.ok ? tag::kShow : tag::kError, result.text);
    }
    case CommandKind::Set:
      return session.ApplySettings(ChangeOf(g, command));
  }
}

void LayOutStatusBar(Game& g) {
  // The texts the window's panels start with: the captions and the station
  // state's "States".
  for (const StatusPanelRow& row : StatusPanelRows()) {
    // Only rows with a caption are used, and only on a panel that is still empty, so a second call
    // overwrites no text already shown.
    if (*row.text != '\0' && g.StatusText(row.panel).empty()) g.SetStatusPanel(row.panel, row.text);
  }
}

}  // namespace tovk::term
