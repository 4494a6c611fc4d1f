#include "PngEncoder.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>
#include <zlib.h>

namespace assetgen {

namespace {

// Streams of zlib's fast levels (1 to 3) inflate two to three times faster than those of the
// default level 6 for these pictures; 3 is the smallest of them.
constexpr int COMPRESSION_LEVEL = 3;
constexpr std::uint8_t FILTER_NONE = 0;
constexpr std::uint8_t COLOR_TYPE_RGBA = 6;

void appendBigEndian32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>(value >> shift & 0xFF));
    }
}

// Length, type, data and the CRC of type and data.
void appendChunk(std::string& out, std::string_view type, std::string_view data) {
    appendBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.append(type);
    out.append(data);
    const auto* covered = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    const uLong crc = crc32(crc32(0, nullptr, 0), covered, static_cast<uInt>(out.size() - typeAt));
    appendBigEndian32(out, static_cast<std::uint32_t>(crc));
}

// The rows, each led by its filter byte, as one zlib stream.
std::string compressedRows(const Image& image) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height()));
    const std::uint8_t* pixels = image.bytes().data();
    for (int y = 0; y < image.height(); ++y) {
        raw.push_back(FILTER_NONE);
        const std::uint8_t* row = pixels + rowBytes * static_cast<std::size_t>(y);
        raw.insert(raw.end(), row, row + rowBytes);
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, raw.data(),
                  static_cast<uLong>(raw.size()), COMPRESSION_LEVEL) != Z_OK) {
        throw std::runtime_error("cannot compress a picture of " + std::to_string(image.width()) +
                                 "x" + std::to_string(image.height()) + " pixels");
    }
    out.resize(size);
    return out;
}

} // namespace

std::string encodePng(const Image& image) {
    std::string header;
    appendBigEndian32(header, static_cast<std::uint32_t>(image.width()));
    appendBigEndian32(header, static_cast<std::uint32_t>(image.height()));
    // 8 bits a channel, RGBA, deflate, adaptive filtering (method 0), no interlace.
    header += {8, static_cast<char>(COLOR_TYPE_RGBA), 0, 0, 0};

    std::string png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", compressedRows(image));
    appendChunk(png, "IEND", {});
    return png;
}

} // namespace assetgen
