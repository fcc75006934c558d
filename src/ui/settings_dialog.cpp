// The settings dialog's pages, its "Fonts" menu and the handlers that pass
// each change on to the game and the main window.
#include "ui/settings_dialog.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <filesystem>

#include "app/settings_table.h"
#include "ui/band_page.h"
#include "ui/colours.h"
#include "ui/sound_page.h"

#include "ui/upper_case.h"

namespace tovk::ui {
namespace {

// One overload takes std::string; the overload below takes const char* as UTF-8 for the settings
// table's captions.
QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// Maps a Fonts menu entry to its text window; a value outside the three cases falls back to
// Incoming.
TextWindow WindowOf(FontEntry entry) {
  switch (entry) {
    case FontEntry::Incoming:
      return TextWindow::Incoming;
    case FontEntry::Outgoing:
      return TextWindow::Outgoing;
    case FontEntry::Log:
      return TextWindow::Log;
  }
  return TextWindow::Incoming;
}

std::optional<QColor> AskColour(const QColor& start, QWidget* parent) {
  const QColor chosen = QColorDialog::getColor(start, parent, QStringLiteral("Color"));
  // An invalid colour means the colour dialog was cancelled.
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

std::optional<QFont> AskFont(const QFont& start, QWidget* parent) {
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, start, parent, QStringLiteral("Font"));
  // ok stays false when the font dialog is cancelled.
  if (!ok) return std::nullopt;
  return chosen;
}

void Name(QWidget* widget, const char* objectName, const QString& accessibleName,
          const QString& hint = {}) {
  widget->setObjectName(QString::fromLatin1(objectName));
  widget->setAccessibleName(accessibleName);
  // With a hint, the same text becomes both the tooltip and the accessible description; without
  // one, only the object name and accessible name are set.
  if (hint.isEmpty()) return;
  widget->setToolTip(hint);
  widget->setAccessibleDescription(hint);
}

QString Q(const char* text) {
  return QString::fromUtf8(text);
}

// The controls of the settings table's rows.
QSpinBox* SpinEdit(const SettingRow& row, QWidget* parent) {
  auto* spin = new QSpinBox(parent);
  // The range and starting value come from the table row; the row's name becomes the object name
  // that the tests look up.
  spin->setRange(row.minimum, row.maximum);
  spin->setValue(row.start);
  Name(spin, row.name, Q(row.caption), Q(row.hint));
  return spin;
}

QCheckBox* CheckBox(const SettingRow& row, QWidget* parent) {
  auto* box = new QCheckBox(Q(row.caption), parent);
  // A nonzero start means checked. A row marked not shown is still created and only hidden, so its
  // pointer and its connection stay valid.
  box->setChecked(row.start != 0);
  Name(box, row.name, Q(row.caption), Q(row.hint));
  if (!row.shown) box->hide();
  return box;
}

// A group box with two radio buttons side by side.
QGroupBox* RadioGroup(const SettingRow& row, std::array<QRadioButton*, 2>& buttons,
                      QWidget* parent) {
  const QString caption = Q(row.caption);
  auto* box = new QGroupBox(caption, parent);
  Name(box, row.name, caption);
  auto* line = new QHBoxLayout(box);
  auto* group = new QButtonGroup(box);
  for (int i = 0; i < 2; ++i) {
    const QString item = Q(row.choices[i].caption);
    buttons[i] = new QRadioButton(item, box);
    buttons[i]->setObjectName(QString::fromLatin1(row.name) + QString::number(i));
    buttons[i]->setAccessibleName(caption + u' ' + item);
    group->addButton(buttons[i], i);
    line->addWidget(buttons[i]);
  }
  line->addStretch(1);
  return box;
}

// A group box holding one edit field.
QGroupBox* EditGroup(const QString& caption, QLineEdit* edit, QWidget* parent) {
  auto* box = new QGroupBox(caption, parent);
  box->setAccessibleName(caption);
  auto* row = new QHBoxLayout(box);
  row->addWidget(edit);
  return box;
}

}  // namespace

SettingsDialog::SettingsDialog(SettingsEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor), chooseColour_(AskColour), chooseFont_(AskFont) {
  setObjectName(QStringLiteral("SettingsDialog"));
  setWindowTitle(QStringLiteral("Settings"));
  setAccessibleName(QStringLiteral("Settings"));
  // Uses the parent's font so the dialog's text matches the main window.
  if (parent != nullptr) setFont(parent->font());
  setModal(true);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(6, 4, 6, 6);
  BuildFontsMenu();
  // The Fonts menu bar sits above the pages through the layout's menu bar slot.
  column->setMenuBar(menu_);

  notebook_ = new QTabWidget(this);
  Name(notebook_, "Pages", QStringLiteral("Settings pages"));
  const auto pageCaption = [](SettingsPage page) {
    return Q(SettingsPageCaptions()[static_cast<int>(page)]);
  };
  // ShowPage and PageChosen turn a SettingsPage straight into a tab index, so the tabs must be
  // added in the order of its values.
  notebook_->addTab(BuildTimeOutPage(), pageCaption(SettingsPage::TimeOut));
  notebook_->addTab(BuildMyStationPage(), pageCaption(SettingsPage::MyStation));
  notebook_->addTab(BuildColoursPage(), pageCaption(SettingsPage::Colours));
  notebook_->addTab(BuildMiscPage(), pageCaption(SettingsPage::Misc));
  soundPage_ = new SoundPage(editor_, notebook_);
  notebook_->addTab(soundPage_, pageCaption(SettingsPage::Sound));
  bandPage_ = new BandPage(editor_, notebook_);
  notebook_->addTab(bandPage_, pageCaption(SettingsPage::Band));
  // Opens on My Station unless ShowPage picks another page before exec.
  notebook_->setCurrentIndex(static_cast<int>(SettingsPage::MyStation));
  column->addWidget(notebook_, 1);

  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch(1);
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  Name(ok_, "Ok", QStringLiteral("OK"));
  ok_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  Name(cancel_, "Cancel", QStringLiteral("Cancel"));
  // OK keeps its place while Cancel comes and goes with the pages.
  QSizePolicy cancelPolicy = cancel_->sizePolicy();
  // Keeping the hidden Cancel's space stops OK from moving when the page changes.
  cancelPolicy.setRetainSizeWhenHidden(true);
  cancel_->setSizePolicy(cancelPolicy);
  buttonRow->addWidget(ok_);
  buttonRow->addWidget(cancel_);
  column->addLayout(buttonRow);

  // Must run after every page is built, because it connects the pointers the builders fill in:
  // font entries, colour labels, radio buttons, check boxes and the two sound and band pages.
  ConnectControls();
  // Fixed size; large enough that no caption is cut off in the fonts the
  // desktop offers.
  const QSize needed = sizeHint();
  // The larger of the fixed default and the size hint, in each direction.
  setFixedSize(std::max(kSettingsWidth, needed.width()),
               std::max(kSettingsHeight, needed.height()));
}

void SettingsDialog::BuildFontsMenu() {
  menu_ = new QMenuBar(this);
  menu_->setObjectName(QStringLiteral("SettingsMenu"));
  menu_->setAccessibleName(QStringLiteral("Settings menu"));
  QMenu* fonts = menu_->addMenu(QStringLiteral("Fonts"));
  fonts->setAccessibleName(QStringLiteral("Fonts"));
  // The indices 0–2 are the ones ConnectControls ties to Incoming, Outgoing and Log.
  fontEntries_[0] = fonts->addAction(QStringLiteral("Incoming window"));
  fontEntries_[1] = fonts->addAction(QStringLiteral("Outgoing window"));
  fontEntries_[2] = fonts->addAction(QStringLiteral("Log"));
}

QWidget* SettingsDialog::BuildTimeOutPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  auto* group = new QGroupBox(QStringLiteral("Set Time Out"), page);
  Name(group, "SetTimeOut", QStringLiteral("Set Time Out"));
  auto* grid = new QGridLayout(group);
  const SettingRow& hours = SettingRowOf(Setting::TimeoutHours);
  const SettingRow& minutes = SettingRowOf(Setting::TimeoutMinutes);
  spinHours_ = SpinEdit(hours, group);
  spinMinutes_ = SpinEdit(minutes, group);
  auto* hoursCaption = new QLabel(Q(hours.caption), group);
  // The buddy lets each caption's shortcut move focus to its spin box.
  hoursCaption->setBuddy(spinHours_);
  auto* minutesCaption = new QLabel(Q(minutes.caption), group);
  minutesCaption->setBuddy(spinMinutes_);
  grid->addWidget(hoursCaption, 0, 0);
  grid->addWidget(spinHours_, 0, 1);
  grid->addWidget(minutesCaption, 1, 0);
  grid->addWidget(spinMinutes_, 1, 1);
  grid->setColumnStretch(2, 1);
  column->addWidget(group);
  column->addStretch(1);
  return page;
}

