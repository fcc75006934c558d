// Each screen call handed to the page's script. Texts cross as UTF-8; the
// script's answers to the boxes come back as numbers or as texts the script
// allocated in the module's memory, freed here.
#include "page_front_end.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

#include "page_text.h"
#include "settings_answer.h"

namespace {

// clang-format off
EM_JS(void, tovk_page_append_line, (int textWindow, const char* line), {
  Module.page.appendLine(textWindow, UTF8ToString(line));
});
// Each wrapper below passes enums as plain ints and booleans as 0 or 1, which the script turns
// back into booleans with `!== 0`. UTF8ToString copies a text into a script string during the
// call, so a `c_str()` pointer only has to live as long as the call.
EM_JS(void, tovk_page_clear_lines, (int textWindow), { Module.page.clearLines(textWindow); });
EM_JS(void, tovk_page_set_field, (int field, const char* text), {
  Module.page.setFieldText(field, UTF8ToString(text));
});
EM_JS(void, tovk_page_set_band, (const char* band), { Module.page.setBandBox(UTF8ToString(band)); });
EM_JS(void, tovk_page_set_qso_number, (const char* text), {
  Module.page.setQsoNumber(UTF8ToString(text));
});
EM_JS(void, tovk_page_set_button, (int button, int enabled), {
  Module.page.setButtonEnabled(button, enabled !== 0);
});
EM_JS(void, tovk_page_set_call_caption, (const char* caption), {
  Module.page.setCallButtonCaption(UTF8ToString(caption));
});
EM_JS(void, tovk_page_set_status, (int panel, const char* text), {
  Module.page.setStatusPanel(panel, UTF8ToString(text));
});
EM_JS(void, tovk_page_set_timer, (int enabled), { Module.page.setTimerEnabled(enabled !== 0); });
EM_JS(void, tovk_page_show_notebook, (int page), { Module.page.showNotebookPage(page); });
EM_JS(void, tovk_page_paint_cell, (int section, int colour), {
  Module.page.paintSectionCell(section, colour);
});
EM_JS(void, tovk_page_paint_area, (int area, int colour), { Module.page.paintAreaBox(area, colour); });
EM_JS(void, tovk_page_dock_sections, (int right), { Module.page.dockSectionPanel(right !== 0); });
EM_JS(void, tovk_page_end, (), { Module.page.endProgram(); });
EM_JS(void, tovk_page_show_results, (const char* json), {
  Module.page.showResults(JSON.parse(UTF8ToString(json)));
});
EM_JS(void, tovk_page_show_help, (int topic), { Module.page.showHelp(topic); });
EM_JS(void, tovk_page_show_keys, (), { Module.page.showKeyList(); });
EM_JS(void, tovk_page_show_about, (), { Module.page.showAbout(); });
EM_JS(void, tovk_page_show_look, (const char* json), {
  Module.page.showLook(JSON.parse(UTF8ToString(json)));
});
EM_JS(void, tovk_page_replace_line, (int place, const char* line), {
  Module.page.replaceIncomingLine(place, UTF8ToString(line));
});
EM_JS(void, tovk_page_move_focus, (int forward), { Module.page.moveFocus(forward !== 0); });

// The boxes: the call waits for the player's answer.
EM_ASYNC_JS(void, tovk_page_show_message, (const char* text), {
  await Module.page.showMessage(UTF8ToString(text));
});
// The async call can only return a number, so any truthy answer from the script becomes 1 and
// anything else becomes 0.
EM_ASYNC_JS(int, tovk_page_ask_yes_no, (const char* question), {
  return (await Module.page.askYesNo(UTF8ToString(question))) ? 1 : 0;
});
// A text answer, or 0 for none; the caller frees it.
EM_ASYNC_JS(char*, tovk_page_choose_file, (const char* request), {
  const name = await Module.page.chooseFile(JSON.parse(UTF8ToString(request)));
  if (name === null || name === undefined) return 0;
  const size = lengthBytesUTF8(name) + 1;
  const text = _malloc(size);
  stringToUTF8(name, text, size);
  return text;
});
// The script's answer is copied into a buffer that the module's `_malloc` allocates. The buffer is
// sized by lengthBytesUTF8 plus one byte for the terminator, and the C++ caller releases it with
// std::free through OwnedText.
EM_ASYNC_JS(char*, tovk_page_run_settings, (int page, const char* settings), {
  const answer = await Module.page.runSettingsDialog(page, JSON.parse(UTF8ToString(settings)));
  const size = lengthBytesUTF8(answer) + 1;
  const text = _malloc(size);
  stringToUTF8(answer, text, size);
  return text;
});
// This works the same way as the settings box: a malloc'd UTF-8 copy of the script's answer, which
// the caller frees.
EM_ASYNC_JS(char*, tovk_page_ask_timed_run, (const char* offer), {
  const answer = await Module.page.askTimedRun(JSON.parse(UTF8ToString(offer)));
  const size = lengthBytesUTF8(answer) + 1;
  const text = _malloc(size);
  stringToUTF8(answer, text, size);
  return text;
});
EM_JS(void, tovk_page_show_timed_run, (int running), { Module.page.showTimedRun(running !== 0); });
// clang-format on

struct FreeText {
  // This matches the `_malloc` used on the script side, so the texts the boxes return go back to
  // the same allocator. OwnedText frees them on every return path, including the early ones.
  void operator()(char* text) const { std::free(text); }
};
using OwnedText = std::unique_ptr<char, FreeText>;

}  // namespace

