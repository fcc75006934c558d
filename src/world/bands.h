// The contest's bands in the order of the band box, the frequency a contact
// on each is given in an exported log, and the contest's hours.
#pragma once

#include <string_view>

#include "world/logbook.h"

namespace tovk {

constexpr const char* kBands[] = {"80", "40", "20", "15", "10"};
constexpr int kBandCount = 5;
int BandIndex(std::string_view band);         // -1 for an unknown band
int BandFrequencyKhz(std::string_view band);  // in kHz, 0 for an unknown band

// Contest hour of a contact, 0 for day 18 from 21:00 on; the contest's 54
// hours are 0..53 (kContestHours, world/clock.h).
int ContestHour(const LoggedContact& contact);

}  // namespace tovk
