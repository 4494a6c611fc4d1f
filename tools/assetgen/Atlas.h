#pragma once

#include "Image.h"
#include "Manifest.h"

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

class TextRenderer;

// One frame as the atlas describes it. Sizes and rectangles are in pixels; `offset` is the centre
// of the trimmed rectangle minus the centre of the source, x to the right and y up.
struct AtlasFrame {
    std::string name;
    Rect frame;           // place in the sheet; width and height as drawn, before any rotation
    bool rotated = false; // stored a quarter turn clockwise, occupying height by width pixels
    Rect sourceColorRect; // the trimmed rectangle within the source, origin top-left
    Size sourceSize;
    int offsetX = 0;
    int offsetY = 0;
};

struct Atlas {
    Image sheet;
    std::vector<AtlasFrame> frames; // in manifest order
};

// The rectangle a trimmed frame keeps: its pixels with alpha above 0, widened by a transparent
// column or row where needed so that the offset comes out in whole pixels.
[[nodiscard]] Rect trimRect(const Image& source);

// Paints, trims and packs the atlas's frames. Frames whose stored pixels are equal share one cell.
// Throws ManifestError (at the atlas line) when they do not fit into the sheet limit.
[[nodiscard]] Atlas buildAtlas(const AtlasEntry& entry, TextRenderer& text);

// Writes the property list (XML) that names the sheet by its file name, relative to the list.
void writeAtlasPlist(const Atlas& atlas, const std::string& sheetFileName,
                     const std::filesystem::path& path);

} // namespace assetgen
