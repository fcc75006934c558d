// The "Timed run..." dialog: the run's minutes (5 to 120), the contest hour
// and band it starts at, a seed to play a band again, and the settings the
// run is played with; Start begins it, Stop ends the run in progress.
#pragma once

#include <QDialog>

#include "app/timed_run.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tovk::ui {

class TimedRunDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TimedRunDialog(const TimedRunOffer& offer, QWidget* parent = nullptr);

  // What the player chose; Cancel until a button says otherwise.
  TimedRunAnswer Answer() const { return answer_; }

  // The parts the tests look at.
  QSpinBox* Minutes() const { return minutes_; }
  QComboBox* Hour() const { return hour_; }
  QComboBox* Band() const { return band_; }
  QLineEdit* Seed() const { return seed_; }
  QLabel* Settings() const { return settings_; }
  QPushButton* StartButton() const { return start_; }
  QPushButton* StopButton() const { return stop_; }

 private:
  void Choose(TimedRunAnswer::Kind kind);

  QSpinBox* minutes_ = nullptr;
  QComboBox* hour_ = nullptr;
  QComboBox* band_ = nullptr;
  QLineEdit* seed_ = nullptr;
  QLabel* settings_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* stop_ = nullptr;
  TimedRunAnswer answer_;
};

// Runs the dialog modally over `parent` and gives the player's answer.
TimedRunAnswer AskTimedRun(const TimedRunOffer& offer, QWidget* parent);

}  // namespace tovk::ui
