/*
 * Bakes a colour into a duplicate of a texture's pixels and wraps the result as a new texture; the
 * source's pixels stay as they were.
 */
#include "platform/resources/Tint.h"

#include "platform/resources/Texture.h"

#include <SDL.h>

namespace engine {

Texture* createTintedCopy(const Texture& source, Color3 tint) {
    SDL_Surface* copy = source.surface() ? SDL_DuplicateSurface(source.surface()) : nullptr;
    if (copy) {
        // Texture pixels are RGBA bytes in memory order.
        for (int y = 0; y < copy->h; ++y) {
            // Rows are stepped by pitch, which may be larger than 4 bytes times the width.
            auto* pixel = static_cast<Uint8*>(copy->pixels) + y * copy->pitch;
            for (int x = 0; x < copy->w; ++x, pixel += 4) {
                // A tint of 255 keeps the channel and 0 clears it; 200 tinted by 128 gives 25600 /
                // 255 = 100, rounded down.
                pixel[0] = static_cast<Uint8>(pixel[0] * tint.r / 255);
                pixel[1] = static_cast<Uint8>(pixel[1] * tint.g / 255);
                pixel[2] = static_cast<Uint8>(pixel[2] * tint.b / 255);
            }
        }
    }
    return Texture::createFromSurface(copy);
}

} // namespace engine
