/*
 * Keeps one texture per asset path, keyed by the path as the caller gave it, before it is resolved
 * to a file. Lookups hand out plain pointers, while the references in the map keep the textures
 * alive until a removal drops them.
 */
#include "platform/resources/TextureCache.h"

#include "platform/base/Current.h"
#include "platform/base/Log.h"
#include "platform/resources/AssetRoot.h"
#include "platform/resources/Texture.h"

#include <iterator>

namespace engine {

TextureCache::TextureCache() = default;

// Defined here because the header only declares Texture, and destroying the map's references needs
// the whole type.
TextureCache::~TextureCache() = default;

Texture* TextureCache::addImage(const std::string& path) {
    auto found = textures_.find(path);
    if (found != textures_.end()) {
        return found->second.get();
    }
    const std::string file = Current<AssetRoot>::get().resolve(path);
    std::string failure;
    Texture* texture = Texture::createFromFile(file, failure);
    // Once per path for the engine's life: emptying the cache does not make the file readable.
    if (!failure.empty() && reportedUnreadable_.insert(path).second) {
        logTagged("engine", "cannot read picture %s: %s", file.c_str(), failure.c_str());
    }
    textures_.emplace(path, texture);
    return texture;
}

Texture* TextureCache::find(const std::string& path) const {
    auto found = textures_.find(path);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the map's own reference, so a caller that keeps only the plain pointer from
    // addImage() loses its texture here.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

TextureCache::Decoded TextureCache::decoded() const {
    Decoded decoded;
    for (const auto& [path, texture] : textures_) {
        if (texture->decodeCount() > 0) {
            ++decoded.pictures;
            // Widened before multiplying, so the product is not computed in int. A 200 x 100
            // picture adds 20000 once, however often it was decoded.
            decoded.pixels += static_cast<std::uint64_t>(texture->width()) *
                              static_cast<std::uint64_t>(texture->height());
        }
    }
    return decoded;
}

void TextureCache::reloadAllTextures() {
    for (auto& [path, texture] : textures_) {
        texture->reload();
    }
}

} // namespace engine
