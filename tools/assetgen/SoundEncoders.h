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
// Speech, which has little above 8 kHz and lasts long: half the bytes of an effect.
inline constexpr Mp3Form SPEECH_MP3{32, SOUND_SAMPLE_RATE / 2};
// Music loops: soft tones with few overtones, the longest sounds of all.
inline constexpr Mp3Form MUSIC_MP3{24, SOUND_SAMPLE_RATE / 2};

// MPEG layer III, constant bit rate, without an info tag or ID3 tags (nothing that varies).
// Throws std::runtime_error when the encoder refuses its settings.
[[nodiscard]] std::vector<std::uint8_t> encodeMp3(const Samples& samples, Mp3Form form);

// How an ogg file is written: an effect at the full rate, a long sound (speech, music) at half
// the rate and a lower quality, as the mp3 files are.
enum class OggForm { Effect, LongSound };

// Ogg Vorbis with the given stream serial number (fixed, so that files are reproducible).
[[nodiscard]] std::vector<std::uint8_t> encodeOgg(const Samples& samples, int serial,
                                                  OggForm form = OggForm::Effect);

} // namespace assetgen
