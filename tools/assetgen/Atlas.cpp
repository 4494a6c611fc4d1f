/*
 * Turns frame drawings into one packed sheet and the property list that describes it. buildAtlas
 * works in two passes because places are known only after every distinct cell has been measured:
 * the first paints, trims and deduplicates, the second copies cells and fills in the frames'
 * places. Indices tie the passes together: a layout cell matches the stored cell of the same
 * index, and each frame remembers which cell it uses. writeAtlasPlist then turns the finished
 * description into text.
 */
#include "Atlas.h"

#include "Paint.h"
#include "SheetPacker.h"

#include <fstream>
#include <map>
#include <plist/plist.h>
#include <stdexcept>

namespace assetgen {

namespace {

// Transparent pixels between cells, so that filtering at a cell's edge does not pick up its
// neighbour.
constexpr int CELL_PADDING = 2;

// Widens [start, start + length) by one pixel inside [0, total) when its parity differs from
// total's, so that the centre difference is a whole number.
void matchParity(int& start, int& length, int total) {
    // With total 10, start 2 and length 5 the centre difference would be (4 + 5 - 10) / 2 = -0.5;
    // widening to length 6 makes it 0. An even remainder needs no change.
    if ((total - length) % 2 == 0) {
        return;
    }
    if (start + length < total) {
        ++length;
    } else {
        // The span already reaches the far end, so it grows backwards. start is at least 1 here: a
        // length equal to total would have had matching parity.
        --start;
        ++length;
    }
}

// For example, x 1, y 2, width 30 and height 40 give "{{1,2},{30,40}}".
std::string rectText(const Rect& r) {
    return "{{" + std::to_string(r.x) + "," + std::to_string(r.y) + "},{" +
           std::to_string(r.width) + "," + std::to_string(r.height) + "}}";
}

std::string pairText(int a, int b) {
    return "{" + std::to_string(a) + "," + std::to_string(b) + "}";
}

} // namespace

Rect trimRect(const Image& source) {
    Rect kept = source.opaqueBounds();
    if (kept.width == 0) {
        // Nothing drawn: keep the smallest rectangle in the middle.
        kept = {source.width() / 2, source.height() / 2, 0, 0};
    }
    // For an empty drawing this turns an odd side into length 1 and leaves an even side at 0: a
    // blank 7x7 source yields {3, 3, 1, 1}.
    matchParity(kept.x, kept.width, source.width());
    matchParity(kept.y, kept.height, source.height());
    return kept;
}

Atlas buildAtlas(const AtlasEntry& entry, TextRenderer& text) {
    struct Cell {
        Image pixels;
        Size size;
    };
    std::vector<Cell> cells;
    std::map<std::vector<std::uint8_t>, std::size_t> cellByPixels;
    std::vector<std::size_t> cellOfFrame;
    Atlas atlas;
    for (const FrameEntry& frame : entry.frames) {
        const Image source = paint(frame.drawing, frame.name, text);
        const Rect kept =
            frame.trim ? trimRect(source) : Rect{0, 0, source.width(), source.height()};
        Image stored = source.crop(kept);
        AtlasFrame described;
        described.name = frame.name;
        described.sourceColorRect = kept;
        described.sourceSize = frame.drawing.size;
        // Both centres are doubled to stay in integers, and matchParity makes the halving exact.
        // In a 10 pixel wide source, x 4 and width 6 give (8 + 6 - 10) / 2 = 2. The y terms have
        // the opposite sign because rows count downwards: y 0 and height 4 of 10 give 3, above the
        // centre. An untrimmed frame gets 0 for both.
        described.offsetX = (2 * kept.x + kept.width - source.width()) / 2;
        described.offsetY = (source.height() - 2 * kept.y - kept.height) / 2;
        atlas.frames.push_back(described);
        // Equal pixels are one cell, whatever the frames are called.
        std::vector<std::uint8_t> key = stored.bytes();
        // The width joins the key because a 2x4 and a 4x2 picture could have identical bytes; the
        // height then follows from the byte count. Two bytes, low one first, tell widths up to
        // 65535 apart.
        key.push_back(static_cast<std::uint8_t>(kept.width & 0xff));
        key.push_back(static_cast<std::uint8_t>(kept.width >> 8));
        // cells.size() is the index the new cell will get, so this must come before the push_back.
        // For a known key emplace keeps the old entry and returns its index.
        const auto [found, fresh] = cellByPixels.emplace(std::move(key), cells.size());
        if (fresh) {
            cells.push_back({std::move(stored), {kept.width, kept.height}});
        }
        cellOfFrame.push_back(found->second);
    }
    std::vector<Size> sizes;
    for (const Cell& cell : cells) {
        sizes.push_back(cell.size);
    }
    // Sizes go in cell order, and the loops below read the layout by that same index.
    const auto layout = packShelves(sizes, entry.maxSheetSize, CELL_PADDING);
    if (!layout) {
        throw ManifestError(entry.where, "the frames of '" + entry.plistPath +
                                             "' do not fit into a " +
                                             std::to_string(entry.maxSheetSize.width) + "x" +
                                             std::to_string(entry.maxSheetSize.height) + " sheet");
    }
    atlas.sheet = Image(layout->sheet.width, layout->sheet.height);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const PackedCell& place = layout->cells[i];
        // A rotated 10x4 cell is turned first and so covers 4x10 pixels of the sheet.
        atlas.sheet.copyFrom(place.rotated ? cells[i].pixels.rotatedClockwise() : cells[i].pixels,
                             place.x, place.y);
    }
    for (std::size_t i = 0; i < atlas.frames.size(); ++i) {
        const PackedCell& place = layout->cells[cellOfFrame[i]];
        const Size size = cells[cellOfFrame[i]].size;
        // Frames that share a cell get the same rectangle, yet keep their own offsets, since equal
        // pixels may have been trimmed from different positions.
        atlas.frames[i].frame = {place.x, place.y, size.width, size.height};
        atlas.frames[i].rotated = place.rotated;
    }
    return atlas;
}

