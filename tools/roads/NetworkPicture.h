#pragma once

#include "games/platformer/PlatRoadSearch.h"

#include <cstdint>
#include <string>

namespace roads {

struct PictureColour {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;

    friend constexpr bool operator==(PictureColour, PictureColour) = default;
};

// The colours of the picture, one per kind of line, and the road drawn over the lines.
inline constexpr PictureColour BACKGROUND_COLOUR{24, 26, 33};
inline constexpr PictureColour FLOOR_COLOUR{215, 215, 215};
inline constexpr PictureColour PIPE_COLOUR{70, 190, 110};
inline constexpr PictureColour SLOPE_FALLING_LEFT_COLOUR{245, 150, 50};
inline constexpr PictureColour SLOPE_FALLING_RIGHT_COLOUR{190, 90, 225};
inline constexpr PictureColour ROAD_COLOUR{255, 215, 0};
inline constexpr PictureColour JUNCTION_COLOUR{235, 50, 50};

[[nodiscard]] PictureColour colourOf(platformer::PlatLineKind kind);

// Draw the network of the search's world at its scale into a PNG picture of the screen
// (1280 * sx by 800 * sy pixels, layer y up): every line in the colour of its kind with its number
// at its middle, a legend, and `road` (when not empty) over the lines with the junctions the
// duck walks to. False with the reason in `error` when the picture cannot be made or written.
[[nodiscard]] bool drawNetworkPicture(const platformer::PlatRoadSearch& network,
                                      const platformer::PlatRoad& road, const std::string& caption,
                                      const std::string& file, std::string& error);

} // namespace roads
