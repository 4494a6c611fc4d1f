#include "platform/resources/Texture.h"

#include "platform/core/Log.h"
#include "platform/resources/FileBytes.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <limits>
#include <optional>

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
            const std::uint32_t width = bigEndian32(bytes, at + 8);
            const std::uint32_t height = bigEndian32(bytes, at + 12);
            if (width == 0 || height == 0 || width > largestSide || height > largestSide ||
                std::uint64_t{width} * height > largestArea) {
                failure = "the PNG picture is " + std::to_string(width) + " by " +
                          std::to_string(height) + " pixels, more than the engine decodes";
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
    texture->replaceSurface(readPicture(path, failure));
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

int Texture::width() const {
    return surface_ ? surface_->w : 0;
}

int Texture::height() const {
    return surface_ ? surface_->h : 0;
}

void Texture::reload() {
    if (path_.empty()) {
        return;
    }
    // A file that has gone since the first read keeps the pixels already in memory.
    std::string failure;
    if (SDL_Surface* picture = readPicture(path_, failure)) {
        replaceSurface(picture);
    } else {
        reportUnreadable(path_, failure);
    }
}

void Texture::replaceSurface(SDL_Surface* surface) {
    SDL_FreeSurface(surface_);
    surface_ = surface;
    ++generation_;
}

} // namespace engine
