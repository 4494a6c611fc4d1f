#pragma once

#include <SDL.h>
#include <cstddef>
#include <unordered_map>

namespace engine {

// Copies of picture cells at another size or mirrored, for SDL's software renderer: it blits a
// picture at its own size with its fast blitters, while a scaled or mirrored copy goes through
// its slow per-pixel path (a large window's pictures are all scaled). A copy is made, by SDL
// itself and so with SDL's pixels, once the same cell was asked for at the same size in two
// frames running (a picture that grows frame by frame would never reuse one), and is kept while
// it is drawn; one not drawn for a second of frames is dropped.
class ScaledCopyCache {
  public:
    // A cell of an upload drawn at `width` x `height`, mirrored or not. `upload` numbers the
    // upload: a texture uploaded again gets a new number, so its old copies are never used.
    struct Key {
        unsigned upload = 0;
        SDL_Rect cell{};
        int width = 0;
        int height = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        friend bool operator==(const Key& a, const Key& b) {
            return a.upload == b.upload && a.cell.x == b.cell.x && a.cell.y == b.cell.y &&
                   a.cell.w == b.cell.w && a.cell.h == b.cell.h && a.width == b.width &&
                   a.height == b.height && a.flip == b.flip;
        }
    };

    ScaledCopyCache() = default;
    ScaledCopyCache(const ScaledCopyCache&) = delete;
    ScaledCopyCache& operator=(const ScaledCopyCache&) = delete;
    ~ScaledCopyCache();

    // The copy of `key`'s cell of `source`, made now with `target` when it was asked for in
    // this frame or the one before; null while it is new or when SDL cannot make it (the caller
    // then draws from `source` itself). Making one switches `target`'s drawing target for a
    // moment: the caller has no drawing of its own pending.
    [[nodiscard]] SDL_Texture* find(SDL_Renderer* target, SDL_Texture* source, const Key& key);
    // Counts a frame and drops the copies not drawn for a second of frames.
    void endFrame();
    // Drops every copy (before the renderer goes).
    void clear();

  private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Copy {
        SDL_Texture* texture = nullptr;
        unsigned lastFrame = 0;
    };

    [[nodiscard]] static SDL_Texture* make(SDL_Renderer* target, SDL_Texture* source,
                                           const Key& key);
    static void destroy(const Copy& copy);

    std::unordered_map<Key, Copy, KeyHash> copies_;
    unsigned frame_ = 1;
};

} // namespace engine
