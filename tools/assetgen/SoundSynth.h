#pragma once

#include "Manifest.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace assetgen {

// Mono 16-bit samples at SOUND_SAMPLE_RATE.
constexpr int SOUND_SAMPLE_RATE = 44100;
using Samples = std::vector<std::int16_t>;

// The sound for the named file. An effect plays its tune: a rising chime, a soft low tone, a
// short fanfare or a gentle pop (0.1 to 0.7 s), a monster's call (0.5 to 0.6 s) or a take-off's
// whoosh (2 s). A loop plays its melody (20 to 27 s of music, see Tunes.h), quietly, so that a
// voice carries over it, and starts and ends in silence, so that it repeats without a click.
// Speech says the entry's text in Danish, or without a text babbles gliding syllables. The key
// and the melody come from the name, so every file sounds different and the same every time.
[[nodiscard]] Samples synthesize(const SoundEntry& sound);

} // namespace assetgen
