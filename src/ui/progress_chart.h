// The practice history's timed runs as a chart, oldest to newest: each run's
// rate as a bar and, copied by ear, its accuracy as a dot on a line, the
// bar coloured by the run's difficulty; the same as text for a screen reader.
#pragma once

#include <QWidget>
#include <vector>

#include "world/practice_run.h"

namespace tovk::ui {

class ProgressChart : public QWidget {
  Q_OBJECT

 public:
  explicit ProgressChart(QWidget* parent = nullptr);

  void SetRuns(const std::vector<PracticeRun>& runs);
  const std::vector<PracticeRun>& Runs() const { return runs_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<PracticeRun> runs_;
};

// "Run 1: 90/hr, accuracy 94%, difficulty -. Run 2: ..." or "No timed runs yet."
QString ProgressText(const std::vector<PracticeRun>& runs);

}  // namespace tovk::ui
