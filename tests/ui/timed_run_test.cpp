// The timed run dialog's controls and answer, and a run in the window on a
// virtual clock: the time left on the status bar, the run's end with the
// operating buttons stopped and the results opening with the run.
#include "timed_run_test.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "app/time_source.h"
#include "test_window.h"
#include "ui/progress_chart.h"
#include "ui/results_dialog.h"
#include "ui/timed_run_dialog.h"

namespace tovk::testing {

// The offer sets only the band and the settings text. Minutes, hour and seed come from the
// dialog's own defaults, checked first, and the stop button starts disabled.
void TimedRunTest::dialogOffersTheDefaultsAndAnswersWhatIsChosen() {
  TimedRunOffer offer;
  offer.choice.band = "20";
  offer.settings = "Difficulty standard  Callers 1  Copy by ear on  Sound off";
  ui::TimedRunDialog dialog(offer);
  QCOMPARE(dialog.Minutes()->value(), 30);
  QCOMPARE(dialog.Minutes()->minimum(), 5);
  QCOMPARE(dialog.Minutes()->maximum(), 120);
  QCOMPARE(dialog.Hour()->currentText(), QStringLiteral("Nov 18 21:00"));
  QCOMPARE(dialog.Band()->currentText(), QStringLiteral("20"));
  QCOMPARE(dialog.Settings()->text(), QStringLiteral("Difficulty standard  Callers 1  Copy by ear on  Sound off"));
  QVERIFY(!dialog.StopButton()->isEnabled());  // no run to stop

  dialog.Minutes()->setValue(10);
  // The answer carries the hour list's index, not a clock hour, so choosing entry 3 reads back as
  // `choice.hour == 3`. The seed typed as the text "77" arrives as the number 77.
  dialog.Hour()->setCurrentIndex(3);
  dialog.Seed()->setText(QStringLiteral("77"));
  QTest::mouseClick(dialog.StartButton(), Qt::LeftButton);
  const TimedRunAnswer answer = dialog.Answer();
  QVERIFY(answer.kind == TimedRunAnswer::Kind::Start);
  QCOMPARE(answer.choice.minutes, 10);
  QCOMPARE(answer.choice.hour, 3);
  QCOMPARE(answer.choice.band, std::string("20"));
  QVERIFY(answer.choice.seed == std::optional<std::uint64_t>(77));
}

void TimedRunTest::runFollowsItsClockAndEndsWithTheResultsFirst() {
  VirtualTimeSource time;
  // The window follows the virtual clock, so time moves only when the test calls Pass.
  WindowFixture f({}, false, &time);
  TestWindow& w = *f.window;
  // This replaces the dialog, so RunCommand below opens no real dialog and always starts a
  // 5-minute run with seed 5.
  w.SetTimedRunDialog([](const TimedRunOffer& offer, QWidget*) {
    TimedRunAnswer answer{TimedRunAnswer::Kind::Start, offer.choice};
    answer.choice.minutes = 5;
    answer.choice.hour = 2;  // day 18, 23:00
    answer.choice.seed = 5;
    return answer;
  });
  w.RunCommand(Command::TimedRun);
  QVERIFY(w.RunTimer().isActive());
  QCOMPARE(w.game().StatusText(StatusPanel::OpTime), std::string("5:00"));
  QCOMPARE(w.game().clock.Hour, 23);
  QVERIFY(w.game().IsEnabled(Command::CallCq));
  QVERIFY(!w.session().IsEnabled(Command::Timeout));

  // Pass moves only the virtual clock, and AdvanceTime makes the window catch up. 90 s leaves 5:00
  // − 1:30 = 3:30 on the status bar and moves the game clock from 23:00:00 to 23:01:30.
  time.Pass(std::chrono::seconds(90));
  w.session().AdvanceTime();
  QCOMPARE(w.game().StatusText(StatusPanel::OpTime), std::string("3:30"));
  QCOMPARE(w.game().clock.Minute, 1);
  QCOMPARE(w.game().clock.Second, 30);

  // A further 300 s makes 390 s in all, past the 300-second run. One AdvanceTime ends it: the
  // timer stops, CallCq is disabled and the results dialog opens with one run on its chart.
  time.Pass(std::chrono::seconds(300));
  w.session().AdvanceTime();
  QVERIFY(!w.RunTimer().isActive());
  QVERIFY(!w.game().IsEnabled(Command::CallCq));
  ui::ResultsDialog* results = w.ResultsWindow();
  QVERIFY(results && results->isVisible());
  QCOMPARE(results->TimedRunText(), QStringLiteral("Timed run 5 min  Contacts 0  Rate 0/hr"));
  QCOMPARE(results->Progress()->Runs().size(), std::size_t(1));
}

}  // namespace tovk::testing

QTEST_MAIN(tovk::testing::TimedRunTest)