QWidget* SettingsDialog::BuildMyStationPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  const SettingRow& call = SettingRowOf(Setting::Mycall);
  const SettingRow& check = SettingRowOf(Setting::Mycheck);
  callsign_ = new QLineEdit(page);
  Name(callsign_, call.name, Q(call.caption));
  callsign_->setValidator(new UpperCase(callsign_));
  check_ = new QLineEdit(page);
  Name(check_, check.name, Q(check.caption));
  grid->addWidget(EditGroup(Q(call.caption), callsign_, page), 0, 0);
  grid->addWidget(EditGroup(Q(check.caption), check_, page), 1, 0);
  grid->addWidget(RadioGroup(SettingRowOf(Setting::Power), power_, page), 2, 0);
  grid->setRowStretch(3, 1);
  return page;
}

QWidget* SettingsDialog::BuildColoursPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(3);
  // Only Colour rows are used, placed at the row and column given in the table; labels_ is indexed
  // by the row's colour, and ConnectControls connects every index below kColourLabelCount.
  for (const SettingRow& row : SettingRows()) {
    if (row.kind != SettingKind::Colour) continue;
    const QString caption = Q(row.caption);
    auto* label = new QPushButton(caption, page);
    Name(label, row.name, caption + QStringLiteral(" colour"), Q(row.hint));
    label->setFlat(true);
    labels_[static_cast<int>(row.colour)] = label;
    grid->addWidget(label, row.row, row.column);
  }
  grid->setRowMinimumHeight(4, 8);  // the empty line above "Section Call areas"
  grid->setRowStretch(6, 1);
  return page;
}

