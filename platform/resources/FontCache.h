#pragma once

#include "platform/base/Ref.h"

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

struct _TTF_Font;

namespace engine {

class Texture;

// Open TrueType faces by path and size, and rendered texts. A font that cannot be opened is
// reported once per path.
class FontCache {
  public:
    FontCache();
    ~FontCache();
    // The face at `path` (an asset path) in `pointSize`, or null.
    [[nodiscard]] _TTF_Font* font(const std::string& path, int pointSize);
    // `text` rendered white on transparent (the label tints it), or an empty texture. The
    // result is autoreleased; callers retain it.
    [[nodiscard]] Texture* renderText(const std::string& path, int pointSize,
                                      const std::string& text);
    void clear();

  private:
    // Drops rendered texts that nothing but the cache holds once there are many of them.
    void trimTexts();

    std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;
    std::set<std::string> warned_;
    std::map<std::tuple<std::string, int, std::string>, Ref<Texture>> texts_;
};

} // namespace engine
