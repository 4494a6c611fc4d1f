/*
 * Encodes samples as a one-channel Ogg Vorbis stream held in memory. Samples pass through the
 * Vorbis analysis into blocks, then packets, and the Ogg stream gathers those into pages that
 * appendPage copies to the result. The three header packets have to go in before any sound, and
 * the end must be marked so that the last blocks come out.
 */
#include "SoundEncoders.h"

#include <algorithm>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace assetgen {

namespace {

constexpr float EFFECT_QUALITY = 0.3f;
constexpr float LONG_SOUND_QUALITY = 0.1f;

// Every pair of samples as their mean: half the rate, for sounds with little above 8 kHz.
Samples halved(const Samples& samples) {
    // The last sample of an odd count has no partner and is dropped.
    Samples out(samples.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The sum is formed as int, so two samples of 32767 do not overflow before the division.
        out[i] = static_cast<std::int16_t>((samples[2 * i] + samples[2 * i + 1]) / 2);
    }
    return out;
}

// The page only points into the stream's own buffers, which later calls on the stream reuse, so
// its bytes are copied at once.
void appendPage(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

std::vector<std::uint8_t> encodeOgg(const Samples& sound, int serial, OggForm form) {
    const bool longSound = form == OggForm::LongSound;
    const Samples samples = longSound ? halved(sound) : sound;
    // Must halve together with the samples, or the sound would play at double speed and an octave
    // too high.
    const int rate = longSound ? SOUND_SAMPLE_RATE / 2 : SOUND_SAMPLE_RATE;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, longSound ? LONG_SOUND_QUALITY : EFFECT_QUALITY) !=
        0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("the vorbis encoder refused its settings");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    std::vector<std::uint8_t> out;
    ogg_page page;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // The headers end on a page of their own, as players expect.
    while (ogg_stream_flush(&stream, &page) != 0) {
        appendPage(out, page);
    }

    // Samples go in in chunks; a last call with no samples marks the end of the stream.
    constexpr std::size_t CHUNK = 4096;
    std::size_t at = 0;
    bool ended = false;
    while (!ended) {
        // 10000 samples go in as 4096, 4096 and 1808, and the next pass finds 0 and ends the
        // stream.
        const std::size_t count = std::min(CHUNK, samples.size() - at);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);
            ended = true;
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (std::size_t i = 0; i < count; ++i) {
                // Vorbis takes floats: -32768 becomes -1 and 32767 just under 1.
                buffer[0][i] = samples[at + i] / 32768.0f;
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            at += count;
        }
        // One chunk may complete no block or several, so everything ready is drained before more
        // samples go in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    appendPage(out, page);
                }
            }
        }
    }
    // Packets that did not fill a page are still waiting in the stream.
    while (ogg_stream_flush(&stream, &page) != 0) {
        appendPage(out, page);
    }

    // The block and the analysis state depend on info, so info is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

} // namespace assetgen
