/*
 * Keeps ready-made copies of picture cells, each found by its upload, cell, size and flip. find()
 * stamps an entry with the current frame and makes its texture on a repeated request; endFrame()
 * drops entries with old stamps and moves the frame number on, so it must run once per frame for
 * the ages to count frames.
 */
#include "platform/render/ScaledCopyCache.h"

#include <functional>

namespace engine {

namespace {

// Frames a copy is kept without being drawn: a second's worth.
constexpr unsigned kKeptFrames = 60;

} // namespace

ScaledCopyCache::~ScaledCopyCache() {
    clear();
}

std::size_t ScaledCopyCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = key.upload;
    // Mixes in the remaining fields that Key's == compares, so equal keys hash alike.
    for (const int part : {key.cell.x, key.cell.y, key.cell.w, key.cell.h, key.width, key.height,
                           static_cast<int>(key.flip)}) {
        hash = hash * 1000003U ^ std::hash<int>{}(part);
    }
    return hash;
}

SDL_Texture* ScaledCopyCache::find(SDL_Renderer* target, SDL_Texture* source, const Key& key) {
    const auto [entry, isNew] = copies_.try_emplace(key);
    Copy& copy = entry->second;
    // First asked for in frame 5, a cell gets its copy in frame 6 (5 + 1 >= 6); asked for again
    // only in frame 7, it starts over (6 < 7).
    const bool askedForRecently = !isNew && copy.lastFrame + 1 >= frame_;
    copy.lastFrame = frame_;
    if (!copy.texture && askedForRecently) {
        copy.texture = make(target, source, key);
    }
    return copy.texture;
}

SDL_Texture* ScaledCopyCache::make(SDL_Renderer* target, SDL_Texture* source, const Key& key) {
    SDL_Texture* copy = SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!copy) {
        return nullptr;
    }
    // The caller's target and the source's blend mode are put back below, even when the copy
    // fails.
    SDL_Texture* drawingTarget = SDL_GetRenderTarget(target);
    SDL_BlendMode blendMode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(source, &blendMode);
    // Texel for texel as SDL would copy it onto the frame, alpha and all.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    const bool made =
        SDL_SetRenderTarget(target, copy) == 0 &&
        SDL_RenderCopyEx(target, source, &key.cell, nullptr, 0, nullptr, key.flip) == 0;
    SDL_SetRenderTarget(target, drawingTarget);
    SDL_SetTextureBlendMode(source, blendMode);
    if (!made) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    return copy;
}

void ScaledCopyCache::destroy(const Copy& copy) {
    // A cell asked for once has no copy yet.
    if (copy.texture) {
        SDL_DestroyTexture(copy.texture);
    }
}

void ScaledCopyCache::endFrame() {
    std::erase_if(copies_, [this](const auto& entry) {
        // An entry last asked for in frame 10 stays while frame_ is at most 70 and goes when frame
        // 71 ends.
        if (entry.second.lastFrame + kKeptFrames >= frame_) {
            return false;
        }
        destroy(entry.second);
        return true;
    });
    ++frame_;
}

void ScaledCopyCache::clear() {
    for (const auto& [key, copy] : copies_) {
        destroy(copy);
    }
    copies_.clear();
}

} // namespace engine
