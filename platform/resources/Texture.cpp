#include "platform/resources/Texture.h"

#include "platform/base/Log.h"
#include "platform/resources/FileBytes.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace engine {

namespace {

// Every texture keeps its pixels as RGBA bytes, whatever the file held.
SDL_Surface* toRgba(SDL_Surface* surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) {
        return surface;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

// The largest picture decoded: a side of 16384 pixels and 64 million pixels in all (256 MiB of
// RGBA), far above any sheet, and below what a damaged header could make the decoder allocate.
constexpr std::uint32_t largestSide = 16384;
constexpr std::uint64_t largestArea = std::uint64_t{64} << 20;

bool withinLimits(std::uint32_t width, std::uint32_t height, const char* format,
                  std::string& failure) {
    if (width == 0 || height == 0 || width > largestSide || height > largestSide ||
        std::uint64_t{width} * height > largestArea) {
        failure = std::string("the ") + format + " picture is " + std::to_string(width) + " by " +
                  std::to_string(height) + " pixels, more than the engine decodes";
        return false;
    }
    return true;
}

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return value;
}

// Walks a PNG file's chunks up to IEND. SDL_image's PNG reader does not notice the end of its
// input, so a chunk that claims more bytes than the file holds would keep the decoder reading
// nothing for ever; such a file is refused here instead, with the reason in `failure`.
bool pngIsWhole(std::string_view bytes, std::string& failure) {
    constexpr std::size_t signature = 8;
    std::size_t at = signature;
    bool first = true;
    while (true) {
        if (bytes.size() < at || bytes.size() - at < 12) {
            failure = "the PNG file is cut short";
            return false;
        }
        const std::uint32_t length = bigEndian32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - 12) {
            failure = "the PNG file is cut short in its " + std::string(type) + " chunk";
            return false;
        }
        if (first) {
            if (type != "IHDR" || length < 8) {
                failure = "the PNG file does not begin with its header";
                return false;
            }
            if (!withinLimits(bigEndian32(bytes, at + 8), bigEndian32(bytes, at + 12), "PNG",
                              failure)) {
                return false;
            }
            first = false;
        }
        if (type == "IEND") {
            return true;
        }
        at += 12 + std::size_t{length};
    }
}

// The size a JPEG file's frame header gives, found by walking its segments up to it.
bool jpegSize(std::string_view bytes, std::uint32_t& width, std::uint32_t& height,
              std::string& failure) {
    const auto byte = [&bytes](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
    std::size_t at = 2;
    while (bytes.size() >= at + 4) {
        if (byte(at) != 0xFF) {
            break;
        }
        const std::uint8_t marker = byte(at + 1);
        // Fill bytes, and markers that stand alone without a length.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) {
            break;
        }
        const std::size_t length = std::size_t{byte(at + 2)} << 8 | byte(at + 3);
        if (length < 2 || length > bytes.size() - at - 2) {
            failure = "the JPEG file is cut short";
            return false;
        }
        const bool frameHeader =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            if (length < 7) {
                break;
            }
            height = std::uint32_t{byte(at + 5)} << 8 | byte(at + 6);
            width = std::uint32_t{byte(at + 7)} << 8 | byte(at + 8);
            return withinLimits(width, height, "JPEG", failure);
        }
        at += 2 + length;
    }
    failure = "the JPEG file has no frame header";
    return false;
}

