// The "Band" page's controls and the change each one applies.
#include "ui/band_page.h"

#include <QFormLayout>

#include "app/settings_table.h"

namespace tovk::ui {
namespace {

QString Q(const char* text) {
  return QString::fromUtf8(text);
}

// The row's name becomes the object name and its caption the accessible name. Its hint becomes
// both the tooltip and the accessible description.
void Name(QWidget* widget, const SettingRow& row) {
  widget->setObjectName(QString::fromLatin1(row.name));
  widget->setAccessibleName(Q(row.caption));
  widget->setToolTip(Q(row.hint));
  widget->setAccessibleDescription(Q(row.hint));
}

}  // namespace

BandPage::BandPage(SettingsEditor& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
  setObjectName(QStringLiteral("BandPage"));
  auto* form = new QFormLayout(this);
  const SettingRow& level = SettingRowOf(Setting::Difficulty);
  difficulty_ = new QComboBox(this);
  // Items are added in the table's choice order, and an item's index is cast straight to
  // Difficulty below, so the two orders must agree.
  for (const SettingChoice& choice : level.choices) difficulty_->addItem(Q(choice.caption));
  Name(difficulty_, level);
  form->addRow(Q(level.caption), difficulty_);
  const SettingRow& callers = SettingRowOf(Setting::Callers);
  callers_ = new QSpinBox(this);
  callers_->setRange(callers.minimum, callers.maximum);
  Name(callers_, callers);
  form->addRow(Q(callers.caption), callers_);
  const SettingRow& ask = SettingRowOf(Setting::AskOnePart);
  askOnePart_ = new QCheckBox(Q(ask.caption), this);
  Name(askOnePart_, ask);
  form->addRow(askOnePart_);

  // activated fires only on a choice by the player, not when ShowSettings sets the index.
  connect(difficulty_, &QComboBox::activated, this, [this](int item) {
    SettingsChange change;
    change.difficulty = static_cast<Difficulty>(item);
    Apply(change);
    emit difficultyChosen();
  });
  // valueChanged also fires when ShowSettings calls setValue; the showing_ guard in Apply keeps
  // that from being applied back.
  connect(callers_, &QSpinBox::valueChanged, this, [this](int value) {
    SettingsChange change;
    change.callers = value;
    Apply(change);
  });
  connect(askOnePart_, &QCheckBox::toggled, this, [this](bool on) {
    SettingsChange change;
    change.askOnePart = on;
    Apply(change);
  });
  ShowSettings();
}

void BandPage::Apply(const SettingsChange& change) {
  // Ignores the signals that ShowSettings itself triggers, so showing the settings never changes
  // them.
  if (showing_) return;
  editor_.ApplySettings(change);
  ShowSettings();  // a difficulty sets the callers; a change by hand makes it Custom
}

void BandPage::ShowSettings() {
  const BandActivity& a = editor_.Settings().options.Activity;
  // The flag is raised only while the controls are set, and cleared again before returning.
  showing_ = true;
  difficulty_->setCurrentIndex(static_cast<int>(a.difficulty));
  callers_->setValue(a.callers);
  askOnePart_->setChecked(a.askOnePart);
  showing_ = false;
}

}  // namespace tovk::ui
