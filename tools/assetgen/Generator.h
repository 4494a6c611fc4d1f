#pragma once

#include "Manifest.h"

#include <filesystem>

namespace assetgen {

// Draws, encodes and copies everything the manifest lists into `destination`, replacing the tree
// there as a whole once everything has been written; on failure nothing there changes. Text is
// drawn with `fontFile`, which is also the face installed for every font entry. Throws
// ManifestError for a fault of an entry and std::runtime_error for anything else.
void generateAssets(const Manifest& manifest, const std::filesystem::path& fontFile,
                    const std::filesystem::path& destination);

} // namespace assetgen