QWidget* SettingsDialog::BuildMiscPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  const SettingRow& file = SettingRowOf(Setting::SavedGameFile);
  savedGame_ = new QLineEdit(page);
  // Only a chosen file counts; typing a name here would change nothing.
  savedGame_->setReadOnly(true);
  Name(savedGame_, file.name, Q(file.caption), Q(file.hint));
  // The filter turns a left click, Return, Enter or Space on the read-only field into a file
  // choice.
  savedGame_->installEventFilter(this);
  grid->addWidget(EditGroup(Q(file.caption), savedGame_, page), 0, 0);
  grid->addWidget(RadioGroup(SettingRowOf(Setting::SectionPosition), side_, page), 1, 0);

  auto* boxes = new QVBoxLayout;
  for (const SettingRow& row : SettingRows()) {
    // Only the Misc page's check rows become boxes; OptionBox says which member pointer each one
    // is stored in.
    if (row.page != SettingsPage::Misc || row.kind != SettingKind::Check) continue;
    QCheckBox* box = CheckBox(row, page);
    *OptionBox(row.setting) = box;
    boxes->addWidget(box);
  }
  boxes->addStretch(1);
  grid->addLayout(boxes, 0, 1, 3, 1);
  grid->setRowStretch(2, 1);
  return page;
}

// Any setting not listed falls to the default case and lands in debug_.
QCheckBox** SettingsDialog::OptionBox(Setting setting) {
  switch (setting) {
    case Setting::AutoDetect:
      return &autodetect_;
    case Setting::AutoClear:
      return &autoclear_;
    case Setting::Assist:
      return &assist_;
    case Setting::SilentMode:
      return &silentmode_;
    case Setting::AutoSave:
      return &autosave_;
    default:
      return &debug_;
  }
}

