// The timed run dialog's controls and its answer.
#include "ui/timed_run_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "world/bands.h"
#include "world/clock.h"

namespace tovk::ui {

// Each control starts from the offer's choice and is parented to the dialog, so Qt deletes them
// all with it.
TimedRunDialog::TimedRunDialog(const TimedRunOffer& offer, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TimedRunDialog"));
  setWindowTitle(QStringLiteral("Timed run"));
  auto* column = new QVBoxLayout(this);
  auto* form = new QFormLayout;

  minutes_ = new QSpinBox(this);
  minutes_->setRange(kShortestRunMinutes, kLongestRunMinutes);
  minutes_->setValue(offer.choice.minutes);
  minutes_->setSuffix(QStringLiteral(" min"));
  form->addRow(QStringLiteral("&Minutes"), minutes_);

  hour_ = new QComboBox(this);
  // Items go in contest-hour order, so the combo's index is the hour itself (0..kContestHours-1),
  // which Choose reads back directly.
  for (int hour = 0; hour < kContestHours; ++hour)
    hour_->addItem(QString::fromStdString(ContestHourText(hour)));
  hour_->setCurrentIndex(offer.choice.hour);
  form->addRow(QStringLiteral("Contest &hour"), hour_);

  band_ = new QComboBox(this);
  for (const char* band : kBands) band_->addItem(QString::fromLatin1(band));
  // If the offer's band is not in kBands, nothing matches and the first band stays selected.
  band_->setCurrentText(QString::fromStdString(offer.choice.band));
  form->addRow(QStringLiteral("&Band"), band_);

  seed_ = new QLineEdit(this);
  seed_->setPlaceholderText(QStringLiteral("a new band"));
  // At most 19 digits, and 19 digits always fit in 64 bits, so the conversion in Choose never
  // overflows; empty text is allowed.
  seed_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,19}")), seed_));
  if (offer.choice.seed) seed_->setText(QString::number(*offer.choice.seed));
  form->addRow(QStringLiteral("&Seed"), seed_);

  settings_ = new QLabel(QString::fromStdString(offer.settings), this);
  form->addRow(QStringLiteral("Played with"), settings_);
  column->addLayout(form);

  if (offer.running) {
    // Minutes and zero-padded seconds, e.g. 125 seconds left shows "2:05".
    const int left = offer.secondsLeft;
    column->addWidget(new QLabel(
        QStringLiteral("A run is on: %1:%2 left").arg(left / 60).arg(left % 60, 2, 10, QChar('0')),
        this));
  }

  auto* buttons = new QDialogButtonBox(this);
  start_ = buttons->addButton(QStringLiteral("Start"), QDialogButtonBox::AcceptRole);
  stop_ = buttons->addButton(QStringLiteral("Stop"), QDialogButtonBox::DestructiveRole);
  // Stop only has something to end while a run is in progress.
  stop_->setEnabled(offer.running);
  buttons->addButton(QDialogButtonBox::Cancel);
  connect(start_, &QPushButton::clicked, this, [this] { Choose(TimedRunAnswer::Kind::Start); });
  connect(stop_, &QPushButton::clicked, this, [this] { Choose(TimedRunAnswer::Kind::Stop); });
  // Cancel goes to reject() without calling Choose, so answer_ keeps its default.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
}

// Every control is read whatever the kind, so a Stop answer also carries the current choice.
void TimedRunDialog::Choose(TimedRunAnswer::Kind kind) {
  answer_.kind = kind;
  answer_.choice.minutes = minutes_->value();
  answer_.choice.hour = hour_->currentIndex();
  answer_.choice.band = band_->currentText().toStdString();
  bool ok = false;
  const qulonglong seed = seed_->text().toULongLong(&ok);
  // Empty text fails the conversion (ok false), which means no seed.
  answer_.choice.seed = ok ? std::optional<std::uint64_t>(seed) : std::nullopt;
  accept();
}

TimedRunAnswer AskTimedRun(const TimedRunOffer& offer, QWidget* parent) {
  TimedRunDialog dialog(offer, parent);
  // The exec result is ignored: the answer's kind already tells Start, Stop or Cancel apart.
  dialog.exec();
  return dialog.Answer();
}

}  // namespace tovk::ui
