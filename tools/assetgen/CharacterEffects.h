#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

// Sounds of things in a game rather than answers to a touch, added into `mix` (samples at
// SOUND_SAMPLE_RATE, filled over its whole length) at most 0.5 of full scale. The noise comes
// from `seed`, so the same seed gives the same sound.

// A rocket taking off: noise through a resonant filter whose pitch sweeps up over the whole
// sound, growing out of a low rumble and thinning away at the end.
void whoosh(std::vector<double>& mix, std::uint32_t seed);

// Five monsters a child tells apart by ear, none of them frightening: a low purring growl, a
// springy boing that wobbles upwards, a bird's two squawks, a crocodile's two snaps and a hoot
// that rises and falls.
void growl(std::vector<double>& mix);
void boing(std::vector<double>& mix);
void squawk(std::vector<double>& mix);
void chomp(std::vector<double>& mix, std::uint32_t seed);
void hoot(std::vector<double>& mix);

} // namespace assetgen
