#pragma once

// The walk the engine benchmarks animate their sprites with: `count` frames of 16 x 16 pixels
// on one blank sheet, added to the current engine's sprite-frame cache as "walk1.png",
// "walk2.png" and so on. Returns their names in order.
#include "platform/engine/Engine.h"
#include "platform/resources/SpriteFrame.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/Texture.h"

#include <SDL.h>
#include <string>
#include <vector>

inline std::vector<std::string> addWalkFrames(int count) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 16 * count, 16, 32, SDL_PIXELFORMAT_RGBA32);
    engine::Texture* sheet = engine::Texture::createFromSurface(surface);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back("walk" + std::to_string(i + 1) + ".png");
        engine::Engine::current().spriteFrameCache().addSpriteFrame(
            engine::SpriteFrame::create(sheet, {{16.0f * i, 0}, {16, 16}}, false, {}, {16, 16}),
            names.back());
    }
    return names;
}
