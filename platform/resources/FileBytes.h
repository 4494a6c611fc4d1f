#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// Reads asset files without ever throwing or blocking: only a regular file is opened (a named
// pipe would wait for a writer forever, a device could be endless), and never more than
// `limit` bytes. On failure the result is empty and `failure` holds the reason in plain words.
class FileBytes {
  public:
    // The largest asset the engine reads whole: well above any picture, atlas or sound.
    static constexpr std::size_t kAssetLimit = std::size_t{256} << 20;

    [[nodiscard]] static std::optional<std::string>
    read(const std::string& path, std::string& failure, std::size_t limit = kAssetLimit);
    // Whether `path` names a regular file that can be opened for reading; the reason if not.
    [[nodiscard]] static bool isReadableFile(const std::string& path, std::string& failure);
};

} // namespace engine
