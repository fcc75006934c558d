// Laying out the log check report.
#include "app/log_check_report.h"

#include <cstdio>
#include <string_view>

#include "world/text.h"

namespace tovk {
namespace {

// `text` and blanks up to `width` characters, and the two blanks between
// columns.
std::string Column(std::string_view text, std::size_t width) {
  // An empty text shows as "-". A text longer than `width` is not cut, so it pushes the later
  // columns right. For example, Column("W1AW", 10) gives the four letters, six blanks for the
  // padding and two blanks after, 12 characters in all.
  std::string column(text.empty() ? std::string_view("-") : text);
  if (column.size() < width) column.append(width - column.size(), ' ');
  return column + "  ";
}

// The start of a contact's row: its serial number, when it was logged and on
// which band.
std::string ContactColumns(const LoggedContact& contact) {
  char time[40];
  // Only the serial, day, hour and minute come from the contact; the year and month are fixed in
  // the format. Serial 7 logged at 14:05 on day 19 gives five blanks, "7", two blanks, the date
  // ending "-19", "1405" and two blanks.
  std::snprintf(time, sizeof time, "  %4d  1977-11-%02d %02d%02d  ", contact.serial, contact.day,
                contact.hour, contact.minute);
  std::string columns(time);
  columns += Column(contact.band, 4);
  return columns;
}

// Lines up over ContactColumns: "QSO" over the right-aligned serial, "Time" over the date and
// time, and "Band" over the band column of four plus two blanks.
constexpr std::string_view kContactHeading = "   QSO  Time             Band  ";

std::string PartName(Part part) {
  switch (part) {
    case Part::Number:
      return "number";
    case Part::Precedence:
      return "precedence";
    case Part::Check:
      return "check";
    case Part::Section:
      return "section";
    // Any other part, Part::Call included, is named "call".
    default:
      return "call";
  }
}

// A section's title with its count, and "none" when nothing was removed so.
void Heading(std::string& text, const LogCheck& check, Removal why, std::string_view title,
             std::string_view columns) {
  // The count comes from the same reason that the loops after each Heading filter on. When it is
  // zero, those loops add no rows under the "none".
  const int count = RemovedCount(check, why);
  text += '\n';
  text += title;
  text += ": " + std::to_string(count) + "\n";
  if (count == 0) {
    text += "  none\n";
    return;
  }
  text += kContactHeading;
  text += columns;
  text += '\n';
}

std::string Figures(int contacts, int sections, int score) {
  return std::to_string(contacts) + " contacts, " + std::to_string(sections) + " sections, score " +
         FormatScore(score);
}

}  // namespace

std::string LogCheckReport(const LogCheck& check, const std::string& mycall) {
  std::string text = "Log check report: " + mycall + "\n\n";
  // The claimed and checked lines share one layout, so their figures can be read one above the
  // other.
  text += "Claimed    " +
          Figures(check.claimedContacts, check.claimedSections, check.claimedScore) + "\n";
  text += "Checked    " +
          Figures(check.checkedContacts, check.checkedSections, check.checkedScore) + "\n";
  text += "Accuracy   " + std::to_string(check.accuracy) + "% of the parts copied by ear right\n";
  text += "Penalties  " + std::to_string(check.penalties);
  text += check.penalties > 0 ? " (one contact for each busted call)\n" : "\n";

  Heading(text, check, Removal::BustedCall, "Busted calls", "Logged      Right");
  for (const RemovedContact& removed : check.removed) {
    if (removed.why != Removal::BustedCall) continue;
    text += ContactColumns(removed.contact) + Column(removed.contact.call, 10) + removed.rightCall +
            "\n";
  }

  Heading(text, check, Removal::IncorrectExchange, "Incorrect exchanges",
          "Call        Part        Logged      Right");
  for (const RemovedContact& removed : check.removed) {
    if (removed.why != Removal::IncorrectExchange) continue;
    // An incorrect exchange gives one row for each wrong part, and each row repeats the contact's
    // serial, time, band and call.
    for (const CopyMistake& wrong : removed.wrongParts) {
      text += ContactColumns(removed.contact) + Column(removed.contact.call, 10) +
              Column(PartName(wrong.part), 10) + Column(wrong.logged, 10) +
              (wrong.right.empty() ? "-" : wrong.right) + "\n";
    }
  }

  Heading(text, check, Removal::Duplicate, "Duplicates", "Call        First worked");
  for (const RemovedContact& removed : check.removed) {
    if (removed.why != Removal::Duplicate) continue;
    // The serial of the earlier contact that worked the same call.
    text += ContactColumns(removed.contact) + Column(removed.contact.call, 10) + "QSO " +
            std::to_string(removed.firstSerial) + "\n";
  }
  return text;
}

}  // namespace tovk
