// The logbook's entries as the Log window shows them, and the contacts the
// exports read from it.
#include "world/logbook.h"

#include <gtest/gtest.h>

namespace tovk {
namespace {

LoggedContact Contact(std::string call, std::string number, std::string section, int serial) {
  return {.day = 19,
          .hour = 2,
          .minute = 40,
          .call = std::move(call),
          .band = "20",
          .number = std::move(number),
          .prec = "B",
          .check = "52",
          .section = std::move(section),
          .serial = serial,
          .sent = std::nullopt};
}

LoggedEvent Event(LogbookEvent what, int hours = 0, int minutes = 0) {
  return {18, 21, 5, what, hours, minutes};
}

// Copied by ear, what the station sent goes with the contact as a value:
// copies compare by it and keep their own.
TEST(LogbookTest, whatWasSentIsPartOfTheContact) {
  LoggedContact heard = Contact("K2B", "12", "Z", 2);
  heard.sent = ExchangeText{"12", "B", "K2BB", "52", "Z"};
  LoggedContact copy = heard;
  EXPECT_EQ(copy, heard);
  copy.sent = ExchangeText{"12", "B", "K2B", "52", "Z"};
  EXPECT_NE(copy, heard);
  EXPECT_EQ(heard.sent->call, "K2BB");
  copy.sent = std::nullopt;
  EXPECT_NE(copy, heard);
  EXPECT_EQ(copy, Contact("K2B", "12", "Z", 2));
}

TEST(LogbookTest, everyEntryHasItsLine) {
  LogbookEntry kept = LogbookEntry::Of(Contact("K2B", "12", "Z", 2));
  kept.text = "1977/11/19|02:40|K2B      | 20|   12| B | 52| Z  |    2";
  const struct {
    LogbookEntry entry;
    const char* line;
  } cases[] = {
      {LogbookEntry::Of(Contact("W6XYZ", "140", "EBAY", 37)),
       "1977/11/19|02:40|W6XYZ     | 20|  140| B | 52| EBAY|   37"},
      // Copied by ear, the number keeps the digits typed.
      {LogbookEntry::Of(Contact("K1A", "012", "Z", 3)),
       "1977/11/19|02:40|K1A       | 20|  012| B | 52| Z   |    3"},
      // Wider than their columns: the number pushes on, the callsign and
      // section are cut, a blank typed in front stays.
      {LogbookEntry::Of(Contact("KA9ABCDEFGH", "99999999", "NYLIX", 10001)),
       "1977/11/19|02:40|KA9ABCDEFG| 20| 99999999| B | 52| NYLI| 10001"},
      {LogbookEntry::Of(Contact(" K1A", "7", "CT", 4)),
       "1977/11/19|02:40| K1A      | 20|    7| B | 52| CT  |    4"},
      {LogbookEntry::Of(Event(LogbookEvent::StartOfOperation)),
       "1977/11/18|21:05|- Start of operation"},
      {LogbookEntry::Of(Event(LogbookEvent::EndOfOperation)),
       "1977/11/18|21:05| - End of operation"},
      {LogbookEntry::Of(Event(LogbookEvent::Timeout, 0, 45)),
       "1977/11/18|21:05|- Timeout for 0 Hours, and 45 minutes"},
      {LogbookEntry::Of(Event(LogbookEvent::OffTheAir, 0, 15)),
       "1977/11/18|21:05|- Timeout for 15 minutes"},
      {LogbookEntry::Of(Event(LogbookEvent::OffTheAir, 2, 10)),
       "1977/11/18|21:05|- Timeout for 2 Hours, and 10 minutes"},
      {kept, "1977/11/19|02:40|K2B      | 20|   12| B | 52| Z  |    2"},
      {LogbookEntry::AsText("N2EQ edited by hand"), "N2EQ edited by hand"},
  };
  for (const auto& c : cases) EXPECT_EQ(LogbookEntryText(c.entry), c.line);
}

// The exports read the contacts as their columns show them and count what
// no log could hold; events and blank lines are neither.
TEST(LogbookTest, readableContactsAndTheEntriesNoExportCanRead) {
  LoggedContact noBand = Contact("K3C", "5", "EMA", 5);
  noBand.band = "99";
  LoggedContact noPrec = Contact("K4D", "6", "EMA", 6);
  noPrec.prec = "";
  const Logbook log = {
      LogbookEntry::Of(Event(LogbookEvent::StartOfOperation)),
      LogbookEntry::Of(Contact(" K1A", "012", "ABCDEF", 1)),
      LogbookEntry::AsText(""),
      LogbookEntry::AsText("N2EQ edited by hand"),
      LogbookEntry::Of(noBand),
      LogbookEntry::Of(noPrec),
  };
  const LogbookContacts read = ReadableContacts(log);
  ASSERT_EQ(read.contacts.size(), 1u);
  EXPECT_EQ(read.contacts[0].call, "K1A");
  EXPECT_EQ(read.contacts[0].section, "ABCD");
  EXPECT_EQ(ContactNumber(read.contacts[0]), 12);
  EXPECT_EQ(read.unread, 3);
}

}  // namespace
}  // namespace tovk