void SettingsDialog::ConnectControls() {
  connect(fontEntries_[0], &QAction::triggered, this, [this] { ChooseFont(FontEntry::Incoming); });
  connect(fontEntries_[1], &QAction::triggered, this, [this] { ChooseFont(FontEntry::Outgoing); });
  connect(fontEntries_[2], &QAction::triggered, this, [this] { ChooseFont(FontEntry::Log); });
  // Each tab change updates whether Cancel is shown.
  connect(notebook_, &QTabWidget::currentChanged, this, [this] { PageChosen(); });
  for (int i = 0; i < kColourLabelCount; ++i) {
    connect(labels_[i], &QPushButton::clicked, this,
            [this, i] { ChooseColour(static_cast<ColourLabel>(i)); });
  }
  // Radio items take effect when the player picks them.
  for (int item = 0; item < 2; ++item) {
    // clicked, unlike toggled, is not emitted by setChecked, so ShowSettings applies the opening
    // choice itself.
    connect(power_[item], &QRadioButton::clicked, this, [this, item] {
      SettingsChange change;
      change.power = item == 0 ? Power::Low100 : Power::High1000;
      Apply(change);
    });
    connect(side_[item], &QRadioButton::clicked, this, [this, item] {
      SettingsChange change;
      // Item 1 puts the section map on the right, item 0 on the left.
      change.sectionMapRight = item == 1;
      Apply(change);
    });
  }
  // A check box takes effect whenever its state changes, also when the
  // dialog sets it on opening.
  const std::array<std::pair<QCheckBox*, std::optional<bool> SettingsChange::*>, 6> boxes{{
      {autodetect_, &SettingsChange::autoDetect},
      {autoclear_, &SettingsChange::autoClear},
      {assist_, &SettingsChange::assist},
      {silentmode_, &SettingsChange::silentMode},
      {autosave_, &SettingsChange::autoSave},
      {debug_, &SettingsChange::debug},
  }};
  for (const auto& [box, option] : boxes) {
    // Each handler sets only its own optional field, so Apply changes just that option; toggled
    // fires only when the state actually changes.
    connect(box, &QCheckBox::toggled, this, [this, option = option](bool on) {
      SettingsChange change;
      change.*option = on;
      Apply(change);
    });
  }
  // Copying by ear, the game never fills the fields: Auto detect is off.
  // A difficulty sets the noise and the speech rate; a sound changed by hand
  // may make the difficulty Custom.
  connect(bandPage_, &BandPage::difficultyChosen, soundPage_, &SoundPage::ShowSettings);
  connect(soundPage_, &SoundPage::soundChanged, bandPage_, &BandPage::ShowSettings);
  // Turning copy-by-ear on resets the Auto detect box to the stored value with signals blocked, so
  // nothing is applied, and disables it; turning it off only enables the box again.
  connect(soundPage_, &SoundPage::copyByEarChanged, this, [this](bool on) {
    if (on) {
      const QSignalBlocker quiet(autodetect_);
      autodetect_->setChecked(editor_.Settings().options.AutoDetect);
    }
    autodetect_->setEnabled(!on);
  });
  connect(ok_, &QPushButton::clicked, this, [this] { Confirm(); });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void SettingsDialog::Apply(const SettingsChange& change) {
  // Every change reaches the editor at once; reject() from Cancel does not undo anything applied
  // this way.
  editor_.ApplySettings(change);
}

void SettingsDialog::ShowPage(SettingsPage page) {
  notebook_->setCurrentIndex(static_cast<int>(page));
}

void SettingsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // shown_ makes the fields load only on the first show, not each time the dialog reappears.
  if (shown_) return;
  shown_ = true;
  ShowSettings();
}

void SettingsDialog::ShowSettings() {
  const GameState& s = editor_.Settings();
  if (const QWidget* over = parentWidget()) {
    // Centres the dialog over its parent window.
    move(over->x() + over->width() / 2 - width() / 2,
         over->y() + over->height() / 2 - height() / 2);
  }

  callsign_->setText(Q(s.own.Mycall.str()));
  ShowSavedGameName();
  check_->setText(Q(s.own.Mycheck.str()));

  for (int i = 0; i < kColourLabelCount; ++i) {
    const auto label = static_cast<ColourLabel>(i);
    PaintLabel(label, ToQColor(ColourOf(s, label)));
  }

  debug_->setChecked(s.options.Debug);

  // Choosing the items re-derives the power and the panel's side, as a
  // click would: a precedence other than "A" becomes "B".
  const SettingsChange chosen = ChoicesShownAtOpening(s);
  // Both fields of chosen are dereferenced, so ChoicesShownAtOpening must fill power and
  // sectionMapRight. setChecked emits no clicked, which is why Apply(chosen) follows.
  power_[*chosen.power == Power::Low100 ? 0 : 1]->setChecked(true);
  side_[*chosen.sectionMapRight ? 1 : 0]->setChecked(true);
  Apply(chosen);

  {
    const QSignalBlocker quiet(silentmode_);
    // The blocker keeps loading Silent mode from applying a change; the boxes set after it are not
    // blocked, so any that differ from their table start will apply their values.
    silentmode_->setChecked(s.options.SilentMode);
  }
  autoclear_->setChecked(s.options.AutoClear);
  autodetect_->setChecked(s.options.AutoDetect);
  // Auto detect cannot be changed while copying by ear, matching the copyByEarChanged handler.
  autodetect_->setEnabled(!s.options.Sound.copyByEar);
  soundPage_->ShowSettings();
  bandPage_->ShowSettings();
  assist_->setChecked(s.options.Assist);

  // Sets Cancel's visibility for the page that is open at this point.
  PageChosen();
  autosave_->setChecked(s.options.AutoSave);
}

