// Upright pictures (mirrored or not, at any size) that the software renderer copies as blocks:
// each pixel whose centre the picture covers shows the texel under that centre, as GL's nearest
// sampling shows it, in the first frame (copied by SDL from the sheet) as in the frames after
// (copied from a copy of the cell made at the drawn size); a tint or a fade is applied to the
// copy as to the walk. A sheet given new pixels shows the new ones at once.
#include "../engine_media/MediaTestSupport.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/TexturedQuad.h"
#include "platform/resources/Texture.h"

#include <SDL.h>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace engine::testing::upright_copy {
namespace {

constexpr int outputWidth = 400;
constexpr int outputHeight = 300;
constexpr int sheetSide = 256;
constexpr int cellX = 37;
constexpr int cellY = 101;

// Every texel of the sheet names its own place; the blue channel tells a second set of pixels.
Color4 texelName(int x, int y, std::uint8_t set = 0) {
    return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), set, 255};
}

// A cell of `width` x `height` texels drawn with its left-bottom corner at `origin`, `scale`
// times its size, mirrored across or up or both, tinted.
struct Drawing {
    const char* name;
    int width, height;
    Vec2 origin;
    float scale;
    bool mirroredX;
    bool mirroredY;
    Color4 tint{255, 255, 255, 255};
};

const Drawing drawings[] = {
    {"as_stored", 40, 70, {31, 17}, 1, false, false},
    {"at_a_fractional_place", 40, 70, {31.3F, 17.6F}, 1, false, false},
    {"mirrored", 40, 70, {31, 17}, 1, true, false},
    {"upside_down", 40, 70, {31, 17}, 1, false, true},
    {"mirrored_both_ways", 40, 70, {31, 17}, 1, true, true},
    {"doubled", 55, 64, {3, 5}, 2, false, false},
    {"doubled_mirrored", 55, 64, {3, 5}, 2, true, false},
    {"enlarged_one_and_a_half", 38, 82, {100, 20}, 1.5F, false, false},
    {"halved", 64, 110, {200, 150}, 0.5F, false, false},
    {"tripled_past_the_edge", 60, 40, {250, 200}, 3, true, false},
};

