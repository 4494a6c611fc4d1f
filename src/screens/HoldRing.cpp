/*
 * Draws part of a ring as a row of flat four-cornered pieces, each made of two triangles.
 * setProgress() only stores a number; draw() builds the geometry from it anew on each call, so
 * there is no cached shape to refresh. The content size chosen at creation fixes the outer edge,
 * and the thickness is taken inwards from there.
 */
#include "screens/HoldRing.h"

#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Pieces of a whole ring: fine enough that the arc reads as round at any window size.
constexpr int kPiecesPerTurn = 72;

} // namespace

HoldRing* HoldRing::create(float diameter, float thickness, engine::Color3 colour) {
    auto* ring = new HoldRing();
    return engine::finishCreate(ring, ring->initWithSize(diameter, thickness, colour));
}

bool HoldRing::initWithSize(float diameter, float thickness, engine::Color3 colour) {
    if (!Node::init()) {
        return false;
    }
    setContentSize({diameter, diameter});
    setAnchorPoint({0.5f, 0.5f});
    thickness_ = thickness;
    colour_ = colour;
    return true;
}

void HoldRing::setProgress(float progress) {
    // The clamp also bounds the work in draw(), which never makes more than 72 pieces.
    progress_ = std::clamp(progress, 0.0f, 1.0f);
}

void HoldRing::draw(engine::Renderer& renderer) {
    // Rounded up, so that a piece just begun is drawn too: 0.51 of a turn is 36.72 pieces and
    // gives 37.
    const int pieces = static_cast<int>(std::ceil(progress_ * kPiecesPerTurn));
    if (pieces == 0) {
        return;
    }
    const engine::Transform& toWindow = renderer.modelView();
    const engine::Vec2 centre{contentSize().width / 2, contentSize().height / 2};
    const float outer = contentSize().width / 2;
    // A thickness beyond the radius gives a filled sector, not a negative inner radius.
    const float inner = std::max(0.0f, outer - thickness_);
    const engine::Color4 colour{colour_.r, colour_.g, colour_.b, opacity()};
    // Clockwise from the top: in the node's y-up space the angle runs from pi/2 downwards.
    const auto pointAt = [&](float radius, double turn) {
        // `turn` is a fraction of a whole turn: 0 gives pi/2, the top, and 0.25 gives 0, the
        // right-hand side.
        const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * turn;
        return toWindow.apply({centre.x + radius * static_cast<float>(std::cos(angle)),
                               centre.y + radius * static_cast<float>(std::sin(angle))});
    };
    std::vector<engine::Vertex> vertices;
    vertices.reserve(static_cast<std::size_t>(pieces) * 6);
    for (int piece = 0; piece < pieces; ++piece) {
        const double from = static_cast<double>(piece) / kPiecesPerTurn;
        // The last piece stops at the progress itself, so the arc grows smoothly and not in steps
        // of 5 degrees. At 0.51 the piece that starts at 0.5 ends at 0.51 and not at 37/72.
        const double to = std::min(static_cast<double>(piece + 1) / kPiecesPerTurn,
                                   static_cast<double>(progress_));
        const engine::Vertex outerFrom{pointAt(outer, from), {0, 0}, colour};
        const engine::Vertex outerTo{pointAt(outer, to), {0, 0}, colour};
        const engine::Vertex innerFrom{pointAt(inner, from), {0, 0}, colour};
        const engine::Vertex innerTo{pointAt(inner, to), {0, 0}, colour};
        // Both triangles share the diagonal from outerFrom to innerTo; six vertices a piece match
        // the reserve above.
        vertices.insert(vertices.end(),
                        {outerFrom, outerTo, innerTo, outerFrom, innerTo, innerFrom});
    }
    renderer.drawTriangles(nullptr, vertices.data(), vertices.size());
}