void SettingsDialog::PageChosen() {
  // Only the "Time out" page can be left without OK.
  cancel_->setVisible(notebook_->currentIndex() == static_cast<int>(SettingsPage::TimeOut));
}

void SettingsDialog::Confirm() {
  // interpretText turns text still being typed in the spin boxes into their value, so an edit
  // without Enter is not lost.
  spinHours_->interpretText();
  spinMinutes_->interpretText();
  SettingsChange change;
  // Callsign, check and time out are applied only here, on OK, unlike the other controls.
  change.ownStation =
      OwnStationChange{callsign_->text().toStdString(), check_->text().toStdString()};
  change.timeout = TimeoutLength{spinHours_->value(), spinMinutes_->value()};
  Apply(change);
  accept();
}

QColor SettingsDialog::LabelColour(ColourLabel label) const {
  return labelColours_[static_cast<int>(label)];
}

void SettingsDialog::PaintLabel(ColourLabel label, const QColor& colour) {
  labelColours_[static_cast<int>(label)] = colour;
  // Dark backgrounds get a white caption, so that every label stays legible.
  const QString text = colour.lightness() < 110 ? QStringLiteral("white") : QStringLiteral("black");
  Label(label)->setStyleSheet(
      QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid gray;"
                     " padding: 2px 4px; }"
                     " QPushButton:focus { border: 2px solid palette(highlight); }")
          .arg(colour.name(), text));
}

void SettingsDialog::ChooseColour(ColourLabel label) {
  // The colour dialog starts at the last colour picked in this dialog, not at the clicked label's
  // current colour.
  const std::optional<QColor> chosen = chooseColour_(lastColour_, this);
  if (!chosen || !chosen->isValid()) return;
  lastColour_ = *chosen;
  SettingsChange change;
  change.colour = {label, FromQColor(*chosen)};
  Apply(change);
  // The label is repainted only after the change has been applied.
  PaintLabel(label, *chosen);
}

void SettingsDialog::ChooseFont(FontEntry entry) {
  const TextWindow textWindow = WindowOf(entry);
  // The font dialog starts from the window's current font; its colour is passed through unchanged
  // because the dialog does not choose one.
  const FontLook& now = FontOf(editor_.Settings().options.Look, textWindow);
  const std::optional<QFont> chosen = chooseFont_(ToQFont(now), this);
  if (!chosen) return;
  SettingsChange change;
  change.font = {textWindow, ToFontLook(*chosen, now.colour)};
  Apply(change);
}

void SettingsDialog::ChooseSavedGameFile() {
  // The editor does the choosing; the field then shows whatever file is stored afterwards.
  editor_.ChooseSavedGameFile();
  ShowSavedGameName();
}

void SettingsDialog::ShowSavedGameName() {
  const std::filesystem::path file(editor_.Settings().options.SavedGameFile);
  // Only the file name part is shown, so "saves/contest.dat" appears as "contest.dat".
  savedGame_->setText(QString::fromStdString(file.filename().string()));
}

bool SettingsDialog::eventFilter(QObject* watched, QEvent* event) {
  // Only savedGame_ gets special handling; every other object goes to the base filter.
  if (watched != savedGame_) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    ChooseSavedGameFile();
    // Returning true consumes the event, so the field does nothing further with it.
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
      ChooseSavedGameFile();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ExecSettingsDialog(SettingsEditor& editor, SettingsPage page, QWidget* parent) {
  // The dialog lives on the stack, so exec() blocks until it closes and it is destroyed when this
  // function returns.
  SettingsDialog dialog(editor, parent);
  dialog.ShowPage(page);
  dialog.exec();
}

}  // namespace tovk::ui
