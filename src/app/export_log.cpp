// Exporting the log from the Game menu or tovk-term's export command.
#include "app/export_log.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/actions.h"
#include "persist/adif.h"
#include "persist/cabrillo.h"

namespace tovk {
namespace {

// The save dialog for the format; nothing when the player cancels.
std::optional<std::string> AskForExportFile(Game& g, LogFormat format) {
  // Only Cabrillo is tested, so any other format gets the ADIF title, types and extension.
  const bool cabrillo = format == LogFormat::Cabrillo;
  FileRequest request;
  request.save = true;
  request.title = cabrillo ? "Export Cabrillo" : "Export ADIF";
  // The format's own type comes first, with "All files" after it.
  request.types = {cabrillo ? FileType{"Cabrillo logs", {"*.log", "*.cbr"}}
                            : FileType{"ADIF files", {"*.adi", "*.adif"}},
                   {"All files", {"*.*"}}};
  request.folder = g.folder.string();
  request.fileName = ProposedLogName(g.own.Mycall.str(), format);
  auto chosen = g.screen.ChooseFile(request);
  // An empty name counts as a cancel, so ExportLog gets no file and does nothing.
  if (!chosen || chosen->empty()) return std::nullopt;
  return chosen;
}

}  // namespace

// Slashes and backslashes would read as folders in a file name, so both become dashes: "W1AW/P"
// gives "W1AW-P", and an empty call gives "log".
std::string CallFileStem(const std::string& mycall) {
  std::string name = mycall.empty() ? std::string("log") : mycall;
  std::replace(name.begin(), name.end(), '/', '-');
  std::replace(name.begin(), name.end(), '\\', '-');
  return name;
}

// Gives "W1AW.log" for Cabrillo and "W1AW.adi" for any other format.
std::string ProposedLogName(const std::string& mycall, LogFormat format) {
  return CallFileStem(mycall) + (format == LogFormat::Cabrillo ? ".log" : ".adi");
}

void ExportLog(Game& g, LogFormat format, const std::optional<std::string>& named) {
  // A file named by tovk-term skips the dialog; with none named the dialog opens, and a cancel
  // there ends the export.
  const std::optional<std::string> chosen = named ? named : AskForExportFile(g, format);
  if (!chosen) return;
  const std::filesystem::path file = g.InFolder(*chosen);
  std::error_code error;
  // exists with an error_code does not throw; on failure it counts as absent and no question is
  // asked.
  if (std::filesystem::exists(file, error) &&
      !Confirm(g, file.filename().string() + " exists, overwrite ?"))
    return;
  // The result is always reported, written or not; ExportReport turns it and the path into the
  // message.
  const ExportResult result =
      format == LogFormat::Cabrillo ? ExportCabrilloFile(g, file) : ExportAdifFile(g, file);
  g.ShowMessage(ExportReport(result, file));
}

}  // namespace tovk