void writeAtlasPlist(const Atlas& atlas, const std::string& sheetFileName,
                     const std::filesystem::path& path) {
    // Keys go in in alphabetical order; the XML writer keeps insertion order.
    plist_t frames = plist_new_dict();
    for (const AtlasFrame& frame : atlas.frames) {
        plist_t entry = plist_new_dict();
        plist_dict_set_item(entry, "frame", plist_new_string(rectText(frame.frame).c_str()));
        plist_dict_set_item(entry, "offset",
                            plist_new_string(pairText(frame.offsetX, frame.offsetY).c_str()));
        plist_dict_set_item(entry, "rotated", plist_new_bool(frame.rotated ? 1 : 0));
        plist_dict_set_item(entry, "sourceColorRect",
                            plist_new_string(rectText(frame.sourceColorRect).c_str()));
        plist_dict_set_item(
            entry, "sourceSize",
            plist_new_string(pairText(frame.sourceSize.width, frame.sourceSize.height).c_str()));
        // The dictionary takes over the entry. A name that occurs twice would leave just the later
        // frame.
        plist_dict_set_item(frames, frame.name.c_str(), entry);
    }
    plist_t metadata = plist_new_dict();
    plist_dict_set_item(metadata, "format", plist_new_uint(2));
    plist_dict_set_item(
        metadata, "size",
        plist_new_string(pairText(atlas.sheet.width(), atlas.sheet.height()).c_str()));
    plist_dict_set_item(metadata, "textureFileName", plist_new_string(sheetFileName.c_str()));
    plist_t root = plist_new_dict();
    plist_dict_set_item(root, "frames", frames);
    plist_dict_set_item(root, "metadata", metadata);

    char* xml = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    // Every node was handed to a parent dictionary, so freeing the root releases them all. The XML
    // text is a separate allocation with its own release call.
    plist_free(root);
    std::ofstream out(path, std::ios::binary);
    out.write(xml, length);
    plist_to_xml_free(xml);
    // A failed open also leaves the stream in an error state, so it is caught here too.
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace assetgen
