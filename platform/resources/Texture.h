#pragma once

#include "platform/base/Object.h"

#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

// Decodes the bytes of a PNG or JPEG file, told apart by their signatures. Null when the bytes
// are neither, damaged, cut short or a PNG larger than 16384 pixels a side or 64 million pixels
// (IMG_GetError says why); the caller frees the surface.
[[nodiscard]] SDL_Surface* decodePicture(std::string_view bytes);

// A picture (RGBA pixels), read from a file or made from a surface. A file is checked and its
// size read when the texture is made, but its pixels are decoded only when first asked for
// (a picture that is never drawn is never decoded), and a renderer that holds its own copy lets
// go of them, so a drawn picture is held once. A missing or damaged file gives an empty texture
// (0 x 0) and a log line.
class Texture : public Object {
  public:
    [[nodiscard]] static Texture* createFromFile(const std::string& path);
    // The same without the log line: `failure` gets the reason a file could not be read (empty
    // when it could), for callers that report unreadable files their own way.
    [[nodiscard]] static Texture* createFromFile(const std::string& path, std::string& failure);
    // Takes ownership of `surface` (converted to RGBA).
    [[nodiscard]] static Texture* createFromSurface(SDL_Surface* surface);
    ~Texture() override;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] bool isEmpty() const { return width_ == 0 || height_ == 0; }
    // The file the texture was read from (empty for a made texture).
    [[nodiscard]] const std::string& path() const { return path_; }
    // The pixels, decoded from the file here when they are not held. Null for an empty texture,
    // and for one whose file can no longer be decoded: it turns empty, with one log line.
    [[nodiscard]] SDL_Surface* surface() const;
    // Lets go of the decoded pixels of a texture read from a file, once a renderer holds its
    // own copy; the next surface() reads the file again. A made texture keeps its pixels: it
    // has no file to read them from.
    void releasePixels();
    // Whether the decoded pixels are held now.
    [[nodiscard]] bool holdsPixels() const { return surface_ != nullptr; }
    // How often the pixels were decoded from the file (never for a made texture): once when
    // first drawn, and again after releasePixels() or reload() when they are asked for once
    // more.
    [[nodiscard]] unsigned decodeCount() const { return decodeCount_; }
    // After a GL context re-creation: the file is read again on the next use, and renderers
    // upload again. A made texture keeps its pixels.
    void reload();
    // Incremented whenever the pixels change, so renderers know to upload again.
    [[nodiscard]] unsigned generation() const { return generation_; }
    // Expires when the texture is destroyed: renderers keep their uploads of it under this
    // token, so an upload never outlives its texture and a new texture at the same address
    // is never mistaken for the old one.
    [[nodiscard]] std::weak_ptr<const void> lifetime() const { return lifetime_; }

  private:
    Texture() = default;
    void replaceSurface(SDL_Surface* surface);

    std::string path_;
    // Decoded on demand for a texture read from a file, hence mutable.
    mutable SDL_Surface* surface_ = nullptr;
    mutable int width_ = 0;
    mutable int height_ = 0;
    mutable unsigned decodeCount_ = 0;
    unsigned generation_ = 0;
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

} // namespace engine
