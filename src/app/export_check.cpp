// Exporting the log check report from the Game menu or tovk-term's export
// command.
#include "app/export_check.h"

#include <filesystem>
#include <system_error>

#include "app/export_log.h"
#include "app/log_check.h"
#include "app/log_check_report.h"
#include "engine/actions.h"
#include "persist/atomic_file.h"

namespace tovk {

// CallFileStem turns an empty call into "log" and slashes into dashes, so "K1ABC/3" proposes
// "K1ABC-3-check.txt".
std::string ProposedCheckReportName(const std::string& mycall) {
  return CallFileStem(mycall) + "-check.txt";
}

void ExportLogCheckReport(Game& g, const std::optional<std::string>& named) {
  // The log check runs before any dialog, so a contest with nothing copied by ear never asks for a
  // file.
  const LogCheck check = CheckLogCopiedByEar(g);
  if (check.checked == 0) {
    g.ShowMessage("No contact was copied by ear: a log check report needs a contest copied by ear");
    return;
  }
  std::optional<std::string> chosen = named;
  if (!chosen) {
    FileRequest request;
    request.save = true;
    request.title = "Export log check report";
    request.types = {{"Text files", {"*.txt"}}, {"All files", {"*.*"}}};
    request.folder = g.folder.string();
    request.fileName = ProposedCheckReportName(g.own.Mycall.str());
    chosen = g.screen.ChooseFile(request);
    // A cancel or an empty name ends quietly, with no message.
    if (!chosen || chosen->empty()) return;
  }
  const std::filesystem::path file = g.InFolder(*chosen);
  std::error_code error;
  // The error_code form of exists does not throw; if it fails it returns false and the file is
  // written without the question.
  if (std::filesystem::exists(file, error) &&
      !Confirm(g, file.filename().string() + " exists, overwrite ?"))
    return;
  // The whole report text is handed to WriteFileAtomically at once; on failure the player is shown
  // the full path.
  if (!WriteFileAtomically(file, LogCheckReport(check, g.own.Mycall.str()))) {
    g.ShowMessage("Error writing file " + file.string());
    return;
  }
  g.ShowMessage("Wrote the log check report to " + file.filename().string());
}

}  // namespace tovk
