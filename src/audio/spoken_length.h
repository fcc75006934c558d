// How long words take to say: the airtime of a line is worked out from its
// words without synthesising them, so that a run has the same times heard or
// silent.
#pragma once

#include <string_view>

namespace tovk::audio {

// How long `words` take espeak-ng to say at `rate` words per minute, its own
// silence before and after left out. Counted from the spelling: syllables,
// consonants and words, each with the weight measured on the lines of whole
// timed runs; a number counts as its words ("76": seventy-six), a group of
// letters without a vowel as the letters spelled out ("MDC").
double SpokenSeconds(std::string_view words, int rate);

}  // namespace tovk::audio
