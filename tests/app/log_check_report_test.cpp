// The checkers' arithmetic on one scripted log, with a correct contact, a
// busted call, a wrong check, a duplicate (busted as well: it stays a
// duplicate, without penalty), NWT copied as "YU" and a contact not copied by
// ear; the results lines and the report's layout it gives.
#include "app/log_check_report.h"

#include <gtest/gtest.h>

#include "support/logbook_lines.h"
#include "support/recording_screen.h"
#include "support/scripted_random.h"

namespace tovk {
namespace {

// No overview here; the scripted log has six contacts, and the sixth, W6XYZ, is given no sent
// exchange, so it is the one not copied by ear.
TEST(CheckersArithmetic, removesBustsWrongExchangesAndDupesAndChargesOneContactPerBust) {
  testing::RecordingScreen screen;
  testing::ScriptedRandom random;
  Game g(screen, random);
  // Each row's call, number, precedence, check and section line up with the ExchangeText fields
  // below, so the checker can compare what was logged with what was sent part by part.
  testing::RestoreLogbook(g, {
                                 "1977/11/18|21:05|K1AA      | 40|    7| A | 12| CT  |    1",
                                 "1977/11/18|21:09|K2BD      | 40|   12| B | 55| EMA |    2",
                                 "1977/11/18|21:12|K3CC      | 20|    3| A | 61| WPA |    3",
                                 "1977/11/18|21:20|K1AA      | 20|   20| A | 12| CT  |    4",
                                 "1977/11/18|21:25|VE8XX     | 15|  012| B | 55| YU  |    5",
                                 "1977/11/18|21:30|W6XYZ     | 15|   40| U | 70| SF  |    6",
                             });
  const ExchangeText sent[] = {{"7", "A", "K1AA", "12", "CT"},
                               {"12", "B", "K2BB", "55", "EMA"},
                               {"3", "A", "K3CC", "67", "WPA"},
                               {"20", "A", "K1AX", "12", "CT"},
                               {"12", "B", "VE8XX", "55", "NWT"}};
  // Only the first five rows get what the station really sent, which is why check.checked is 5 and
  // not 6.
  for (int i = 0; i < 5; ++i) g.log.book[i].contact.sent = sent[i];
  // The next QSO number 7 means six claimed contacts, as the report's "Claimed 6" shows.
  g.log.Mynumber = 7;
  // The expected scores fit contacts times two times sections: 6 × 2 × 5 = 60 claimed and (3 − 1
  // penalty) × 2 × 3 = 12 checked.
  g.log.SectionsWorked = 5;

  const LogCheck check = CheckLogCopiedByEar(g);
  EXPECT_EQ(check.checked, 5);
  // Only QSO 1 and QSO 5 match in every part, since "YU" is taken for NWT; QSO 4 has the right
  // check but a busted call.
  EXPECT_EQ(check.correct, 2);
  EXPECT_EQ(check.accuracy, 88);  // 22 parts of 25
  // Three parts are wrong out of 5 × 5: K2BD's call, K3CC's check and K1AA's call. QSO 4 is
  // removed once, as a duplicate of QSO 1, and its busted call brings no penalty.
  ASSERT_EQ(check.removed.size(), 3u);
  EXPECT_EQ(check.removed[0].why, Removal::BustedCall);
  EXPECT_EQ(check.removed[1].why, Removal::IncorrectExchange);
  EXPECT_EQ(check.removed[2].why, Removal::Duplicate);
  // K1AA, VE8XX and W6XYZ count, in CT, NWT and SF; K2BD costs one more.
  EXPECT_EQ(LogCheckLines(check),
            (std::vector<std::string>{
                "Log check: 5 contacts copied by ear, 2 correct, accuracy 88%",
                "Checked score 12 (claimed 60)",
                "Claimed 6 contacts, 5 sections; checked 3 contacts, 3 sections",
                "Removed: busted calls 1, incorrect exchanges 1, duplicates 1",
                "Penalties 1: one contact for each busted call (QSO 2)",
                "QSO 2 busted call K2BD, right K2BB",
                "QSO 3 wrong check 61, right 67",
                "QSO 4 busted call K1AA, right K1AX",
            }));
  EXPECT_EQ(HistoryCheckedScore(check), 12);

  // QSO 4 appears in the report only under duplicates, while LogCheckLines above still lists its
  // busted call.
  EXPECT_EQ(LogCheckReport(check, "Q1AAA"),
            "Log check report: Q1AAA\n"
            "\n"
            "Claimed    6 contacts, 5 sections, score 60\n"
            "Checked    3 contacts, 3 sections, score 12\n"
            "Accuracy   88% of the parts copied by ear right\n"
            "Penalties  1 (one contact for each busted call)\n"
            "\n"
            "Busted calls: 1\n"
            "   QSO  Time             Band  Logged      Right\n"
            "     2  1977-11-18 2109  40    K2BD        K2BB\n"
            "\n"
            "Incorrect exchanges: 1\n"
            "   QSO  Time             Band  Call        Part        Logged      Right\n"
            "     3  1977-11-18 2112  20    K3CC        check       61          67\n"
            "\n"
            "Duplicates: 1\n"
            "   QSO  Time             Band  Call        First worked\n"
            "     4  1977-11-18 2120  20    K1AA        QSO 1\n");
}

}  // namespace
}  // namespace tovk
