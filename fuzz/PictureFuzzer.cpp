// Feeds arbitrary bytes to the picture loader (PNG or JPEG by signature), then converts what
// decodes to the RGBA pixels every texture keeps.
#include "platform/resources/Texture.h"

#include <SDL.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    {
        const char* name = "the picture";
        SDL_Surface* picture = engine::decodePicture(bytes);
        if (picture == nullptr) {
            return 0;
        }
        if (picture->w <= 0 || picture->h <= 0 || picture->pixels == nullptr) {
            std::fprintf(stderr, "picture_fuzzer: a decoded %s has no pixels\n", name);
            std::abort();
        }
        // The RGBA pixels every texture keeps.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
        if (rgba != nullptr && (rgba->w != picture->w || rgba->h != picture->h)) {
            std::fprintf(stderr, "picture_fuzzer: converting %s changed its size\n", name);
            std::abort();
        }
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(picture);
    }
    return 0;
}
