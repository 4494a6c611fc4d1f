#include "StagedTree.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace assetgen {

namespace fs = std::filesystem;

StagedTree::StagedTree(fs::path destinationFolder) : destination(std::move(destinationFolder)) {
    if (destination.filename().empty()) {
        destination = destination.parent_path();
    }
    if (!destination.parent_path().empty()) {
        fs::create_directories(destination.parent_path());
    }
    // The process id keeps two generators running at once from sharing a staging folder.
    staging = destination;
    staging += ".staging-" + std::to_string(getpid());
    fs::remove_all(staging);
    fs::create_directory(staging);
}

StagedTree::~StagedTree() {
    std::error_code ignored;
    fs::remove_all(staging, ignored);
}

fs::path StagedTree::prepare(const std::string& relativePath) const {
    const fs::path path = staging / relativePath;
    fs::create_directories(path.parent_path());
    return path;
}

void StagedTree::commit() {
    // Exchanging the two names replaces an existing tree atomically; the old tree then lies at the
    // staging name and is removed with it.
    if (renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, destination.c_str(), RENAME_EXCHANGE) != 0) {
        if (errno != ENOENT && errno != EINVAL && errno != ENOSYS) {
            throw fs::filesystem_error("cannot move the new tree into place", staging, destination,
                                       std::error_code(errno, std::generic_category()));
        }
        // No tree there yet, or a file system without exchange: move the old tree aside first.
        fs::path aside = staging;
        aside += ".old";
        const bool replacing = fs::exists(destination);
        if (replacing) {
            fs::rename(destination, aside);
        }
        fs::rename(staging, destination);
        if (replacing) {
            fs::remove_all(aside);
        }
    }
}

} // namespace assetgen
