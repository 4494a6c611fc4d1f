/*
 * Lays out cells on shelves, trying ever wider sheets until one is low enough. packShelves turns
 * and sorts the cells once and picks the widths; packAtWidth places them in that order for one
 * width, or gives up. Positions are written by input index, so the result keeps the input order.
 */
#include "SheetPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace assetgen {

namespace {

std::optional<SheetLayout> packAtWidth(const std::vector<Size>& stored,
                                       const std::vector<std::size_t>& order, int width,
                                       int maxHeight, int padding) {
    SheetLayout layout;
    layout.cells.resize(stored.size());
    int x = 0, shelfTop = 0, shelfHeight = 0, usedWidth = 0;
    for (std::size_t index : order) {
        const Size size = stored[index];
        if (size.width > width) {
            return std::nullopt;
        }
        if (x > 0 && x + size.width > width) {
            shelfTop += shelfHeight + padding;
            x = 0;
            shelfHeight = 0;
        }
        layout.cells[index].x = x;
        layout.cells[index].y = shelfTop;
        x += size.width + padding;
        shelfHeight = std::max(shelfHeight, size.height);
        // `x` already includes the padding after the cell, which the sheet's right edge does not
        // need.
        usedWidth = std::max(usedWidth, x - padding);
    }
    layout.sheet = {usedWidth, shelfTop + shelfHeight};
    if (layout.sheet.height > maxHeight) {
        return std::nullopt;
    }
    return layout;
}

} // namespace

std::optional<SheetLayout> packShelves(const std::vector<Size>& cells, Size limit, int padding) {
    std::vector<Size> stored;
    std::vector<bool> rotated;
    double area = 0;
    int widest = 1;
    for (const Size& size : cells) {
        // A cell is turned only if it then fits the limit: 20 by 50 stays upright when the limit
        // is 40 wide.
        const bool turn =
            size.height > size.width && size.height <= limit.width && size.width <= limit.height;
        stored.push_back(turn ? Size{size.height, size.width} : size);
        rotated.push_back(turn);
        area +=
            static_cast<double>(stored.back().width + padding) * (stored.back().height + padding);
        widest = std::max(widest, stored.back().width);
    }
    std::vector<std::size_t> order(cells.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps equal cells in input order, so the layout is reproducible.
    std::stable_sort(order.begin(), order.end(), [&stored](std::size_t a, std::size_t b) {
        if (stored[a].height != stored[b].height) {
            return stored[a].height > stored[b].height;
        }
        return stored[a].width > stored[b].width;
    });
    int width = 1;
    // Four 60 by 30 cells with padding 2 give an area of 7936, root about 89, so the search starts
    // at 128; they fill two shelves there and the sheet becomes 122 by 62.
    while (width < std::max(static_cast<double>(widest), std::sqrt(area))) {
        width *= 2;
    }
    for (;; width *= 2) {
        // The limit need not be a power of two: at 1000, a failed 512 is followed by 1000 itself
        // as the last try.
        const int tried = std::min(width, limit.width);
        if (auto layout = packAtWidth(stored, order, tried, limit.height, padding)) {
            for (std::size_t i = 0; i < cells.size(); ++i) {
                layout->cells[i].rotated = rotated[i];
            }
            return layout;
        }
        if (tried == limit.width) {
            return std::nullopt;
        }
    }
}

} // namespace assetgen
