/*
 * Joins relative asset paths to a folder, adding a slash only where the folder lacks one.
 */
#include "platform/resources/AssetRoot.h"

namespace engine {

std::string AssetRoot::resolve(const std::string& relative) const {
    if (relative.starts_with('/') || folder_.empty()) {
        return relative;
    }
    if (folder_.ends_with('/')) {
        return folder_ + relative;
    }
    return folder_ + "/" + relative;
}

} // namespace engine
