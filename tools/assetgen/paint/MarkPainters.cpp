/*
 * Paints small marks at whatever size the canvas has: each function measures the canvas, reads its
 * settings from the params and layers its shapes from back to front, so the order of the fills
 * matters. Nothing is kept between calls, so an animation frame depends on the step it is given.
 * Text comes from the renderer in the paint context, which the purely geometric marks ignore.
 */
#include "Canvas.h"
#include "Painters.h"
#include "TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::paint {

namespace {

constexpr Color WHITE{255, 255, 255, 255};

} // namespace

void dot(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    const Point c{w / 2, h / 2};
    const double r = std::min(w, h) / 2 - 2;
    canvas.fill(Path().add(circle(c, r)), params.colorOr("rim", shade(color, 0.55)));
    canvas.fill(Path().add(circle(c, r * 0.78)), color);
    // The highlight ends about 0.64 r from the centre, so it stays inside the 0.78 r disc and off
    // the rim.
    canvas.fill(Path().add(circle({c.x - r * 0.3, c.y - r * 0.3}, r * 0.22)), {255, 255, 255, 150});
}

void letter(Canvas& canvas, const Params& params, PaintContext& context) {
    const double w = canvas.width(), h = canvas.height();
    // A shorter side of 64 gives a rim of 4; below 48 the minimum of 2 applies.
    const int rim = std::max(2, static_cast<int>(std::min(w, h) / 16));
    const Image glyph =
        context.text.renderFitted(params.text("letter"), static_cast<int>(w * 0.9),
                                  static_cast<int>(h * 0.9), params.color("color"), rim, WHITE);
    canvas.drawCentred(glyph, {w / 2, h / 2});
}

void marker(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    const Point c{w / 2, h / 2};
    const double outer = std::min(w, h) / 2 - 1;
    // The ring is a fifth of the outer radius but at least 4 wide, which takes over below a radius
    // of 20.
    const double inner = outer - std::max(4.0, outer * 0.2);
    // A glow inside the ring; the letter it marks shows through the middle.
    canvas.fill(Path().add(circle(c, inner)), withAlpha(color, 60));
    canvas.fill(Path().add(circle(c, outer)).addHole(circle(c, inner)), color);
}

void starBurst(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    // At least two steps, because the next line divides by steps - 1.
    const int steps = std::max(2, params.integer("steps"));
    // Runs from 0 to 1: step 7 of 11 gives 0.6, where the growth ends and the fade begins.
    const double t = (std::clamp(params.integer("step"), 1, steps) - 1.0) / (steps - 1);
    // Grows over the first 60 % of the frames, then fades while it keeps turning.
    const double growth = 0.3 + 0.7 * std::min(1.0, t / 0.6);
    // Falls to a tenth, not to zero, on the last step.
    const double fade = t < 0.6 ? 1.0 : 1.0 - 0.9 * (t - 0.6) / 0.4;
    const Point c{w / 2, h / 2};
    const double outer = (std::min(w, h) / 2 - 1) * growth;
    const Color color = params.color("color");
    const int alpha = static_cast<int>(std::lround(color.a * fade));
    canvas.fill(Path().add(star(c, outer, outer * 0.45, 8, t * 40)), withAlpha(color, alpha));
    // 22.5 is half of 360 / 8, so the pale star's points sit between the coloured ones.
    canvas.fill(Path().add(star(c, outer * 0.55, outer * 0.25, 8, t * 40 + 22.5)),
                withAlpha(WHITE, alpha));
}

void spinner(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    const Point c{w / 2, h / 2};
    const double ring = std::min(w, h) * 0.36;
    // Dots that grow and brighten round the ring: the picture has no symmetry, so its turning
    // shows.
    constexpr int DOTS = 10;
    for (int i = 0; i < DOTS; ++i) {
        // Dividing by DOTS keeps the last dot, at 234 degrees, off the first one at the top.
        const double angle = (-90 + 360.0 * i / DOTS) * std::numbers::pi / 180;
        // Dividing by DOTS - 1 lets the last dot reach the full 0.10 of the shorter side and alpha
        // 255.
        const double radius = std::min(w, h) * (0.03 + 0.07 * i / (DOTS - 1));
        const Point at{c.x + ring * std::cos(angle), c.y + ring * std::sin(angle)};
        canvas.fill(Path().add(circle(at, radius)), withAlpha(color, 70 + 185 * i / (DOTS - 1)));
    }
}

} // namespace assetgen::paint