namespace tovk::web {

void PageFrontEnd::AppendLine(TextWindow textWindow, const std::string& line) {
  // The enum's integer value is the window number the script receives.
  tovk_page_append_line(static_cast<int>(textWindow), line.c_str());
}

void PageFrontEnd::ClearLines(TextWindow textWindow) {
  tovk_page_clear_lines(static_cast<int>(textWindow));
}

void PageFrontEnd::ShowMessage(const std::string& text) {
  // This is an EM_ASYNC_JS call: it returns only when the script's promise settles, which is when
  // the player has dismissed the box.
  tovk_page_show_message(text.c_str());
}

bool PageFrontEnd::AskYesNo(const std::string& question) {
  return tovk_page_ask_yes_no(question.c_str()) != 0;
}

std::optional<std::string> PageFrontEnd::ChooseFile(const FileRequest& request) {
  // The request is serialized to JSON for the script. A null pointer back means nothing was
  // chosen.
  const OwnedText chosen(tovk_page_choose_file(FileRequestJson(request).c_str()));
  if (!chosen) return std::nullopt;
  // The text is copied into a std::string before OwnedText frees the buffer at the end of the
  // scope.
  return std::string(chosen.get());
}

void PageFrontEnd::RunSettingsDialog(SettingsPage page) {
  // With no SettingsEditor attached, the dialog is not opened at all.
  if (settings_ == nullptr) return;
  // Opening the dialog chooses its power and side items, as a click would.
  settings_->ApplySettings(ChoicesShownAtOpening(settings_->Settings()));
  // Each pass re-serializes the current settings. This way, changes applied in the previous pass,
  // including a newly chosen saved-game file, show when the dialog reopens.
  for (;;) {
    const OwnedText text(tovk_page_run_settings(static_cast<int>(page),
                                                SettingsJson(settings_->Settings()).c_str()));
    // The answer is read together with the Look currently in force.
    const SettingsAnswer answer =
        ReadSettingsAnswer(text.get(), settings_->Settings().options.Look);
    // The changes are applied one at a time, in the order the answer lists them.
    for (const SettingsChange& change : answer.changes) settings_->ApplySettings(change);
    // Any answer that does not ask for the saved-game file ends the dialog.
    if (!answer.chooseSavedGameFile) return;
    // The saved-game file is chosen in the page's file box; the dialog then
    // opens again where it was.
    settings_->ChooseSavedGameFile();
    // The dialog reopens on the Misc page, whatever page it was first opened on.
    page = SettingsPage::Misc;
  }
}

void PageFrontEnd::SetFieldText(Field field, const std::string& text) {
  tovk_page_set_field(static_cast<int>(field), text.c_str());
}

void PageFrontEnd::SetBandBox(const std::string& band) {
  tovk_page_set_band(band.c_str());
}

void PageFrontEnd::SetQsoNumber(const std::string& text) {
  tovk_page_set_qso_number(text.c_str());
}

void PageFrontEnd::SetButtonEnabled(Command button, bool enabled) {
  tovk_page_set_button(static_cast<int>(button), enabled ? 1 : 0);
}

void PageFrontEnd::SetCallButtonCaption(const std::string& caption) {
  tovk_page_set_call_caption(caption.c_str());
}

void PageFrontEnd::SetStatusPanel(StatusPanel panel, const std::string& text) {
  tovk_page_set_status(static_cast<int>(panel), text.c_str());
}

void PageFrontEnd::SetTimerEnabled(bool enabled) {
  tovk_page_set_timer(enabled ? 1 : 0);
}

void PageFrontEnd::ShowNotebookPage(NotebookPage page) {
  tovk_page_show_notebook(static_cast<int>(page));
}

void PageFrontEnd::PaintSectionCell(int section, Colour colour) {
  // A colour crosses as its Hex() value cast to int. The same holds for area boxes.
  tovk_page_paint_cell(section, static_cast<int>(colour.Hex()));
}

void PageFrontEnd::PaintAreaBox(int area, Colour colour) {
  tovk_page_paint_area(area, static_cast<int>(colour.Hex()));
}

void PageFrontEnd::DockSectionPanel(bool right) {
  tovk_page_dock_sections(right ? 1 : 0);
}

void PageFrontEnd::EndProgram() {
  tovk_page_end();
}

void PageFrontEnd::ShowResults(const ResultsSummary& results, const LogCheck& check,
                               const std::vector<PracticeRun>& history) {
  tovk_page_show_results(ResultsJson(results, check, history).c_str());
}

void PageFrontEnd::HearTransmission(const Transmission& said, const std::string& shown) {
  // The line is appended before any sound is planned, so it shows even with no game attached or
  // with the sound off.
  AppendLine(TextWindow::Incoming, shown);
  // Without AttachGame, no sound is planned or played; only the text appears.
  if (game_ != nullptr) sound_.Hear(said, *game_);
}

void PageFrontEnd::TransmissionComing(const Transmission& said) {
  // This only makes the sound ready ahead of time. It plays later, from HearTransmission, if that
  // same transmission is heard.
  if (game_ != nullptr) sound_.Prepare(said, *game_);
}

void PageFrontEnd::Transmit(const Transmission& said, const std::string& line) {
  AppendLine(TextWindow::Outgoing, line);
  if (game_ != nullptr) sound_.Transmit(said, *game_);
}

// Copied by ear, the contact's lines take the place of their "(heard)".
void PageFrontEnd::RevealLines(const std::vector<HiddenLine>& lines) {
  for (const HiddenLine& line : lines) {
    // A negative place marks a line that is not on the page, so it is skipped.
    if (line.place >= 0) tovk_page_replace_line(line.place, line.text.c_str());
  }
}

void PageFrontEnd::ShowSound(const SoundOptions& sound) {
  sound_.Show(sound);
}

TimedRunAnswer PageFrontEnd::AskTimedRun(const TimedRunOffer& offer) {
  const OwnedText text(tovk_page_ask_timed_run(TimedRunOfferJson(offer).c_str()));
  // A null answer from the script is read as the empty text, which ReadTimedRunAnswer does not
  // treat as a start or a stop.
  return ReadTimedRunAnswer(text ? text.get() : "");
}

void PageFrontEnd::ShowTimedRun(bool running) {
  tovk_page_show_timed_run(running ? 1 : 0);
}

void PageFrontEnd::ShowHelp(HelpTopic topic) {
  tovk_page_show_help(static_cast<int>(topic));
}

void PageFrontEnd::ShowKeyList() {
  tovk_page_show_keys();
}

void PageFrontEnd::ShowAbout() {
  tovk_page_show_about();
}

void PageFrontEnd::ShowLook(const WindowLook& look) {
  tovk_page_show_look(LookJson(look).c_str());
}

void PageFrontEnd::MoveFocus(FocusMove move) {
  // Any move other than NextField is sent as 0, which the script receives as `false` for forward.
  tovk_page_move_focus(move == FocusMove::NextField ? 1 : 0);
}

}  // namespace tovk::web
