// Pictures turned a quarter on screen (atlas frames stored turned, nodes turned by 90 degrees)
// that the software renderer copies as a block, drawn beside SDL's triangle walk of the same
// triangles. The copy covers exactly the same pixels; in each it shows the texel the walk shows
// or one next to it, since the walk rounds its texel steps (the copy takes the texel under the
// pixel's centre). A picture of one opaque colour therefore comes out identical, in drawing
// order with the triangles drawn before and after it; where a picture blends, a colour channel
// may differ by one, rounded as SDL's blits (which draw upright pictures already) round it.
// Drawings the copy does not take (corners off whole pixels, tints) are left to the walk and
// come out identical.
#include "../engine_media/MediaTestSupport.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/TexturedQuad.h"
#include "platform/resources/Texture.h"

#include <SDL.h>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace engine::testing::quarter_turn_copy {
namespace {

constexpr int outputWidth = 400;
constexpr int outputHeight = 300;
constexpr int sheetSide = 512;

// Every texel of the sheet names its own place.
Color4 texelName(int x, int y) {
    return {static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(y % 256),
            static_cast<std::uint8_t>((x / 256) * 16 + y / 256), 255};
}

// Takes the triangles a drawing makes instead of drawing them.
class TriangleRecorder final : public Renderer {
  public:
    void beginFrame() override {}
    void drawTriangles(Texture*, const Vertex* vertices, std::size_t count) override {
        triangles.insert(triangles.end(), vertices, vertices + count);
    }
    void drawLine(Vec2, Vec2, const LineState&) override {}
    void endFrame() override {}
    bool saveScreenshot(const std::string&) override { return false; }
    void invalidateTextures() override {}
    [[nodiscard]] Size outputSize() const override { return {outputWidth, outputHeight}; }
    std::vector<Vertex> triangles;
};

// A picture `width` x `height` texels drawn at `origin` (its left-bottom corner in window
// coordinates) `scale` times its size, from a cell at `cellX`, `cellY` of the sheet that holds
// it turned a quarter clockwise (or counter-clockwise), mirrored or not. A node turned a
// quarter showing an upright cell gives the same triangles.
struct Drawing {
    const char* name;
    int width, height;
    Vec2 origin;
    float scale;
    bool clockwise;
    bool mirrored;
    Color4 tint{255, 255, 255, 255};
};

constexpr int cellX = 37;
constexpr int cellY = 301;

std::vector<Vertex> trianglesOf(const Drawing& drawing) {
    const float u0 = static_cast<float>(cellX) / sheetSide;
    const float v0 = static_cast<float>(cellY) / sheetSide;
    const float u1 = static_cast<float>(cellX + drawing.height) / sheetSide;
    const float v1 = static_cast<float>(cellY + drawing.width) / sheetSide;
    // Texture points of the picture's left-top, right-top, right-bottom and left-bottom.
    TexturedQuad quad;
    if (drawing.clockwise) {
        quad.texCoords[0] = {u1, v0};
        quad.texCoords[1] = {u1, v1};
        quad.texCoords[2] = {u0, v1};
        quad.texCoords[3] = {u0, v0};
    } else {
        quad.texCoords[0] = {u0, v1};
        quad.texCoords[1] = {u0, v0};
        quad.texCoords[2] = {u1, v0};
        quad.texCoords[3] = {u1, v1};
    }
    const float w = static_cast<float>(drawing.width);
    const float h = static_cast<float>(drawing.height);
    const float x0 = drawing.mirrored ? w : 0;
    const float x1 = drawing.mirrored ? 0 : w;
    quad.corners[0] = {x0, h};
    quad.corners[1] = {x1, h};
    quad.corners[2] = {x1, 0};
    quad.corners[3] = {x0, 0};
    TriangleRecorder recorder;
    recorder.setModelView({drawing.scale, 0, 0, drawing.scale, drawing.origin.x, drawing.origin.y});
    drawTexturedQuad(recorder, nullptr, quad, drawing.tint);
    // Split along the diagonal that misses the top-left corner on screen, as the renderer hands
    // a turned picture to SDL: split through that corner, SDL would copy the rectangle from its
    // corners' texture points instead of walking it.
    const std::vector<Vertex>& t = recorder.triangles;
    const Vertex corners[4] = {t[0], t[1], t[2], t[5]};
    int topLeft = 0;
    for (int i = 1; i < 4; ++i) {
        const Vec2 p = corners[i].position;
        const Vec2 best = corners[topLeft].position;
        if (p.x < best.x || (p.x == best.x && p.y > best.y)) {
            topLeft = i;
        }
    }
    const int a = (topLeft + 1) % 2;
    return {corners[a], corners[a + 1], corners[a + 2],
            corners[a], corners[a + 2], corners[(a + 3) % 4]};
}

// An output surface with SDL's software renderer drawing into it.
struct Output {
    Output() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, outputWidth, outputHeight, 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() {
        if (renderer) {
            SDL_DestroyRenderer(renderer);
        }
        SDL_FreeSurface(surface);
    }
    // The colour of a pixel (origin top-left) as 0xRRGGBB. The frame's own alpha is never
    // shown (frames are read and presented as colour only), and SDL's blits and its triangle
    // walk sum it differently where a picture blends.
    [[nodiscard]] Uint32 at(int x, int y) const {
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xffffff;
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// What SDL's triangle walk draws: the triangles given to SDL as they are, over black, with the
// sheet in the renderer's upload format and the renderer's blending (none for an opaque sheet
// drawn untinted).
struct Walked : Output {
    explicit Walked(const SDL_Surface& sheet) {
        SDL_Surface* converted =
            SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&sheet), SDL_PIXELFORMAT_ARGB8888, 0);
        texture = SDL_CreateTextureFromSurface(renderer, converted);
        SDL_FreeSurface(converted);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        opaque = true;
        for (int y = 0; y < sheet.h; ++y) {
            const auto* row = static_cast<const Uint8*>(sheet.pixels) + y * sheet.pitch;
            for (int x = 0; x < sheet.w; ++x) {
                opaque = opaque && row[x * 4 + 3] == 255;
            }
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    void draw(bool textured, const std::vector<Vertex>& triangles) {
        std::vector<SDL_Vertex> sdl;
        bool untinted = true;
        for (const Vertex& v : triangles) {
            sdl.push_back({{v.position.x, outputHeight - v.position.y},
                           {v.color.r, v.color.g, v.color.b, v.color.a},
                           {v.texCoord.x, v.texCoord.y}});
            untinted = untinted && v.color == Color4{255, 255, 255, 255};
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetTextureBlendMode(texture,
                                opaque && untinted ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        ASSERT_EQ(SDL_RenderGeometry(renderer, textured ? texture : nullptr, sdl.data(),
                                     static_cast<int>(sdl.size()), nullptr, 0),
                  0)
            << SDL_GetError();
    }
    SDL_Texture* texture = nullptr;
    bool opaque = true;
};

// What our renderer draws into an output of its own.
struct Rendered : Output {
    Rendered() {
        // The renderer owns and destroys the SDL renderer.
        engineRenderer.attach(renderer, {outputWidth, outputHeight}, false);
        renderer = nullptr;
        engineRenderer.beginFrame();
    }
    SdlRenderer engineRenderer;
};

struct TexelPlace {
    int x;
    int y;
};

TexelPlace texelOf(Uint32 rgb) {
    const int r = static_cast<int>((rgb >> 16) & 0xff);
    const int g = static_cast<int>((rgb >> 8) & 0xff);
    const int b = static_cast<int>(rgb & 0xff);
    return {b / 16 * 256 + r, b % 16 * 256 + g};
}

constexpr Uint32 black = 0;

// The texel a cell holds for the pixel (origin top-left) whose centre the drawing covers.
TexelPlace texelUnderCentre(const Drawing& drawing, int x, int y) {
    const float pictureX = (x + 0.5F - drawing.origin.x) / drawing.scale;
    const float pictureY = (outputHeight - y - 0.5F - drawing.origin.y) / drawing.scale;
    const int column = static_cast<int>(drawing.mirrored ? drawing.width - pictureX : pictureX);
    const int row = static_cast<int>(drawing.height - pictureY); // from the picture's top
    if (drawing.clockwise) {
        // The picture's left column is the cell's top row.
        return {cellX + (drawing.height - 1 - row), cellY + column};
    }
    // The picture's left column is the cell's bottom row.
    return {cellX + row, cellY + (drawing.width - 1 - column)};
}

const Drawing copied[] = {
    {"clockwise", 40, 70, {31, 17}, 1, true, false},
    {"clockwise_mirrored", 40, 70, {31, 17}, 1, true, true},
    {"counter_clockwise", 40, 70, {31, 17}, 1, false, false},
    {"counter_clockwise_mirrored", 40, 70, {31, 17}, 1, false, true},
    {"odd_sizes_enlarged_one_and_a_half", 38, 82, {100, 20}, 1.5F, true, false},
    {"odd_sizes_mirrored_enlarged_one_and_a_half", 38, 82, {100, 20}, 1.5F, false, true},
    {"doubled", 55, 64, {3, 5}, 2, true, true},
    {"halved", 64, 110, {200, 150}, 0.5F, false, false},
    {"tall_cell_at_the_edge", 90, 30, {310, 270}, 1, true, false},
    {"scaled_by_a_fraction_onto_whole_pixels", 40, 70, {31, 17}, 1.3F, false, true},
};

class QuarterTurnCopy : public ::testing::TestWithParam<Drawing> {};

TEST_P(QuarterTurnCopy, CoversTheWalkedPixelsWithTheirTexelsOrTheirNeighbours) {
    EngineScope scope;
    const std::vector<Vertex> triangles = trianglesOf(GetParam());
    for (const bool opaque : {true, false}) {
        SCOPED_TRACE(opaque ? "opaque sheet" : "sheet with a transparent texel");
        // One transparent texel outside the cell makes the sheet blend.
        SDL_Surface* pixels = makeSurface(sheetSide, sheetSide, [opaque](int x, int y) {
            Color4 name = texelName(x, y);
            name.a = !opaque && x == 0 && y == 0 ? 0 : 255;
            return name;
        });
        Walked walked(*pixels);
        walked.draw(true, triangles);
        Rendered rendered;
        Texture* sheet = Texture::createFromSurface(pixels);
        rendered.engineRenderer.drawTriangles(sheet, triangles.data(), triangles.size());
        rendered.engineRenderer.endFrame();

        const Drawing& drawing = GetParam();
        // At whole scales each pixel's centre lies within a texel, never on its edge.
        const bool wholeScale = drawing.scale == std::floor(drawing.scale);
        int covered = 0;
        for (int y = 0; y < outputHeight; ++y) {
            for (int x = 0; x < outputWidth; ++x) {
                const Uint32 want = walked.at(x, y);
                const Uint32 got = rendered.at(x, y);
                ASSERT_EQ(want == black, got == black) << "pixel " << x << "," << y;
                if (want == black) {
                    continue;
                }
                ++covered;
                const TexelPlace wanted = texelOf(want);
                const TexelPlace shown = texelOf(got);
                ASSERT_LE(std::abs(shown.x - wanted.x), 1) << "pixel " << x << "," << y;
                ASSERT_LE(std::abs(shown.y - wanted.y), 1) << "pixel " << x << "," << y;
                if (wholeScale) {
                    const TexelPlace exact = texelUnderCentre(drawing, x, y);
                    ASSERT_EQ(shown.x, exact.x) << "pixel " << x << "," << y;
                    ASSERT_EQ(shown.y, exact.y) << "pixel " << x << "," << y;
                }
            }
        }
        EXPECT_NEAR(covered, drawing.width * drawing.scale * drawing.height * drawing.scale, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Drawings, QuarterTurnCopy, ::testing::ValuesIn(copied),
                         [](const auto& info) { return std::string(info.param.name); });

// Drawings (textured from `sheet`, or solid colour) whose pixels must come out as the walk draws
// them, each colour channel within `tolerance`.
void expectSamePixels(const std::vector<std::pair<bool, std::vector<Vertex>>>& drawings,
                      const PixelSource& sheetPixels, int tolerance = 0) {
    SDL_Surface* pixels = makeSurface(sheetSide, sheetSide, sheetPixels);
    Walked walked(*pixels);
    Rendered rendered;
    Texture* sheet = Texture::createFromSurface(pixels);
    for (const auto& [textured, triangles] : drawings) {
        walked.draw(textured, triangles);
        rendered.engineRenderer.drawTriangles(textured ? sheet : nullptr, triangles.data(),
                                              triangles.size());
    }
    rendered.engineRenderer.endFrame();
    int differing = 0;
    for (int y = 0; y < outputHeight; ++y) {
        for (int x = 0; x < outputWidth; ++x) {
            const Uint32 want = walked.at(x, y);
            const Uint32 got = rendered.at(x, y);
            for (const int shift : {0, 8, 16}) {
                const int channelWant = static_cast<int>((want >> shift) & 0xff);
                const int channelGot = static_cast<int>((got >> shift) & 0xff);
                if (std::abs(channelWant - channelGot) > tolerance) {
                    ++differing;
                    break;
                }
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

// A solid triangle.
std::vector<Vertex> triangleOf(Vec2 a, Vec2 b, Vec2 c, Color4 colour) {
    return {{a, {}, colour}, {b, {}, colour}, {c, {}, colour}};
}

TEST(QuarterTurnCopyOrder, KeepsItsPlaceBetweenTheTrianglesBeforeAndAfterIt) {
    EngineScope scope;
    // One opaque colour, so that the copy's texels cannot differ, between translucent triangles
    // that show what lies under them.
    const Drawing turned{"clockwise", 60, 90, {40, 30}, 1.5F, true, true};
    const Drawing again{"again", 40, 40, {150, 100}, 1, false, false};
    expectSamePixels({{false, triangleOf({10, 10}, {250, 60}, {60, 250}, {200, 30, 30, 160})},
                      {true, trianglesOf(turned)},
                      {false, triangleOf({30, 200}, {200, 40}, {220, 220}, {30, 30, 200, 120})},
                      {true, trianglesOf(again)}},
                     [](int, int) {
                         return Color4{40, 180, 90, 255};
                     });
}

TEST(QuarterTurnCopyBlending, BlendsAsAnUprightPictureDoes) {
    EngineScope scope;
    // SDL's blits round a blended channel by one where its walk does not (upright pictures are
    // blitted already); over black both are exact.
    const Drawing turned{"clockwise", 60, 90, {40, 30}, 1.5F, true, true};
    expectSamePixels(
        {{false, triangleOf({10, 10}, {250, 60}, {60, 250}, {200, 30, 30, 255})},
         {true, trianglesOf(turned)}},
        [](int, int) {
            return Color4{40, 180, 90, 150};
        },
        1);
}

const Drawing walkedOnly[] = {
    {"corners_off_whole_pixels", 40, 70, {31.25F, 17}, 1, true, false},
    {"scaled_off_whole_pixels", 40, 70, {31, 17}, 1.33F, false, true},
    {"tinted", 40, 70, {31, 17}, 1, true, false, {255, 200, 255, 255}},
    {"faded", 40, 70, {31, 17}, 1, false, false, {255, 255, 255, 128}},
};

class QuarterTurnWalked : public ::testing::TestWithParam<Drawing> {};

TEST_P(QuarterTurnWalked, IsLeftToTheTriangleWalk) {
    EngineScope scope;
    expectSamePixels({{true, trianglesOf(GetParam())}}, texelName);
}

INSTANTIATE_TEST_SUITE_P(Drawings, QuarterTurnWalked, ::testing::ValuesIn(walkedOnly),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine::testing::quarter_turn_copy
