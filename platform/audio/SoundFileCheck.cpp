/*
 * Judges a sound by its leading bytes: the signature picks the Ogg, RIFF or MPEG check, and the
 * first rule that fails returns as a sentence. The MPEG check works out the first frame's length
 * from its header to find where the next one must start. Bytes are read unchecked, so a length
 * test comes before each read.
 */
#include "platform/audio/SoundFileCheck.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

namespace {

// The cast keeps bytes from 0x80 up positive where char is signed; without it a comparison with
// 0xff would fail. The index must lie inside the view.
std::uint8_t byteAt(std::string_view bytes, std::size_t index) {
    return static_cast<std::uint8_t>(bytes[index]);
}

std::optional<std::string> oggFault(std::string_view bytes) {
    // A page: "OggS", version, header type, granule (8), serial (4), sequence (4), CRC (4),
    // the number of segments, then their lengths.
    constexpr std::size_t fixedHeader = 27;
    if (bytes.size() < fixedHeader) {
        return "the Ogg stream is cut short in its first page";
    }
    if (byteAt(bytes, 4) != 0) {
        return "the Ogg stream has an unknown version";
    }
    // Bit 0x02 marks the page that begins a logical stream.
    if ((byteAt(bytes, 5) & 0x02) == 0) {
        return "the Ogg stream does not begin with a first page";
    }
    const std::size_t segments = byteAt(bytes, 26);
    if (bytes.size() < fixedHeader + segments) {
        return "the Ogg stream is cut short in its first page";
    }
    // The segment lengths add up to the page body. One segment of 30 bytes puts the body at 28 and
    // the next page at 58.
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i) {
        body += byteAt(bytes, fixedHeader + i);
    }
    const std::size_t bodyStart = fixedHeader + segments;
    if (bytes.size() < bodyStart + body) {
        return "the Ogg stream is cut short in its first page";
    }
    // substr throws when its start lies past the end, so the size test above has to come first.
    if (bytes.substr(bodyStart, 7) != std::string_view("\x01vorbis", 7)) {
        return "the Ogg stream holds no Vorbis sound";
    }
    // The comment and set-up packets follow on pages of their own.
    if (bytes.substr(bodyStart + body, 4) != "OggS") {
        return "the Ogg stream is cut short after its first page";
    }
    return std::nullopt;
}

