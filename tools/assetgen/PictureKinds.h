#pragma once

#include "Params.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace assetgen {

class Canvas;
class TextRenderer;

enum class ValueType {
    Integer, // 12
    Number,  // 0.25
    Color,   // r,g,b or r,g,b,a
    Text,    // "quoted text"
    Word,    // a bare word from the key's list of words
    Flag,    // the key alone, no value
};

// One key an entry may carry. Integers must lie in [min, max]; words must be one of `words`.
struct KeyRule {
    std::string_view name;
    ValueType type;
    bool required = false;
    int min = 0;
    int max = 0;
    std::vector<std::string_view> words = {};
};

// What a painter gets besides its canvas and parameters.
struct PaintContext {
    TextRenderer& text;
    // Derived from the asset's name: varies the details of otherwise equal drawings.
    std::uint32_t seed;
};

using Painter = void (*)(Canvas& canvas, const Params& params, PaintContext& context);

// A drawing kind: the word after "kind" in the manifest, the keys it takes, and its painter.
struct PictureKind {
    std::string_view name;
    std::vector<KeyRule> keys;
    Painter paint;
};

// The kind with this name, or null.
[[nodiscard]] const PictureKind* findPictureKind(std::string_view name);
[[nodiscard]] const std::vector<PictureKind>& pictureKinds();

} // namespace assetgen
