// The terminal screen: the tagged output lines and the answers it reads.
#include "term/term_screen.h"

#include "term/term_fixture.h"

namespace tovk::term {
namespace {

using TermScreenTest = TermFixture;

// Each window's tag is padded to three characters before " | ". A message holding "\n\r" is split
// into two msg lines.
TEST_F(TermScreenTest, windowLinesAndMessagesCarryTheirTags) {
  g.AppendLine(TextWindow::Incoming, "K1ABC UR 5A");
  g.AppendLine(TextWindow::Outgoing, "Tovk de Q1AAA SS");
  g.AppendLine(TextWindow::Log, "1977/11/18|21:00|- Start of operation");
  g.ShowMessage("Error Reading file x in line 3\n\rTry again");
  EXPECT_EQ(Printed(), (Lines{"in  | K1ABC UR 5A", "out | Tovk de Q1AAA SS",
                              "log | 1977/11/18|21:00|- Start of operation",
                              "msg | Error Reading file x in line 3", "msg | Try again"}));
}

// Each break character inside a window line becomes a blank, so "\r\n" gives two blanks and the
// output stays on one line.
TEST_F(TermScreenTest, aLineWithABreakStaysOneOutputLine) {
  g.AppendLine(TextWindow::Incoming, "half\r\nline");
  EXPECT_EQ(Printed(), (Lines{"in  | half  line"}));
}

// Queued answers are read one line per question in order; "Yes" counts as yes and "n" as no.
TEST_F(TermScreenTest, questionIsAnsweredByTheNextLine) {
  Type("Yes\nn\n");
  EXPECT_TRUE(screen.AskYesNo("Are you sure ?"));
  EXPECT_FALSE(screen.AskYesNo("Save the game"));
  EXPECT_EQ(Printed(), (Lines{"ask | Are you sure ?", "ask | Save the game"}));
}

// A save request with no title prints "Save As". A bare name is joined to the request's folder, a
// full path is taken as typed, and an empty line gives no file.
TEST_F(TermScreenTest, fileDialogPutsABareNameInItsFolderAndEmptyIsCancel) {
  Type("game1\n/tmp/other.sav\n\n");
  FileRequest save;
  save.save = true;
  save.folder = "/games";
  EXPECT_EQ(screen.ChooseFile(save), "/games/game1");
  FileRequest restore;
  restore.title = "Restore game ?";
  restore.folder = "/games";
  EXPECT_EQ(screen.ChooseFile(restore), "/tmp/other.sav");
  EXPECT_EQ(screen.ChooseFile(restore), std::nullopt);
  EXPECT_EQ(Printed(), (Lines{"file| Save As", "file| Restore game ?", "file| Restore game ?"}));
}

// The line "1 75" sets 1 hour and 59 minutes, so minutes above 59 come out as 59; the call and
// check are left as they were.
TEST_F(TermScreenTest, timeoutDialogOkSetsTheTimeoutAndKeepsCallAndCheck) {
  g.own.Mycall = "K1ABC/3";
  g.own.Mycheck = "72";
  Type("1 75\n");
  screen.RunSettingsDialog(SettingsPage::TimeOut);
  EXPECT_EQ(g.options.TimeoutHours, 1);
  EXPECT_EQ(g.options.TimeoutMinutes, 59);
  EXPECT_EQ(g.own.Mycall, "K1ABC/3");
  EXPECT_EQ(g.own.Mycheck, "72");
  EXPECT_EQ(Printed(), (Lines{"time| hours minutes"}));
}

// An empty answer cancels the dialog and leaves both timeout values unchanged.
TEST_F(TermScreenTest, timeoutDialogCancelKeepsTheLastValues) {
  g.options.TimeoutMinutes = 20;
  Type("\n");
  screen.RunSettingsDialog(SettingsPage::TimeOut);
  EXPECT_EQ(g.options.TimeoutHours, 0);
  EXPECT_EQ(g.options.TimeoutMinutes, 20);
}

// With no input left, every call that waits for an answer throws InputEnded instead of returning.
TEST_F(TermScreenTest, endOfInputWhileWaitingForAnAnswerEndsTheProgram) {
  Type("");
  EXPECT_THROW(screen.AskYesNo("Are you sure ?"), InputEnded);
  EXPECT_THROW(screen.ChooseFile(FileRequest{}), InputEnded);
  EXPECT_THROW(screen.RunSettingsDialog(SettingsPage::TimeOut), InputEnded);
}

// After EndProgram, window lines and messages are dropped instead of printed.
TEST_F(TermScreenTest, nothingIsPrintedOnceTheProgramHasEnded) {
  screen.EndProgram();
  g.AppendLine(TextWindow::Log, "late line");
  g.ShowMessage("late message");
  EXPECT_TRUE(screen.Ended());
  EXPECT_TRUE(Printed().empty());
}

}  // namespace
}  // namespace tovk::term
