#include "platform/resources/FontCache.h"

#include "platform/base/Current.h"
#include "platform/base/Log.h"
#include "platform/resources/AssetRoot.h"
#include "platform/resources/FileBytes.h"
#include "platform/resources/Texture.h"

#include <SDL_ttf.h>

namespace engine {

namespace {

// Rendered texts kept before the ones nobody shows are dropped.
constexpr std::size_t textsKept = 256;

} // namespace

FontCache::FontCache() {
    // SDL_ttf counts its initialisations; the destructor balances this one.
    if (TTF_Init() != 0) {
        logTagged("engine", "cannot initialise TrueType fonts: %s", TTF_GetError());
    }
}

FontCache::~FontCache() {
    clear();
    TTF_Quit();
}

_TTF_Font* FontCache::font(const std::string& path, int pointSize) {
    const auto key = std::make_pair(path, pointSize);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) {
        return found->second;
    }
    // Checked first: SDL_ttf would wait forever on a pipe and report a folder vaguely.
    const std::string file = Current<AssetRoot>::get().resolve(path);
    std::string failure;
    TTF_Font* opened = nullptr;
    if (FileBytes::isReadableFile(file, failure)) {
        opened = TTF_OpenFont(file.c_str(), pointSize);
        if (!opened) {
            failure = TTF_GetError();
        }
    }
    if (!opened && warned_.insert(path).second) {
        logTagged("engine", "cannot open font %s: %s", path.c_str(), failure.c_str());
    }
    // A face that failed stays null in the cache, so it is not tried on every label.
    fonts_.emplace(key, opened);
    return opened;
}

Texture* FontCache::renderText(const std::string& path, int pointSize, const std::string& text) {
    auto key = std::make_tuple(path, pointSize, text);
    auto found = texts_.find(key);
    if (found != texts_.end()) {
        return found->second.get();
    }
    TTF_Font* face = font(path, pointSize);
    SDL_Surface* rendered = nullptr;
    if (face && !text.empty()) {
        rendered = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered) {
            logTagged("engine", "cannot render \"%s\" with %s: %s", text.c_str(), path.c_str(),
                      TTF_GetError());
        }
    }
    Texture* texture = Texture::createFromSurface(rendered);
    trimTexts();
    texts_.emplace(std::move(key), texture);
    return texture;
}

void FontCache::clear() {
    texts_.clear();
    for (auto& [key, face] : fonts_) {
        if (face) {
            TTF_CloseFont(face);
        }
    }
    fonts_.clear();
}

void FontCache::trimTexts() {
    if (texts_.size() < textsKept) {
        return;
    }
    std::erase_if(texts_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

} // namespace engine
