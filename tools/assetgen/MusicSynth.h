#pragma once

#include "SoundSynth.h"
#include "Tunes.h"

namespace assetgen {

// The tune played in the key of `keyHz` (its key note, which the melody rises an octave above
// and dips a few steps below: a child's singing range when the key lies between C4 and F4): the
// melody on its lead instrument, a soft bass on the bar's root and fifth, and the chord plucked
// lightly on the other beats, at most `peak` of full scale. Every note fades in and out, and
// everything has died away before the end, so the loop starts over without a click. Throws
// std::logic_error when the melody does not fill its bars or the chords do not match them.
[[nodiscard]] Samples playTune(const Tune& tune, double keyHz, double peak);

} // namespace assetgen
