#pragma once

#include "Manifest.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace assetgen {

// Mono 16-bit samples at SOUND_SAMPLE_RATE.
constexpr int SOUND_SAMPLE_RATE = 44100;
using Samples = std::vector<std::int16_t>;

// A placeholder sound for the named file: an effect is a few short tones (0.1 to 0.6 s), a loop a
// soft tone pattern that starts and ends in silence, speech a babble of gliding syllables. Pitches
// and rhythm come from the name, so every file sounds different and the same every time.
[[nodiscard]] Samples synthesize(const SoundEntry& sound);

} // namespace assetgen
