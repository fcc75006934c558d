// Running commands on the game: disabled buttons, the timer tick, the
// read-outs and the settings applied as the dialog applies them.
#include "term/command_runner.h"

#include "engine/actions.h"
#include "term/command.h"
#include "term/term_fixture.h"

namespace tovk::term {
namespace {

// Run parses a line and runs it on the fixture's session and screen, as the terminal does with a
// typed line.
class CommandRunnerTest : public TermFixture {
 protected:
  void Run(const std::string& line) { RunCommand(session, screen, ParseCommand(line)); }
};

// A refused command prints "off |" with the input as typed, sends nothing and draws no random
// numbers.
TEST_F(CommandRunnerTest, aDisabledButtonIsRefusedAndDoesNothing) {
  g.SetButtonEnabled(Command::CallCq, false);
  Run("call  cq");
  EXPECT_EQ(Printed(), (Lines{"off | call  cq"}));
  EXPECT_TRUE(g.Lines(TextWindow::Outgoing).empty());
  EXPECT_TRUE(random.ranges.empty());
}

// Enter picks the step from the contact state; with ssHeardCQ it is the call button, so disabling
// it blocks Enter, and once enabled the call goes out as "K1ABC DE" plus the own call, with busy
// back at 0.
TEST_F(CommandRunnerTest, enterTakesTheNextStepUnlessItsButtonIsDisabled) {
  g.contact.StationState = ssHeardCQ;  // a station heard: the step is the call button
  g.contact.Hiscall = "K1ABC";
  g.SetButtonEnabled(Command::CallStation, false);
  Run("enter");
  EXPECT_EQ(Printed(), (Lines{"off | enter"}));
  EXPECT_TRUE(g.Lines(TextWindow::Outgoing).empty());

  g.SetButtonEnabled(Command::CallStation, true);
  Run("enter");
  ASSERT_FALSE(g.Lines(TextWindow::Outgoing).empty());
  EXPECT_EQ(g.Lines(TextWindow::Outgoing).back(), "K1ABC DE " + g.own.Mycall.str());
  EXPECT_EQ(g.busy, 0);
}

// Each error line quotes the input that caused it; the band error also lists the accepted bands.
TEST_F(CommandRunnerTest, unknownAndWrongCommandsAreReported) {
  Run("dance");
  Run("band 6");
  Run("show Nothing");
  EXPECT_EQ(Printed(), (Lines{"err | unknown command: dance",
                              "err | band must be one of 80 40 20 15 10: band 6",
                              "err | unknown variable: Nothing"}));
}

// With the timer off a tick does nothing, so AutoCQ stays on; with it on, one tick sees the
// station in hand, ends the repetition and turns the timer off.
TEST_F(CommandRunnerTest, tickRunsTheAutoCqTimerOnlyWhileItIsEnabled) {
  g.contact.StationState = ssCalledMe;  // a station in hand ends the repetition at the next tick
  g.radio.AutoCQ = true;
  Run("tick");
  EXPECT_TRUE(g.radio.AutoCQ);  // timer off: nothing happened

  g.SetAutoCqTimer(true);
  Run("tick");
  EXPECT_FALSE(g.autoCqTimer);
  EXPECT_FALSE(g.radio.AutoCQ);
  EXPECT_EQ(g.busy, 0);
}

// The earlier Printed() drains the output of typing, so only the status and fields lines are
// compared; fields shows the five entries between bars, the call in capitals in the second slot.
TEST_F(CommandRunnerTest, statusShowsAllNineteenPanelsAndFieldsTheFiveEntries) {
  LayOutStatusBar(g);
  g.log.Mynumber = 1;
  RefreshDisplay(g);
  Run("type call k1abc");
  Printed();
  Run("status");
  Run("fields");
  EXPECT_EQ(Printed(),
            (Lines{"status| GMT 21:00 Local 16:00 Op 00:00:00 QSo's 0 Sections 0 Score 0 Q/hr - "
                   "Dups 0 Lids 0 --",
                   "fields| ||K1ABC||"}));
}

// Setting the call gives "K1ABC/3" and rebuilds the CQ text while the check keeps "68"; setting
// the check then leaves the call and the timeout untouched.
TEST_F(CommandRunnerTest, settingCallOrCheckKeepsTheOtherAndTheTimeout) {
  g.options.TimeoutHours = 1;
  g.options.TimeoutMinutes = 20;
  Run("set Mycall k1abc");
  EXPECT_EQ(g.own.Mycall, "K1ABC/3");
  EXPECT_EQ(g.own.CQText, "Tovk de K1ABC/3 SS");
  EXPECT_EQ(g.own.Mycheck, "68");
  Run("set Mycheck 72");
  EXPECT_EQ(g.own.Mycheck, "72");
  EXPECT_EQ(g.own.Mycall, "K1ABC/3");
  EXPECT_EQ(g.options.TimeoutHours, 1);
  EXPECT_EQ(g.options.TimeoutMinutes, 20);
  Run("show Mycall");
  EXPECT_EQ(Printed(), (Lines{"show| Mycall=K1ABC/3"}));
}

// 1000 W gives precedence B and power factor 10, 100 W factor 40; none of the settings prints
// anything.
TEST_F(CommandRunnerTest, settingPowerSideAndOptions) {
  Run("set power 1000");
  EXPECT_EQ(g.own.Myprec, "B");
  EXPECT_EQ(g.own.PowerFactor, 10);
  Run("set power 100");
  EXPECT_EQ(g.own.PowerFactor, 40);
  Run("set SectionPosition R");
  EXPECT_EQ(g.options.SectionPosition, "R");
  Run("set AutoClear off");
  Run("set AutoSave on");
  EXPECT_FALSE(g.options.AutoClear);
  EXPECT_TRUE(g.options.AutoSave);
  EXPECT_TRUE(Printed().empty());
}

// CopyByEar on also turns AutoDetect off; the station's words then show only as "(heard)", the
// game's own notice as written, and clearing the contact reveals the real words as a "rev" line.
TEST_F(CommandRunnerTest, soundSettingsGoIntoTheGameAndCopyByEarPrintsHeardThenRevealed) {
  Run("set Sound off");
  Run("set Noise 12");
  Run("set Filter 3.0");
  Run("set Monitor on");
  Run("set CopyByEar on");
  EXPECT_EQ(g.options.Sound, (SoundOptions{false, 80, 12, "3.0", 100, true, true}));
  EXPECT_FALSE(g.options.AutoDetect);
  EXPECT_TRUE(Printed().empty());

  // A station's line is heard, the game's own notice shown; the contact's
  // end shows what was heard.
  g.Say(ByStationInHand(g).Words("Q1AAA UR 12 A K1AA Check 55 CT"));
  g.AppendLine(TextWindow::Incoming, "*** No response");
  Run("clr xchg");
  EXPECT_EQ(Printed(), (Lines{"in  | (heard)", "in  | *** No response",
                              "rev | Q1AAA UR 12 A K1AA Check 55 CT"}));
}

}  // namespace
}  // namespace tovk::term
