// The bands of the contest, in the order of the band box.
#pragma once

namespace tovk {

constexpr const char* kBands[] = {"80", "40", "20", "15", "10"};
constexpr int kBandCount = 5;

}  // namespace tovk
