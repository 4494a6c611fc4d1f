#pragma once

#include "Params.h"

#include <optional>
#include <vector>

namespace assetgen {

// Where one cell went: its top-left corner in the sheet, and whether it is stored a quarter turn
// clockwise (then it occupies height by width pixels).
struct PackedCell {
    int x = 0;
    int y = 0;
    bool rotated = false;
};

struct SheetLayout {
    Size sheet;
    std::vector<PackedCell> cells; // in the order of the input sizes
};

// Shelf packing: cells taller than wide are turned so that every shelf is filled with wide cells,
// shelves are filled tallest first, and the narrowest sheet width (a power of two up to the limit)
// that keeps the height within the limit wins. `padding` pixels separate neighbouring cells so
// that filtering does not bleed. Returns nothing when the cells cannot fit within the limit.
[[nodiscard]] std::optional<SheetLayout> packShelves(const std::vector<Size>& cells, Size limit,
                                                     int padding);

} // namespace assetgen
