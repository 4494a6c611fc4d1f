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

// A picture in memory (RGBA pixels), loaded from a file or made from a surface. A missing or
// corrupt file gives an empty texture (0 x 0) and a log line. The renderer uploads the pixels
// when it first draws them.
class Texture : public Object {
  public:
    [[nodiscard]] static Texture* createFromFile(const std::string& path);
    // The same without the log line: `failure` gets the reason a file could not be read (empty
    // when it could), for callers that report unreadable files their own way.
    [[nodiscard]] static Texture* createFromFile(const std::string& path, std::string& failure);
    // Takes ownership of `surface` (converted to RGBA).
    [[nodiscard]] static Texture* createFromSurface(SDL_Surface* surface);
    ~Texture() override;

    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    [[nodiscard]] bool isEmpty() const { return width() == 0 || height() == 0; }
    // The file the texture was read from (empty for a made texture).
    [[nodiscard]] const std::string& path() const { return path_; }
    // Reads the file again (after a GL context re-creation); a made texture keeps its pixels.
    void reload();
    // Incremented whenever the pixels change, so renderers know to upload again.
    [[nodiscard]] unsigned generation() const { return generation_; }
    [[nodiscard]] SDL_Surface* surface() const { return surface_; }
    // Expires when the texture is destroyed: renderers keep their uploads of it under this
    // token, so an upload never outlives its texture and a new texture at the same address
    // is never mistaken for the old one.
    [[nodiscard]] std::weak_ptr<const void> lifetime() const { return lifetime_; }

  private:
    Texture() = default;
    void replaceSurface(SDL_Surface* surface);

    std::string path_;
    SDL_Surface* surface_ = nullptr;
    unsigned generation_ = 0;
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

} // namespace engine
