/*
 * Checks the clipping of a textured triangle to a box in texture space. Each case clips the same
 * triangle, then looks at the number of vertices, the total area, and whether every vertex still
 * lies on the original mapping and inside the box.
 */
#include "platform/render/TextureBoxClip.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace engine {
namespace {

// A right triangle over the window whose texture mapping is u = x / 100, v = 1 - y / 100.
Vertex at(float x, float y) {
    return {{x, y}, {x / 100, 1 - y / 100}, {255, 255, 255, 255}};
}

double areaOf(const std::vector<Vertex>& triangles) {
    double area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec2 a = triangles[i].position;
        const Vec2 b = triangles[i + 1].position;
        const Vec2 c = triangles[i + 2].position;
        // Half the cross product of two edges, made positive so that winding does not matter. Legs
        // of 100 give 100 * 100 / 2 = 5000.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

struct ClipCase {
    const char* what;
    TexBox box;
    bool keptAsItIs; // the triangle itself, not pieces of it
    double area;
};

class TextureBoxClipTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(TextureBoxClipTest, KeepsThePartInsideTheBoxOnTheTrianglesOwnMapping) {
    const ClipCase& expected = GetParam();
    std::vector<Vertex> out;
    appendClippedToTexBox(at(0, 0), at(100, 0), at(0, 100), expected.box, out);
    // Three vertices stand for the untouched triangle, so a clipped case must leave a shape that
    // needs more than one triangle, or nothing.
    EXPECT_EQ(out.size() == 3, expected.keptAsItIs);
    EXPECT_EQ(out.size() % 3, 0U);
    EXPECT_NEAR(areaOf(out), expected.area, 0.01);
    for (const Vertex& vertex : out) {
        // Still on the mapping, and within the box.
        EXPECT_NEAR(vertex.texCoord.x, vertex.position.x / 100, 1e-5);
        EXPECT_NEAR(vertex.texCoord.y, 1 - vertex.position.y / 100, 1e-5);
        // The slack allows for float rounding on the box's edges.
        EXPECT_GE(vertex.texCoord.x, expected.box.left - 1e-5);
        EXPECT_LE(vertex.texCoord.x, expected.box.right + 1e-5);
        EXPECT_GE(vertex.texCoord.y, expected.box.top - 1e-5);
        EXPECT_LE(vertex.texCoord.y, expected.box.bottom + 1e-5);
    }
}

// The areas follow from the mapping. The left half loses a corner of 50 * 50 / 2, leaving 3750. A
// top of 0.75 means y up to 25, which cuts off 75 * 75 / 2 = 2812.5 and leaves 2187.5. The last
// box needs x and y of at least 60, but the triangle ends at x + y = 100.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TextureBoxClipTest,
    ::testing::Values(ClipCase{"whole_picture", {0, 0, 1, 1}, true, 5000},
                      ClipCase{"left_half", {0, 0, 0.5F, 1}, false, 3750},
                      ClipCase{"bottom_quarter_of_the_window", {0, 0.75F, 1, 1}, false, 2187.5},
                      ClipCase{"a_corner_square", {0, 0.9F, 0.1F, 1}, false, 100},
                      ClipCase{"beyond_the_hypotenuse", {0.6F, 0, 1, 0.4F}, false, 0}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace engine
