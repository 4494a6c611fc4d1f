#include "SoundEncoders.h"

#include <lame/lame.h>
#include <memory>
#include <stdexcept>

namespace assetgen {

namespace {

// LAME's own rule for the size of its output buffer.
std::size_t outputBound(std::size_t samples) {
    return samples * 5 / 4 + 7200;
}

} // namespace

std::vector<std::uint8_t> encodeMp3(const Samples& samples, Mp3Form form) {
    std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    if (!lame) {
        throw std::runtime_error("cannot start the mp3 encoder");
    }
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_in_samplerate(lame.get(), SOUND_SAMPLE_RATE);
    lame_set_out_samplerate(lame.get(), form.sampleRate);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), form.kilobits);
    lame_set_quality(lame.get(), 5);
    // The info frame records encoder details and delays; leaving it and the ID3 tags out keeps
    // every byte a function of the samples alone.
    lame_set_bWriteVbrTag(lame.get(), 0);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) {
        throw std::runtime_error("the mp3 encoder refused its settings");
    }
    std::vector<std::uint8_t> out(outputBound(samples.size()));
    const int written = lame_encode_buffer(lame.get(), const_cast<short*>(samples.data()), nullptr,
                                           static_cast<int>(samples.size()), out.data(),
                                           static_cast<int>(out.size()));
    if (written < 0) {
        throw std::runtime_error("mp3 encoding failed");
    }
    std::vector<std::uint8_t> tail(7200);
    const int flushed = lame_encode_flush(lame.get(), tail.data(), static_cast<int>(tail.size()));
    if (flushed < 0) {
        throw std::runtime_error("mp3 encoding failed");
    }
    out.resize(written);
    out.insert(out.end(), tail.begin(), tail.begin() + flushed);
    return out;
}

} // namespace assetgen