// The length in bytes of the MPEG audio frame whose header starts at `at`, or 0 when no valid
// header is there.
std::size_t mpegFrameLength(std::string_view bytes, std::size_t at) {
    // A header opens with eleven set bits: all of the first byte and the top three of the second.
    if (at + 4 > bytes.size() || byteAt(bytes, at) != 0xff ||
        (byteAt(bytes, at + 1) & 0xe0) != 0xe0) {
        return 0;
    }
    const unsigned version = (byteAt(bytes, at + 1) >> 3) & 0x03; // 3: MPEG 1, 2: MPEG 2, 0: 2.5
    const unsigned layer = (byteAt(bytes, at + 1) >> 1) & 0x03;   // 1: layer III
    const unsigned bitrateIndex = byteAt(bytes, at + 2) >> 4;
    const unsigned rateIndex = (byteAt(bytes, at + 2) >> 2) & 0x03;
    const unsigned padding = (byteAt(bytes, at + 2) >> 1) & 0x01;
    // Reserved values, and bitrate index 0 (free format), which gives no length. Index 15 and rate
    // 3 would also read past the tables below.
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
        return 0;
    }
    // Kilobits per second by bitrate index. The mpeg2Layer3 table also serves Layer II of MPEG 2
    // and 2.5.
    constexpr std::array<unsigned, 15> mpeg1Layer3{0,   32,  40,  48,  56,  64,  80, 96,
                                                   112, 128, 160, 192, 224, 256, 320};
    constexpr std::array<unsigned, 15> mpeg2Layer3{0,  8,  16, 24,  32,  40,  48, 56,
                                                   64, 80, 96, 112, 128, 144, 160};
    constexpr std::array<unsigned, 15> mpeg1Layer2{0,   32,  48,  56,  64,  80,  96, 112,
                                                   128, 160, 192, 224, 256, 320, 384};
    constexpr std::array<unsigned, 15> mpeg1Layer1{0,   32,  64,  96,  128, 160, 192, 224,
                                                   256, 288, 320, 352, 384, 416, 448};
    constexpr std::array<unsigned, 15> mpeg2Layer1{0,   32,  48,  56,  64,  80,  96, 112,
                                                   128, 144, 160, 176, 192, 224, 256};
    constexpr std::array<unsigned, 3> mpeg1Rates{44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    // MPEG 2 halves the rate and 2.5 quarters it: 44100, 22050, 11025.
    const unsigned rate = mpeg1Rates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    // The layer field counts down: 3 is Layer I, 2 is Layer II, 1 is Layer III.
    const unsigned kbps = layer == 3   ? (mpeg1 ? mpeg1Layer1 : mpeg2Layer1)[bitrateIndex]
                          : layer == 2 ? (mpeg1 ? mpeg1Layer2 : mpeg2Layer3)[bitrateIndex]
                                       : (mpeg1 ? mpeg1Layer3 : mpeg2Layer3)[bitrateIndex];
    if (layer == 3) {
        return (12 * kbps * 1000 / rate + padding) * 4;
    }
    // A frame's samples divided by eight bits: 1152 give 144, and the 576 of the later versions'
    // Layer III give 72. At 128 kbps and 44100 Hz a frame is 417 bytes, or 418 padded.
    const unsigned samplesPerEighth = layer == 1 && !mpeg1 ? 72 : 144;
    return samplesPerEighth * kbps * 1000 / rate + padding;
}

std::optional<std::string> mpegFault(std::string_view bytes) {
    std::size_t start = 0;
    if (bytes.starts_with("ID3")) {
        if (bytes.size() < 10) {
            return "the MP3 file is cut short in its tag";
        }
        // The size holds seven bits per byte with the top bit clear, so 00 00 02 01 means 257.
        std::size_t tagSize = 0;
        for (std::size_t i = 6; i < 10; ++i) {
            if ((byteAt(bytes, i) & 0x80) != 0) {
                return "the MP3 file's tag has a malformed size";
            }
            tagSize = tagSize << 7 | byteAt(bytes, i);
        }
        // The stored size leaves out the ten-byte header and the optional ten-byte footer.
        const bool footer = (byteAt(bytes, 5) & 0x10) != 0;
        start = 10 + tagSize + (footer ? 10 : 0);
        if (start >= bytes.size()) {
            return "the MP3 file holds a tag and no sound";
        }
    }
    const std::size_t first = mpegFrameLength(bytes, start);
    if (first == 0) {
        return "no MPEG audio frame where the sound should begin";
    }
    if (start + first > bytes.size()) {
        return "the MP3 file is cut short in its first frame";
    }
    // Up to three bytes may trail the first frame, too few for a header; four or more must begin
    // with a valid one.
    if (start + first < bytes.size() && mpegFrameLength(bytes, start + first) == 0 &&
        bytes.size() - (start + first) >= 4) {
        return "the MP3 file's second frame is damaged";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> soundFileFault(std::string_view bytes) {
    if (bytes.empty()) {
        return "the file is empty";
    }
    if (bytes.starts_with("OggS")) {
        return oggFault(bytes);
    }
    // The form type sits at byte 8, after the chunk size, which is not compared with the file's
    // length.
    if (bytes.starts_with("RIFF")) {
        return bytes.size() >= 12 && bytes.substr(8, 4) == "WAVE"
                   ? std::nullopt
                   : std::optional<std::string>("a RIFF file that holds no WAVE sound");
    }
    if (bytes.starts_with("ID3") || (byteAt(bytes, 0) == 0xff)) {
        return mpegFault(bytes);
    }
    return "not an Ogg, MP3 or WAVE sound";
}

} // namespace engine
