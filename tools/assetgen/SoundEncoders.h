#pragma once

#include "SoundSynth.h"

#include <cstdint>
#include <vector>

namespace assetgen {

// MPEG layer III, constant bit rate, without an info tag or ID3 tags (nothing that varies).
// Throws std::runtime_error when the encoder refuses its settings.
[[nodiscard]] std::vector<std::uint8_t> encodeMp3(const Samples& samples);

// Ogg Vorbis with the given stream serial number (fixed, so that files are reproducible).
[[nodiscard]] std::vector<std::uint8_t> encodeOgg(const Samples& samples, int serial);

} // namespace assetgen
