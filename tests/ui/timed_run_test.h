// Tests of the "Timed run..." dialog and of a timed run in the window.
#pragma once

#include <QObject>

namespace tovk::testing {

class TimedRunTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogOffersTheDefaultsAndAnswersWhatIsChosen();
  void runFollowsItsClockAndEndsWithTheResultsFirst();
};

}  // namespace tovk::testing
