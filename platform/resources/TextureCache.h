#pragma once

#include "platform/base/Ref.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace engine {

class Texture;

// Textures by asset path. A path that cannot be read gives an empty texture (cached too) and
// one warning per path for the life of the engine, however often the cache is emptied.
class TextureCache {
  public:
    TextureCache();
    ~TextureCache();
    // The texture for an asset path, loaded on first use.
    [[nodiscard]] Texture* addImage(const std::string& path);
    [[nodiscard]] Texture* find(const std::string& path) const;
    void removeAllTextures();
    // Drops textures that nothing but the cache holds.
    void removeUnusedTextures();
    // Reads every cached texture again from its file.
    void reloadAllTextures();
    [[nodiscard]] std::size_t size() const { return textures_.size(); }
    // The cached pictures whose pixels were decoded at least once, and their pixels in all:
    // what showing them has cost, beside what was only named.
    struct Decoded {
        std::size_t pictures = 0;
        std::uint64_t pixels = 0;
    };
    [[nodiscard]] Decoded decoded() const;

  private:
    std::map<std::string, Ref<Texture>> textures_;
    std::set<std::string> reportedUnreadable_;
};

} // namespace engine
