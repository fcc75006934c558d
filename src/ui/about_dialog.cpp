// The about box.
#include "ui/about_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tovk::ui {
namespace {

// Tovk is free software, and links espeak-ng, which is GPL too.
constexpr const char* kLicenceText =
    "Free software under the GNU General Public License, version 3 or later "
    "(GPL-3.0-or-later). Speech by espeak-ng.";

}  // namespace


// Stays above the other windows, has only a title and a close button, and asks Windows for a
// fixed-size frame.
AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint |
                          Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About Tovk"));
  setAccessibleName(QStringLiteral("About Tovk"));
  // Not modal, so the game keeps taking input while the box is open.
  setModal(false);
  // Takes the main window's font, so the text matches the rest of the program.
  if (parent) setFont(parent->font());

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 12);
  title_ = new QLabel(QStringLiteral("Tovk - Incremental release"), this);
  title_->setObjectName(QStringLiteral("Title"));
  QFont bold = title_->font();
  bold.setBold(true);
  // The title is 1.5 times the size of the inherited font, in bold.
  bold.setPointSizeF(bold.pointSizeF() * 1.5);
  title_->setFont(bold);
  title_->setAlignment(Qt::AlignCenter);
  column->addWidget(title_);
  // Left empty here; ShowOver fills it in each time the box is shown.
  version_ = new QLabel(this);
  version_->setObjectName(QStringLiteral("Version"));
  version_->setAlignment(Qt::AlignCenter);
  column->addWidget(version_);
  licence_ = new QLabel(QString::fromUtf8(kLicenceText), this);
  licence_->setObjectName(QStringLiteral("Licence"));
  licence_->setAlignment(Qt::AlignCenter);
  licence_->setWordWrap(true);
  column->addWidget(licence_);
  column->addStretch(1);

  auto* row = new QHBoxLayout;
  row->addStretch(1);
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("Ok"));
  ok_->setAccessibleName(QStringLiteral("OK"));
  ok_->setDefault(true);
  row->addWidget(ok_);
  row->addStretch(1);
  column->addLayout(row);
  // OK hides the box instead of closing it, so the same box and its labels can be shown again.
  connect(ok_, &QPushButton::clicked, this, &QWidget::hide);

  setFixedSize(kAboutWidth, kAboutHeight);
}

void AboutBox::ShowOver(const QWidget& main) {
  version_->setText(QStringLiteral("Version 1.0"));
  // Centres over `main`. For main at x 100 with width 800, x is 100 + 400 - 195 = 305, using
  // integer halves.
  move(main.x() + main.width() / 2 - width() / 2, main.y() + main.height() / 2 - height() / 2);
  show();
  // Raising and activating also bring the box forward when it is already open behind other
  // windows.
  raise();
  activateWindow();
}

}  // namespace tovk::ui
