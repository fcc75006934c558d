// Tests of the settings dialog over the main window.
#pragma once

#include <QObject>

namespace tovk::testing {

// Qt Test runs each private slot below as one test case, in declaration order, through the
// QTEST_MAIN runner. Each case builds its own WindowFixture, so no window, game or settings file
// is shared between cases.
class SettingsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void okAppliesCallsignCheckAndTimeout();
  void okRenamesThePoolStationThatCarriesTheNewCallsign();
  void cancelAndCloseBoxKeepOnlyWhatTookEffectAtOnce();
  void cancelIsOfferedOnlyOnTheTimeOutPage();
  void openingLoadsTheGameAndRederivesPowerAndSide();
  void optionBoxesChangeTheGameAtOnce();
  void soundPageChangesTheSoundAtOnceAndCopyByEarTurnsAutoDetectOff();
  void bandPageSetsTheDifficultyAndTheSoundPageFollows();
  void colourLabelsRecolourTheirPartsAndRepaintTheMap();
  void fontsMenuGivesATextWindowTheChosenFont();
  void saveGameFieldChoosesTheFile();
  void settingsMenuOpensMyStationAndEveryControlIsNamed();
  void timeoutButtonTakesItsLengthFromTheDialog();
};

}  // namespace tovk::testing
