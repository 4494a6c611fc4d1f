#pragma once

#include "platform/resources/Texture.h"

#include <memory>
#include <unordered_map>
#include <utility>

namespace engine {

// The pictures a renderer uploaded, one per texture, as the renderer's own `Picture` (its
// texture object and what it learnt of the pixels). An upload stands while its texture lives
// and holds the pixels it was made from: a texture freed (its address may now be another's) or
// given new pixels (a new generation) is uploaded again. `release` frees a renderer's picture,
// which the renderer's pending batch may still name: a stale one is released only after the
// `flushPending` the renderer hands in.
template <class Picture> class UploadCache {
  public:
    using Release = void (*)(const Picture& picture);

    explicit UploadCache(Release release) : release_(release) {}
    UploadCache(const UploadCache&) = delete;
    UploadCache& operator=(const UploadCache&) = delete;
    ~UploadCache() = default;

    // The current upload of `texture`, or null; a stale one is released (after
    // `flushPending`) and forgotten.
    template <class FlushPending>
    [[nodiscard]] const Picture* find(const Texture& texture, FlushPending&& flushPending) {
        auto found = uploads_.find(&texture);
        if (found == uploads_.end()) {
            return nullptr;
        }
        Upload& upload = found->second;
        // An expired token means the address now belongs to another texture.
        if (!upload.lifetime.expired() && upload.generation == texture.generation()) {
            return &upload.picture;
        }
        flushPending();
        release_(upload.picture);
        uploads_.erase(found);
        return nullptr;
    }

    // Keeps `picture` as the upload of `texture`'s current pixels.
    const Picture& add(const Texture& texture, Picture picture) {
        const auto [entry, inserted] = uploads_.insert_or_assign(
            &texture, Upload{texture.lifetime(), texture.generation(), std::move(picture)});
        return entry->second.picture;
    }

    // Releases the uploads of textures freed since (at the end of a frame, when no batch is
    // pending).
    void releaseDead() {
        std::erase_if(uploads_, [this](const auto& entry) {
            if (!entry.second.lifetime.expired()) {
                return false;
            }
            release_(entry.second.picture);
            return true;
        });
    }

    // Releases every upload (the caller flushed first).
    void releaseAll() {
        for (auto& [texture, upload] : uploads_) {
            release_(upload.picture);
        }
        uploads_.clear();
    }

    // Forgets every upload without releasing it: the context it lived in is gone.
    void forgetAll() { uploads_.clear(); }

  private:
    struct Upload {
        std::weak_ptr<const void> lifetime;
        unsigned generation = 0;
        Picture picture;
    };

    Release release_;
    std::unordered_map<const Texture*, Upload> uploads_;
};

} // namespace engine
