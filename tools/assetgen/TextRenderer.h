#pragma once

#include "Image.h"
#include "Params.h"

#include <filesystem>
#include <map>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace assetgen {

// Renders labels with one TrueType face. Needs TTF_Init to have been called; opened sizes are
// kept until the renderer is destroyed.
class TextRenderer {
  public:
    // Throws std::runtime_error when the face cannot be opened.
    explicit TextRenderer(std::filesystem::path fontFile);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The text's inked pixels (cropped to them) at the largest size that fits into maxWidth by
    // maxHeight pixels, outline included. outline is the width of a rim in outlineColor (0: none).
    [[nodiscard]] Image renderFitted(const std::string& text, int maxWidth, int maxHeight,
                                     Color color, int outline = 0,
                                     Color outlineColor = {0, 0, 0, 255});

    // The text's whole line box (so letters of one size line up) at the given point size.
    [[nodiscard]] Image renderAtSize(const std::string& text, int pointSize, Color color,
                                     int outline = 0, Color outlineColor = {0, 0, 0, 255});

  private:
    [[nodiscard]] TTF_Font* font(int pointSize);

    std::filesystem::path file;
    std::map<int, TTF_Font*> fonts;
};

} // namespace assetgen
