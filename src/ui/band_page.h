// The settings dialog's "Band" page: the difficulty, the number of callers a
// CQ may bring at once and whether Enter asks for one missing part alone.
// Each takes effect at once, through the same settings change as every other
// front-end.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QWidget>

#include "app/settings_change.h"

namespace tovk::ui {

class BandPage : public QWidget {
  Q_OBJECT

 public:
  BandPage(SettingsEditor& editor, QWidget* parent = nullptr);

  // Shows the settings in force, changing nothing.
  void ShowSettings();

  // --- The controls, for the tests ---
  QComboBox* DifficultyBox() const { return difficulty_; }
  QSpinBox* CallersBox() const { return callers_; }
  QCheckBox* AskOnePartBox() const { return askOnePart_; }

 signals:
  // A difficulty was chosen: the Sound page's noise and speech rate follow.
  void difficultyChosen();

 private:
  void Apply(const SettingsChange& change);

  SettingsEditor& editor_;
  bool showing_ = false;
  QComboBox* difficulty_ = nullptr;
  QSpinBox* callers_ = nullptr;
  QCheckBox* askOnePart_ = nullptr;
};

}  // namespace tovk::ui
