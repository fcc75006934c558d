// The "Sound" page's controls and the change each one applies.
#include "ui/sound_page.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <array>

#include "app/settings_table.h"

namespace tovk::ui {
namespace {

// Gives a control its object name and its accessible name, and uses the same hint as both its
// tooltip and its accessible description.
void Name(QWidget* widget, const char* objectName, const QString& accessibleName,
          const QString& hint) {
  widget->setObjectName(QString::fromLatin1(objectName));
  widget->setAccessibleName(accessibleName);
  widget->setToolTip(hint);
  widget->setAccessibleDescription(hint);
}

QString Q(const char* text) {
  return QString::fromUtf8(text);
}

// The controls of the settings table's rows.
QSlider* Slider(const SettingRow& row, QWidget* parent) {
  // The slider's range and page step come straight from the settings table's row, so the table
  // alone decides what values the player can reach.
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setRange(row.minimum, row.maximum);
  slider->setPageStep(row.step);
  Name(slider, row.name, Q(row.caption), Q(row.hint));
  return slider;
}

QCheckBox* Box(const SettingRow& row, QWidget* parent) {
  auto* box = new QCheckBox(Q(row.caption), parent);
  Name(box, row.name, Q(row.caption), Q(row.hint));
  return box;
}

// A slider with its figure beside it.
QWidget* WithFigure(QSlider* slider) {
  // The row widget takes the slider's old parent, and then the slider is moved into the row, so
  // the caller gets back one widget holding both.
  auto* row = new QWidget(slider->parentWidget());
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* figure = new QLabel(row);
  // The figure is wide enough for "100", so the slider does not shift as the value grows from one
  // digit to three.
  figure->setMinimumWidth(figure->fontMetrics().horizontalAdvance(QStringLiteral("100")));
  figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QObject::connect(slider, &QSlider::valueChanged, figure,
                   [figure](int value) { figure->setNum(value); });
  slider->setParent(row);
  layout->addWidget(slider, 1);
  layout->addWidget(figure);
  return row;
}

// If ChoiceOf finds no match for the stored width, it gives a negative item, and the page then
// shows item 1 instead; for example, an unknown width shows the second choice.
int FilterItem(const std::string& width) {
  const int item = ChoiceOf(SettingRowOf(Setting::Filter), width);
  return item < 0 ? 1 : item;
}

}  // namespace

SoundPage::SoundPage(SettingsEditor& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
  setObjectName(QStringLiteral("SoundPage"));
  auto* form = new QFormLayout(this);
  // One control is built for each Sound-page row, in table order. Any row not named in the switch
  // becomes the monitor box.
  for (const SettingRow& row : SettingRows()) {
    if (row.page != SettingsPage::Sound) continue;
    const QString caption = Q(row.caption);
    switch (row.setting) {
      case Setting::Sound:
        form->addRow(soundOn_ = Box(row, this));
        break;
      case Setting::Volume:
        form->addRow(caption, WithFigure(volume_ = Slider(row, this)));
        break;
      case Setting::Noise:
        form->addRow(caption, WithFigure(noise_ = Slider(row, this)));
        break;
      case Setting::Filter:
        filter_ = new QComboBox(this);
        for (const SettingChoice& choice : row.choices) filter_->addItem(Q(choice.caption));
        Name(filter_, row.name, caption, Q(row.hint));
        form->addRow(caption, filter_);
        break;
      case Setting::SpeechRate:
        speechRate_ = new QSpinBox(this);
        speechRate_->setRange(row.minimum, row.maximum);
        speechRate_->setSingleStep(row.step);
        speechRate_->setSuffix(Q(row.suffix));
        Name(speechRate_, row.name, caption, Q(row.hint));
        form->addRow(caption, speechRate_);
        break;
      case Setting::CopyByEar:
        form->addRow(copyByEar_ = Box(row, this));
        break;
      default:
        form->addRow(monitor_ = Box(row, this));
        break;
    }
  }

  // These connections expect every control to exist, so the table must hold a Sound-page row for
  // each of these settings.
  connect(soundOn_, &QCheckBox::toggled, this,
          [this](bool on) { Apply([on](SoundOptions& s) { s.on = on; }); });
  connect(volume_, &QSlider::valueChanged, this,
          [this](int value) { Apply([value](SoundOptions& s) { s.volume = value; }); });
  connect(noise_, &QSlider::valueChanged, this,
          [this](int value) { Apply([value](SoundOptions& s) { s.noise = value; }); });
  // The combo's items were built from the same choices list, so an item number picks the matching
  // filter value. The range check drops any item outside that list.
  connect(filter_, &QComboBox::activated, this, [this](int item) {
    const auto& filters = SettingRowOf(Setting::Filter).choices;
    if (item < 0 || item >= static_cast<int>(filters.size())) return;
    Apply([&filters, item](SoundOptions& s) { s.filter = filters[item].value; });
  });
  connect(speechRate_, &QSpinBox::valueChanged, this,
          [this](int value) { Apply([value](SoundOptions& s) { s.speechRate = value; }); });
  // The option is applied first, and then the signal is sent, so listeners see the setting already
  // in force.
  connect(copyByEar_, &QCheckBox::toggled, this, [this](bool on) {
    Apply([on](SoundOptions& s) { s.copyByEar = on; });
    emit copyByEarChanged(on);
  });
  connect(monitor_, &QCheckBox::toggled, this,
          [this](bool on) { Apply([on](SoundOptions& s) { s.monitor = on; }); });
  ShowSettings();
}

template <class Change>
void SoundPage::Apply(Change change) {
  // This returns early while ShowSettings is filling in the controls, so their change signals
  // don't write back the values just read.
  if (showing_) return;
  SettingsChange settings;
  // The change starts from the whole set of sound options in force and edits one field. The other
  // options are sent back unchanged, and no other part of the settings is touched.
  settings.sound = editor_.Settings().options.Sound;
  change(*settings.sound);
  editor_.ApplySettings(settings);
  emit soundChanged();
}

void SoundPage::ShowSettings() {
  // The controls show the values in force; nothing is applied meanwhile.
  const SoundOptions s = editor_.Settings().options.Sound;
  // The setters below send toggled and valueChanged signals, and showing_ makes Apply ignore them.
  showing_ = true;
  soundOn_->setChecked(s.on);
  volume_->setValue(s.volume);
  noise_->setValue(s.noise);
  filter_->setCurrentIndex(FilterItem(s.filter));
  speechRate_->setValue(s.speechRate);
  copyByEar_->setChecked(s.copyByEar);
  monitor_->setChecked(s.monitor);
  showing_ = false;
}

}  // namespace tovk::ui
