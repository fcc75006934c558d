// The game's file dialogs.
#include "ui/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>
#include <filesystem>

namespace tovk::ui {

// Each type becomes "Name (patterns)", and the types are joined with ";;": "Saved Files" with
// "*.sav" gives "Saved Files (*.sav)".
QString ToQtFilter(const std::vector<FileType>& types) {
  QStringList entries;
  for (const FileType& type : types) {
    QStringList patterns;
    // Qt's "every file" is "*".
    for (const std::string& pattern : type.patterns)
      patterns.append(pattern == "*.*" ? QStringLiteral("*") : QString::fromStdString(pattern));
    entries.append(QString::fromStdString(type.name) + QStringLiteral(" (") + patterns.join(u' ') +
                   u')');
  }
  return entries.join(QStringLiteral(";;"));
}

// With fileName "game.sav" and a folder set, the result is that folder's path to game.sav. A name
// that has its own folder, or a request with no folder, is used as it is.
QString ProposedPath(const FileRequest& request) {
  const std::filesystem::path name(request.fileName);
  if (name.has_parent_path() || request.folder.empty())
    return QString::fromStdString(request.fileName);
  return QDir(QString::fromStdString(request.folder))
      .filePath(QString::fromStdString(request.fileName));
}

std::optional<std::string> ShowFileDialog(QWidget* parent, const FileRequest& request) {
  const QString title = QString::fromStdString(request.title);
  const QString filter = ToQtFilter(request.types);
  const QString start = ProposedPath(request);
  // The game asks its own overwrite question after a save dialog.
  const QString chosen = request.save
                             ? QFileDialog::getSaveFileName(parent, title, start, filter, nullptr,
                                                            QFileDialog::DontConfirmOverwrite)
                             : QFileDialog::getOpenFileName(parent, title, start, filter);
  // Qt returns an empty string when the player cancels; that becomes no file.
  if (chosen.isEmpty()) return std::nullopt;
  // Separators are converted to the platform's own (backslashes on Windows) before returning.
  return QDir::toNativeSeparators(chosen).toStdString();
}

}  // namespace tovk::ui