// Checks a picture file's bytes and reads its size without decoding its pixels: a PNG must be
// whole, a JPEG must have a frame header; anything else is refused.
bool pictureSize(std::string_view bytes, int& width, int& height, std::string& failure) {
    constexpr std::string_view pngSignature{"\x89PNG\r\n\x1a\n", 8};
    std::uint32_t w = 0;
    std::uint32_t h = 0;
    if (bytes.substr(0, pngSignature.size()) == pngSignature) {
        if (!pngIsWhole(bytes, failure)) {
            return false;
        }
        // pngIsWhole has checked that the header chunk is there and within the limits.
        w = bigEndian32(bytes, 16);
        h = bigEndian32(bytes, 20);
    } else if (bytes.size() >= 2 && static_cast<std::uint8_t>(bytes[0]) == 0xFF &&
               static_cast<std::uint8_t>(bytes[1]) == 0xD8) {
        if (!jpegSize(bytes, w, h, failure)) {
            return false;
        }
    } else {
        failure = "not a PNG or JPEG picture";
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

} // namespace

SDL_Surface* decodePicture(std::string_view bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) {
        return nullptr;
    }
    // Only the two formats the games ship: SDL_image's other loaders are reached by a
    // signature alone and are far less hardened against damaged files.
    const bool png = IMG_isPNG(source) != 0;
    const bool jpeg = !png && IMG_isJPG(source) != 0;
    std::string failure;
    if (png && !pngIsWhole(bytes, failure)) {
        IMG_SetError("%s", failure.c_str());
        SDL_RWclose(source);
        return nullptr;
    }
    SDL_Surface* picture = png ? IMG_LoadPNG_RW(source) : jpeg ? IMG_LoadJPG_RW(source) : nullptr;
    if (!png && !jpeg) {
        IMG_SetError("not a PNG or JPEG picture");
    }
    SDL_RWclose(source);
    return picture;
}

namespace {

// The picture's pixels, or null with the reason in `failure`. The bytes are read first, so a
// folder, a pipe or a read error is reported like any other unreadable picture.
SDL_Surface* readPicture(const std::string& path, std::string& failure) {
    const std::optional<std::string> bytes = FileBytes::read(path, failure);
    if (!bytes) {
        return nullptr;
    }
    if (bytes->size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        failure = "the file is too large";
        return nullptr;
    }
    SDL_Surface* picture = toRgba(decodePicture(*bytes));
    if (!picture) {
        const char* reason = IMG_GetError();
        failure = reason != nullptr && *reason != '\0' ? reason : "not a picture SDL_image reads";
    }
    return picture;
}

void reportUnreadable(const std::string& path, const std::string& failure) {
    logTagged("engine", "cannot read picture %s: %s", path.c_str(), failure.c_str());
}

} // namespace

Texture* Texture::createFromFile(const std::string& path) {
    std::string failure;
    Texture* texture = createFromFile(path, failure);
    if (!failure.empty()) {
        reportUnreadable(path, failure);
    }
    return texture;
}

Texture* Texture::createFromFile(const std::string& path, std::string& failure) {
    auto* texture = new Texture();
    texture->path_ = path;
    failure.clear();
    // Only the size now: the pixels are decoded when they are first asked for.
    if (const std::optional<std::string> bytes = FileBytes::read(path, failure)) {
        if (bytes->size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
            failure = "the file is too large";
        } else {
            (void)pictureSize(*bytes, texture->width_, texture->height_, failure);
        }
    }
    return finishCreate(texture, true);
}

Texture* Texture::createFromSurface(SDL_Surface* surface) {
    auto* texture = new Texture();
    texture->replaceSurface(toRgba(surface));
    return finishCreate(texture, true);
}

Texture::~Texture() {
    SDL_FreeSurface(surface_);
}

SDL_Surface* Texture::surface() const {
    if (surface_ == nullptr && !path_.empty() && !isEmpty()) {
        std::string failure;
        surface_ = readPicture(path_, failure);
        if (surface_ == nullptr) {
            // The header was sound but the pixels are not (or the file has gone since): the
            // picture is empty from now on, reported once.
            reportUnreadable(path_, failure);
            width_ = 0;
            height_ = 0;
        } else {
            width_ = surface_->w;
            height_ = surface_->h;
            ++decodeCount_;
        }
    }
    return surface_;
}

void Texture::releasePixels() {
    if (!path_.empty()) {
        SDL_FreeSurface(std::exchange(surface_, nullptr));
    }
}

void Texture::reload() {
    if (!path_.empty()) {
        releasePixels();
        ++generation_;
    }
}

void Texture::replaceSurface(SDL_Surface* surface) {
    SDL_FreeSurface(surface_);
    surface_ = surface;
    width_ = surface ? surface->w : 0;
    height_ = surface ? surface->h : 0;
    ++generation_;
}

} // namespace engine
