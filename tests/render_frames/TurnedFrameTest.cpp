#include "../engine_media/MediaTestSupport.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/scene/Sprite.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace engine::testing::turned_frame {
namespace {

constexpr int sheetWidth = 2044;
constexpr int sheetHeight = 1506;

// Every texel of the sheet names its own place, so a drawn pixel tells which texel it shows.
Color4 texelName(int x, int y) {
    return {static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(y % 256),
            static_cast<std::uint8_t>((x / 256) * 16 + y / 256), 255};
}

struct Texel {
    int x;
    int y;
};

Texel texelOf(Color4 colour) {
    return {colour.b / 16 * 256 + colour.r, colour.b % 16 * 256 + colour.g};
}

// A frame of the sheet: where its cell lies and what it holds.
struct FrameCase {
    const char* name;
    int cellX, cellY;  // top-left of the cell in the sheet
    int width, height; // the upright picture's trimmed size
    bool rotated;
    float offsetX, offsetY;
};

// The sizes of a dot-to-dot drawing: a 440 x 612 trim of a 1280 x 800 picture, stored turned
// in the middle of the sheet and at its far corner, and stored upright.
constexpr FrameCase frames[] = {
    {"turned_middle", 678, 512, 440, 612, true, 190, 22},
    {"turned_far_corner", sheetWidth - 612, sheetHeight - 440, 440, 612, true, -190, -22},
    {"upright_trimmed", 10, 10, 440, 612, false, 190, 22},
};

// The texel a point of the upright picture shows (u right, v down, within the trim).
Texel expectedTexel(const FrameCase& frame, int u, int v) {
    if (!frame.rotated) {
        return {frame.cellX + u, frame.cellY + v};
    }
    // Stored turned clockwise: the picture's left column is the cell's top row.
    return {frame.cellX + (frame.height - 1 - v), frame.cellY + u};
}

// A scale, and a shift of the frames off whole pixels: on whole pixels a turned frame is copied
// as a block, off them its triangles are walked (in pieces where they are large).
class TurnedFrame : public ::testing::TestWithParam<std::tuple<float, float>> {};

TEST_P(TurnedFrame, DrawsEveryFrameFromItsOwnTexelsAtAnyScale) {
    const auto [scale, shift] = GetParam();
    const Size window{1280 * scale, 800 * scale};
    EngineScope scope(window);
    writePicture((scope.assets().path() / "sheet.png").string(), sheetWidth, sheetHeight,
                 texelName);
    std::vector<AtlasFrame> entries;
    for (const FrameCase& frame : frames) {
        entries.push_back(
            {frame.name,
             "{{" + std::to_string(frame.cellX) + "," + std::to_string(frame.cellY) + "},{" +
                 std::to_string(frame.width) + "," + std::to_string(frame.height) + "}}",
             "{" + std::to_string(frame.offsetX) + "," + std::to_string(frame.offsetY) + "}",
             "{1280,800}", frame.rotated});
    }
    scope.assets().write("sheet.plist", atlasText(entries, "sheet.png"));
    ASSERT_EQ(scope.engine().spriteFrameCache().addSpriteFramesWithFile("sheet.plist"),
              std::size(frames));

    for (const FrameCase& frame : frames) {
        SCOPED_TRACE(frame.name);
        Sprite* sprite = Sprite::createWithSpriteFrameName(frame.name);
        sprite->setPosition({window.width / 2 + shift, window.height / 2 + shift});
        sprite->setScale(scale);
        const auto shot = scope.drawAndRead(sprite);
        ASSERT_TRUE(shot->valid());
        // The trim's centre lies offset from the picture's centre, y up.
        const float left = window.width / 2 + shift + (frame.offsetX - frame.width / 2.0f) * scale;
        const float top = window.height / 2 + shift + (frame.offsetY + frame.height / 2.0f) * scale;
        for (const auto& [u, v] : {std::pair{frame.width / 4, frame.height / 4},
                                   std::pair{frame.width * 3 / 4, frame.height / 4},
                                   std::pair{frame.width / 2, frame.height / 2},
                                   std::pair{frame.width / 4, frame.height * 3 / 4},
                                   std::pair{frame.width * 3 / 4, frame.height * 3 / 4}}) {
            const int x = static_cast<int>(left + (u + 0.5f) * scale);
            const int y = static_cast<int>(top - (v + 0.5f) * scale);
            const Texel shown = texelOf(shot->at(x, y));
            const Texel wanted = expectedTexel(frame, u, v);
            // SDL's walk over a turned triangle rounds its texel steps: a texel or two off is
            // its sampling, a wrong place in the sheet is not.
            EXPECT_NEAR(shown.x, wanted.x, 2) << "picture point " << u << "," << v;
            EXPECT_NEAR(shown.y, wanted.y, 2) << "picture point " << u << "," << v;
        }
    }
}

std::string scaleAndShiftName(const ::testing::TestParamInfo<std::tuple<float, float>>& info) {
    const float scale = std::get<0>(info.param);
    return "scale_" + std::to_string(static_cast<int>(scale * 10)) +
           (std::get<1>(info.param) == 0 ? "" : "_off_whole_pixels");
}

INSTANTIATE_TEST_SUITE_P(Scales, TurnedFrame,
                         ::testing::Combine(::testing::Values(1.0f, 1.5f, 2.0f, 3.0f),
                                            ::testing::Values(0.0f, 0.25f)),
                         scaleAndShiftName);

} // namespace
} // namespace engine::testing::turned_frame
