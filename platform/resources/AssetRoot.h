#pragma once

#include <string>
#include <utility>

namespace engine {

// The folder that relative asset paths ("loading.png", "dot2dot/dotsgfx.plist") resolve in.
class AssetRoot {
  public:
    explicit AssetRoot(std::string folder) : folder_(std::move(folder)) {}

    // The path of an asset: relative paths are taken from the folder, absolute ones (and every
    // path when the folder is empty) are kept as they are.
    [[nodiscard]] std::string resolve(const std::string& relative) const;

  private:
    std::string folder_;
};

} // namespace engine