void drawCell(Renderer& renderer, Texture* sheet, const Drawing& drawing) {
    const float u0 = static_cast<float>(cellX) / sheetSide;
    const float v0 = static_cast<float>(cellY) / sheetSide;
    const float u1 = static_cast<float>(cellX + drawing.width) / sheetSide;
    const float v1 = static_cast<float>(cellY + drawing.height) / sheetSide;
    const float left = drawing.mirroredX ? u1 : u0;
    const float right = drawing.mirroredX ? u0 : u1;
    const float top = drawing.mirroredY ? v1 : v0;
    const float bottom = drawing.mirroredY ? v0 : v1;
    const auto w = static_cast<float>(drawing.width);
    const auto h = static_cast<float>(drawing.height);
    const TexturedQuad quad{{{0, h}, {w, h}, {w, 0}, {0, 0}},
                            {{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    renderer.setModelView({drawing.scale, 0, 0, drawing.scale, drawing.origin.x, drawing.origin.y});
    drawTexturedQuad(renderer, sheet, quad, drawing.tint);
}

// Our renderer drawing into a surface of its own.
struct Output {
    Output() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, outputWidth, outputHeight, 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
        // The renderer owns and destroys the SDL renderer.
        renderer.attach(SDL_CreateSoftwareRenderer(surface), {outputWidth, outputHeight}, false);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() {
        renderer.detach();
        SDL_FreeSurface(surface);
    }
    // One frame with the drawing alone.
    void draw(Texture* sheet, const Drawing& drawing) {
        renderer.beginFrame();
        drawCell(renderer, sheet, drawing);
        renderer.endFrame();
    }
    // The colour of a pixel (origin top-left).
    [[nodiscard]] Color4 at(int x, int y) const {
        const Uint32 pixel =
            static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                static_cast<std::uint8_t>(pixel), 255};
    }
    SDL_Surface* surface = nullptr;
    SdlRenderer renderer;
};

// The texel under the centre of pixel `x`, `y` (origin top-left), if the drawing covers it.
std::optional<Color4> texelUnderCentre(const Drawing& drawing, int x, int y, std::uint8_t set) {
    const float pictureX = (static_cast<float>(x) + 0.5F - drawing.origin.x) / drawing.scale;
    const float pictureY =
        (static_cast<float>(outputHeight - y) - 0.5F - drawing.origin.y) / drawing.scale;
    if (pictureX < 0 || pictureY < 0 || pictureX >= static_cast<float>(drawing.width) ||
        pictureY >= static_cast<float>(drawing.height)) {
        return std::nullopt;
    }
    const int column = static_cast<int>(pictureX);
    const int rowFromTop = drawing.height - 1 - static_cast<int>(pictureY);
    const int texelX = cellX + (drawing.mirroredX ? drawing.width - 1 - column : column);
    const int texelY = cellY + (drawing.mirroredY ? drawing.height - 1 - rowFromTop : rowFromTop);
    return texelName(texelX, texelY, set);
}

// How many pixels do not show the texel under their centre (or black where nothing is drawn).
// At a scale that is not whole, SDL's stretch steps through the texels in fixed point and may
// show the neighbour of the texel under a centre; the pixels covered are still exactly those.
int pixelsAmiss(const Output& output, const Drawing& drawing, std::uint8_t set = 0) {
    const int slack = drawing.scale == std::floor(drawing.scale) ? 0 : 1;
    int amiss = 0;
    for (int y = 0; y < outputHeight; ++y) {
        for (int x = 0; x < outputWidth; ++x) {
            const std::optional<Color4> want = texelUnderCentre(drawing, x, y, set);
            const Color4 shown = output.at(x, y);
            const bool right = want ? std::abs(shown.r - want->r) <= slack &&
                                          std::abs(shown.g - want->g) <= slack &&
                                          shown.b == want->b && shown != black
                                    : shown == black;
            amiss += right ? 0 : 1;
        }
    }
    return amiss;
}

class UprightCopy : public ::testing::TestWithParam<Drawing> {};

TEST_P(UprightCopy, ShowsTheTexelUnderEachPixelsCentreInEveryFrame) {
    EngineScope scope;
    Texture* sheet = Texture::createFromSurface(
        makeSurface(sheetSide, sheetSide, [](int x, int y) { return texelName(x, y); }));
    Output output;
    // The first frame copies from the sheet; the next ones from the copy made at the drawn size.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        output.draw(sheet, GetParam());
        EXPECT_EQ(pixelsAmiss(output, GetParam()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Drawings, UprightCopy, ::testing::ValuesIn(drawings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UprightCopyTint, TintsAndFadesTheCopyAsTheWalkDoes) {
    EngineScope scope;
    Texture* sheet = Texture::createFromSurface(makeSurface(sheetSide, sheetSide, [](int, int) {
        return Color4{200, 100, 40, 255};
    }));
    Output output;
    Drawing tinted{"tinted", 40, 40, {50, 50}, 2, true, false, {128, 255, 255, 128}};
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        output.draw(sheet, tinted);
        // Half the red, faded to half over black: a step of rounding either way.
        const Color4 shown = output.at(90, outputHeight - 90);
        EXPECT_NEAR(shown.r, 50, 1);
        EXPECT_NEAR(shown.g, 50, 1);
        EXPECT_NEAR(shown.b, 20, 1);
        EXPECT_EQ(output.at(40, outputHeight - 90), black);
    }
}

TEST(UprightCopyRefresh, ASheetGivenNewPixelsShowsThemAtOnce) {
    EngineScope scope;
    const std::string path = (scope.assets().path() / "sheet.png").string();
    writePicture(path, sheetSide, sheetSide, [](int x, int y) { return texelName(x, y, 0); });
    Texture* sheet = Texture::createFromFile(path);
    Output output;
    const Drawing doubled{"doubled", 55, 64, {3, 5}, 2, false, false};
    for (int frame = 0; frame < 3; ++frame) {
        output.draw(sheet, doubled);
    }
    ASSERT_EQ(pixelsAmiss(output, doubled, 0), 0);
    writePicture(path, sheetSide, sheetSide, [](int x, int y) { return texelName(x, y, 99); });
    sheet->reload();
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        output.draw(sheet, doubled);
        EXPECT_EQ(pixelsAmiss(output, doubled, 99), 0);
    }
}

} // namespace
} // namespace engine::testing::upright_copy
