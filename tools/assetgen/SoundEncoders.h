#pragma once

#include "SoundSynth.h"

#include <cstdint>
#include <vector>

namespace assetgen {

// The bit rate and sample rate of an mp3 file.
struct Mp3Form {
    int kilobits;
    int sampleRate;
};
// Short effects keep their full bandwidth.
inline constexpr Mp3Form EFFECT_MP3{64, SOUND_SAMPLE_RATE};
// Music and speech, which have little above 8 kHz and last long: a quarter of the bytes.
inline constexpr Mp3Form LONG_MP3{32, SOUND_SAMPLE_RATE / 2};

// MPEG layer III, constant bit rate, without an info tag or ID3 tags (nothing that varies).
// Throws std::runtime_error when the encoder refuses its settings.
[[nodiscard]] std::vector<std::uint8_t> encodeMp3(const Samples& samples, Mp3Form form);

// Ogg Vorbis with the given stream serial number (fixed, so that files are reproducible).
[[nodiscard]] std::vector<std::uint8_t> encodeOgg(const Samples& samples, int serial);

} // namespace assetgen
