#pragma once

#include <filesystem>
#include <string>

namespace assetgen {

// A folder tree built beside its final place and moved there in one step, so that readers see the
// old tree or the new one and never a half-written one. The destructor deletes whatever is left at
// the staging place: the unfinished tree after a failure (the old tree stays as it was), or the
// replaced tree after commit().
class StagedTree {
  public:
    // Stages next to `destination`, in the same parent folder (so the move is a rename).
    explicit StagedTree(std::filesystem::path destination);
    ~StagedTree();
    StagedTree(const StagedTree&) = delete;
    StagedTree& operator=(const StagedTree&) = delete;

    // The staged path of a file of the tree, with its folders created.
    [[nodiscard]] std::filesystem::path prepare(const std::string& relativePath) const;

    // Swaps the staged tree into place and removes the tree it replaced. Throws
    // std::filesystem::filesystem_error when the move fails.
    void commit();

  private:
    std::filesystem::path destination;
    std::filesystem::path staging;
};

} // namespace assetgen
