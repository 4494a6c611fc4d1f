// The Mars game's pictures: martians in their holes, the hero, the spaceship, the night sky,
// planets, the three landscapes' pieces, the time counter, the touch ring, the helmet and the
// level buttons.
#include "Canvas.h"
#include "Painters.h"
#include "TextRenderer.h"
#include "games/mars/MarsTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace assetgen::paint {

namespace {

constexpr Color WHITE{255, 255, 255, 255};
constexpr Color INK{30, 25, 40, 255};
constexpr double PI = std::numbers::pi;

// How far a martian of frame `frame` stands out of its hole, 0 to 1: up over frames 1 to 8,
// fully up until 35, down over 36 to 44.
double martianRise(int frame) {
    // Dividing by 8.0 keeps the fraction: frame 4 gives 0.5, where whole-number division would
    // give 0 until frame 8.
    if (frame <= 8) {
        return frame / 8.0;
    }
    if (frame < 36) {
        return 1.0;
    }
    // Frame 36 still gives 8 / 8 = 1, so the descent starts without a jump; frame 40 gives 0.5 and
    // frame 44 gives 0. The clamp keeps later frames at 0 instead of letting the rise turn
    // negative.
    return std::max(0.0, (44 - frame) / 8.0);
}

// All sizes are fractions of `radius`, so the eye scales with the head. The pupil sits a little
// low but stays within the white: 0.15 + 0.5 = 0.65 of the radius at its lowest point. The brow is
// painted last, so it lies over the white.
void martianEye(Canvas& canvas, Point centre, double radius, bool angry) {
    canvas.fill(Path().add(circle(centre, radius)), WHITE);
    canvas.fill(Path().add(circle({centre.x, centre.y + radius * 0.15}, radius * 0.5)), INK);
    if (angry) {
        canvas.fill(Path().addStroke({{centre.x - radius * 1.1, centre.y - radius * 1.3},
                                      {centre.x + radius * 1.1, centre.y - radius * 0.7}},
                                     radius * 0.45),
                    INK);
    }
}

} // namespace

// Paints from back to front: the hole, the antennae if there are any, the body, the face and at
// last the hole's front rim. The height comes from `martianRise` alone, so frames with the same
// rise give the same picture for the same colour and mood.
void martian(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    // Any mood other than "pink" gives the friendly look with antennae and a smile.
    const bool pink = params.text("mood") == "pink";
    const double rise = martianRise(params.integer("frame"));
    const double holeY = h * 0.88;
    // The hole, then the martian cut off at the hole's rim.
    canvas.fill(Path().add(ellipse({w / 2, holeY}, w * 0.46, h * 0.1)), {40, 20, 20, 255});
    canvas.fill(Path().add(ellipse({w / 2, holeY + h * 0.02}, w * 0.38, h * 0.06)),
                {15, 5, 5, 255});
    // With a rise of 0, as in frame 0 or from frame 44 on, the picture ends with the empty hole.
    if (rise <= 0) {
        return;
    }
    const double r = std::min(w * 0.3, h * 0.3);
    // Fully up, the tips of the antennae (or horns) just stay inside the picture.
    const double highest = r * 0.6 + h * 0.02;
    // `top` is the y of the head's upper edge, and y grows downwards. It moves from the hole at
    // rise 0 to `highest` at rise 1. On a 200 x 200 canvas r is 60, `holeY` 176 and `highest` 40,
    // so a rise of 0.5 puts the top at 108. Fully up, the head's centre is at 100 and the antenna
    // tips reach up to 100 - 84 - 10.8 = 5.2, just inside the picture.
    const double top = holeY - rise * (holeY - highest);
    const Point head{w / 2, top + r};
    Path body;
    body.add(circle(head, r));
    body.add(roundedRect(w / 2 - r * 0.8, head.y, r * 1.6, holeY - head.y, r * 0.3));
    // The horns join the body's own path and so take its darker shade; the lighter inner shape has
    // no horns, which leaves them dark. The antennae are filled separately before the body, so the
    // head covers their roots, which start about 0.89 r from its centre.
    if (pink) {
        // Horns make the pink martian stand out by its shape too.
        body.add({{head.x - r * 0.9, head.y - r * 0.3},
                  {head.x - r * 0.95, head.y - r * 1.35},
                  {head.x - r * 0.35, head.y - r * 0.8}});
        body.add({{head.x + r * 0.9, head.y - r * 0.3},
                  {head.x + r * 0.95, head.y - r * 1.35},
                  {head.x + r * 0.35, head.y - r * 0.8}});
    } else {
        // Antennae with round tips.
        canvas.fill(Path()
                        .addStroke({{head.x - r * 0.4, head.y - r * 0.8},
                                    {head.x - r * 0.7, head.y - r * 1.4}},
                                   r * 0.12)
                        .addStroke({{head.x + r * 0.4, head.y - r * 0.8},
                                    {head.x + r * 0.7, head.y - r * 1.4}},
                                   r * 0.12)
                        .add(circle({head.x - r * 0.7, head.y - r * 1.4}, r * 0.18))
                        .add(circle({head.x + r * 0.7, head.y - r * 1.4}, r * 0.18)),
                    shade(color, 0.7));
    }
    canvas.fill(body, shade(color, 0.7));
    // The same head and trunk, slightly smaller and in the full colour, leave the darker shape
    // showing as an outline.
    Path inner;
    inner.add(circle(head, r * 0.9));
    inner.add(roundedRect(w / 2 - r * 0.7, head.y, r * 1.4, holeY - head.y, r * 0.25));
    canvas.fill(inner, color);
    martianEye(canvas, {head.x - r * 0.38, head.y - r * 0.1}, r * 0.26, pink);
    martianEye(canvas, {head.x + r * 0.38, head.y - r * 0.1}, r * 0.26, pink);
    if (pink) {
        // A frown with teeth.
        canvas.fill(Path().addStroke(arc({head.x, head.y + r * 0.75}, r * 0.35, 215, 325), r * 0.1),
                    INK);
    } else {
        // Angles run clockwise from the right, so 30 to 150 is the bottom of the circle, a smile.
        // The frown above uses 215 to 325, the top of a circle set lower in the face.
        canvas.fill(Path().addStroke(arc({head.x, head.y + r * 0.15}, r * 0.4, 30, 150), r * 0.1),
                    INK);
    }
    // The hole's front rim over the martian's foot.
    canvas.fill(Path().add(roundedRect(w * 0.04, holeY, w * 0.92, h * 0.1, h * 0.04)),
                {110, 50, 35, 255});
}

// The whole figure hangs from the point `c`, so moving `c` by `lift` moves legs, body and helmet
// together. Frames before `jump` bob on the spot and those from `jump` to `last` rise.
void marsHero(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    const int frame = params.integer("frame");
    const int jump = params.integer("jump");
    const int last = params.integer("last");
    // Idle: a gentle bob in twelve steps; the jump lifts the hero off the picture's top.
    double lift = 0;
    if (frame < jump) {
        // The remainder repeats the bob every twelve frames. Frame 3 is the highest, 3% of the
        // picture's height up, and frame 9 the lowest, 3% down.
        lift = std::sin((frame % 12) / 12.0 * 2 * PI) * h * 0.03;
    } else {
        // The added 1 makes the first jump frame move already and the last one reach the full 60%.
        // With `jump` 20 and `last` 29, frame 20 lifts by 6% of the height and frame 29 by 60%.
        // `last` must not be smaller than `jump`, or the divisor falls to zero or below.
        lift = (frame - jump + 1.0) / (last - jump + 1.0) * h * 0.6;
    }
    const double r = w * 0.28;
    const Point c{w / 2, h * 0.62 - lift};
    // Spring legs, body, space helmet with a face in it.
    canvas.fill(
        Path()
            .addStroke({{c.x - r * 0.4, c.y + r}, {c.x - r * 0.6, c.y + r * 1.5}}, r * 0.18)
            .addStroke({{c.x + r * 0.4, c.y + r}, {c.x + r * 0.6, c.y + r * 1.5}}, r * 0.18),
        shade(color, 0.6));
    canvas.fill(Path().add(ellipse({c.x, c.y + r * 0.4}, r * 0.8, r * 0.75)), color);
    // The helmet's glass is partly transparent and overlaps the top of the body, so the body shows
    // through it. The face comes after the glass and keeps its full colour.
    canvas.fill(Path().add(circle({c.x, c.y - r * 0.7}, r * 0.85)), {200, 230, 255, 200});
    canvas.fill(Path().add(circle({c.x, c.y - r * 0.7}, r * 0.62)), {255, 220, 180, 255});
    canvas.fill(Path().add(circle({c.x - r * 0.22, c.y - r * 0.8}, r * 0.1)), INK);
    canvas.fill(Path().add(circle({c.x + r * 0.22, c.y - r * 0.8}, r * 0.1)), INK);
    canvas.fill(Path().addStroke(arc({c.x, c.y - r * 0.7}, r * 0.3, 30, 150), r * 0.07), INK);
    canvas.fill(Path().addStroke(arc({c.x, c.y - r * 0.7}, r * 0.85, 200, 250), r * 0.08),
                withAlpha(WHITE, 200));
}

// Everything is placed from `base`, the y of the ship's foot, so subtracting `lift` there moves
// flame, fins, hull, window and lights as one.
void spaceship(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    const int frame = params.integer("frame");
    const int last = params.integer("last");
    // Frames 1 to 30 welcome a helmet (the lights blink in steps of five frames); from 30 on
    // the ship lifts off and leaves through the top of the picture in steps of five frames.
    double lift = 0;
    bool flame = false;
    if (frame > 30) {
        // Whole-number division rounds down to a multiple of five: frame 47 gives 17 / 5 * 5 = 15.
        // Frames 31 to 34 give 0, so the flame already burns while the ship still stands.
        const int step = (frame - 30) / 5 * 5;
        // With `last` at 60, a step of 15 lifts by half of 1.1 h. The cast matters, since
        // whole-number division would give 0 until the final step. At full lift `base` is 0.92 h -
        // 1.1 h = -0.18 h, which puts hull and fins above the picture. `last` has to be greater
        // than 30, and the full lift is reached only if `last` - 30 is a multiple of five.
        lift = step / static_cast<double>(last - 30) * h * 1.1;
        flame = true;
    }
    const double bw = w * 0.5;
    const double base = h * 0.92 - lift;
    const double top = base - h * 0.62;
    const double cx = w / 2;
    // The flame is painted before the hull, which then overlaps its upper edge; the smaller, paler
    // flame goes over the larger one as its hot core.
    if (flame) {
        canvas.fill(Path().add({{cx - bw * 0.25, base - h * 0.04},
                                {cx, base + h * 0.2},
                                {cx + bw * 0.25, base - h * 0.04}}),
                    {255, 170, 40, 230});
        canvas.fill(Path().add({{cx - bw * 0.12, base - h * 0.04},
                                {cx, base + h * 0.12},
                                {cx + bw * 0.12, base - h * 0.04}}),
                    {255, 240, 150, 255});
    }
    // Fins, body, window, lights.
    canvas.fill(
        Path()
            .add({{cx - bw * 0.5, base - h * 0.2}, {cx - bw * 0.9, base}, {cx - bw * 0.3, base}})
            .add({{cx + bw * 0.5, base - h * 0.2}, {cx + bw * 0.9, base}, {cx + bw * 0.3, base}}),
        shade(color, 0.65));
    Path body;
    body.add(ellipse({cx, (top + base) / 2}, bw * 0.5, (base - top) / 2));
    canvas.fill(body, color);
    canvas.fill(Path().add(circle({cx, top + (base - top) * 0.35}, bw * 0.22)), {60, 80, 120, 255});
    canvas.fill(Path().add(circle({cx, top + (base - top) * 0.35}, bw * 0.16)),
                {150, 210, 255, 255});
    // The lights are on in frames 5 to 9, 15 to 19 and 25 to 29, where frame / 5 is odd. Frame 30
    // gives 6, so they are off when the ship starts and stay off during the flight.
    const bool lightsOn = frame <= 30 && (frame / 5) % 2 == 1;
    const Color light = lightsOn ? Color{255, 240, 80, 255} : Color{120, 60, 60, 255};
    for (int i = -1; i <= 1; ++i) {
        canvas.fill(Path().add(circle({cx + i * bw * 0.22, top + (base - top) * 0.7}, bw * 0.06)),
                    light);
    }
}

void starrySky(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    // Four twinkle states of 32 frames each; every star has its own phase.
    const int state = params.integer("frame") / 32 % 4;
    // The fixed start value puts the stars in the same places in every frame. Only the glow
    // depends on the state; a start value that changed with the frame would make the stars jump
    // about.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        // Unsigned overflow wraps round by definition, and the sequence relies on it. The shift
        // keeps the upper 24 bits, and dividing by 2 to the 24th gives a number from 0 up to but
        // not including 1.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / static_cast<double>(1u << 24);
    };
    for (int i = 0; i < 90; ++i) {
        // Each star takes four numbers in a fixed order: x, y, size and phase. Drawing one more or
        // one fewer here would move the stars that follow.
        const double x = next() * w, y = next() * h;
        const double size = 1.5 + next() * 3;
        const int phase = static_cast<int>(next() * 4);
        // States and phases whose sum is 0 or 4 give a glow of 1, a sum of 1 or 3 about 0.81, and
        // a sum of 2 the dimmest, 0.35. The absolute cosine repeats after four states, so the step
        // from state 3 back to 0 is as smooth as the others. The glow sets both the star's reach
        // and its opacity.
        const double glow = 0.35 + 0.65 * std::abs(std::cos((state + phase) / 4.0 * PI));
        canvas.fill(Path().add(star({x, y}, size * 2 * glow + 1, size * 0.6, 4)),
                    withAlpha(color, static_cast<int>(255 * glow)));
    }
}

void planet(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    // The radius leaves room for a ring: 1.3 * 0.36 = 0.468 of the shorter side, just inside the
    // edge at 0.5.
    const double r = std::min(w, h) * 0.36;
    const Point c{w / 2, h / 2};
    const bool ringed = params.flag("ring");
    // The upper half of the ring is painted before the disc and the lower half after it; together
    // they close a circle of radius 1.3 r.
    if (ringed) {
        canvas.fill(Path().addStroke(arc(c, r * 1.3, 180, 360), r * 0.12), shade(color, 1.3));
    }
    canvas.fill(Path().add(circle(c, r)), color);
    canvas.fill(Path().add(ellipse({c.x - r * 0.3, c.y - r * 0.2}, r * 0.3, r * 0.18)),
                shade(color, 0.8));
    canvas.fill(Path().add(ellipse({c.x + r * 0.35, c.y + r * 0.35}, r * 0.2, r * 0.12)),
                shade(color, 0.8));
    canvas.fill(Path().addStroke(arc(c, r * 0.85, 200, 260), r * 0.1), withAlpha(WHITE, 120));
    if (ringed) {
        canvas.fill(Path().addStroke(arc(c, r * 1.3, 0, 180), r * 0.12), shade(color, 1.3));
    }
}

// The piece is chosen by its shape name, and a name that matches no branch ends up as the soft
// overlay. Coordinates are fractions of the canvas, so a piece stretches to whatever size it is
// given.
void marsLand(Canvas& canvas, const Params& params, PaintContext& context) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    const std::string& shape = params.text("shape");
    const Color dark = shade(color, 0.7);
    // The random details follow from the context's seed, so the same seed, shape and size repeat
    // the same picture. Setting the lowest bit makes seeds such as 6 and 7 give the same result.
    std::uint32_t seed = context.seed | 1u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / static_cast<double>(1u << 24);
    };
    if (shape == "volcano") {
        canvas.fill(Path().add({{0, h}, {w * 0.38, h * 0.08}, {w * 0.62, h * 0.08}, {w, h}}),
                    color);
        canvas.fill(Path().add({{w * 0.38, h * 0.08},
                                {w * 0.62, h * 0.08},
                                {w * 0.56, h * 0.3},
                                {w * 0.5, h * 0.2},
                                {w * 0.44, h * 0.34}}),
                    {230, 90, 30, 255});
        // A translucent dark flank on the right, painted last so that it shades the slope and the
        // lava alike.
        canvas.fill(Path().add({{w * 0.5, h * 0.14}, {w, h}, {w * 0.7, h}}), withAlpha(dark, 150));
    } else if (shape == "hill" || shape == "ground") {
        // A rolling top edge, then pebbles on the face.
        Contour top{{0, h}};
        // Each bump takes eight points and is half a sine wave, so dips and crests take turns.
        const int bumps = shape == "hill" ? 3 : 7;
        for (int i = 0; i <= bumps * 8; ++i) {
            const double x = w * i / (bumps * 8.0);
            // The edge swings about 0.25 h for a hill and 0.15 h for the ground, by at most 0.08
            // h. The random factor from 0.6 to 1 roughens it, but the sine is practically 0 at
            // both ends, so the edge starts and finishes at its middle height.
            const double y = h * (shape == "hill" ? 0.25 : 0.15) +
                             std::sin(i / 8.0 * PI) * h * 0.08 * (0.6 + next() * 0.4);
            top.push_back({x, y});
        }
        top.push_back({w, h});
        canvas.fill(Path().add(top), color);
        // Pebble centres lie between 0.45 h and 0.95 h, below the lowest dip of the edge at 0.33
        // h, so no pebble floats above the land.
        for (int i = 0; i < 12; ++i) {
            canvas.fill(Path().add(ellipse({next() * w, h * (0.45 + next() * 0.5)},
                                           w * 0.015 + next() * w * 0.02, h * 0.03)),
                        dark);
        }
    } else if (shape == "crater") {
        canvas.fill(Path().add(ellipse({w / 2, h * 0.6}, w * 0.5, h * 0.4)), color);
        // The dark floor sits low within this ellipse: 0.12 h of wall shows at the back and 0.02 h
        // at the front, which makes the crater look deep.
        canvas.fill(Path().add(ellipse({w / 2, h * 0.55}, w * 0.36, h * 0.22)), dark);
        canvas.fill(Path().add(ellipse({w / 2, h * 0.6}, w * 0.3, h * 0.15)), shade(color, 0.5));
    } else if (shape == "rock" || shape == "cave") {
        canvas.fill(Path().add({{0, h},
                                {w * 0.1, h * 0.3},
                                {w * 0.35, h * 0.05},
                                {w * 0.7, h * 0.15},
                                {w * 0.95, h * 0.45},
                                {w, h}}),
                    color);
        canvas.fill(Path().add({{w * 0.35, h * 0.05},
                                {w * 0.7, h * 0.15},
                                {w * 0.95, h * 0.45},
                                {w, h},
                                {w * 0.6, h}}),
                    withAlpha(dark, 170));
        // A cave is the rock with a mouth added. The mouth's ellipse reaches down to 1.07 h, so
        // the canvas edge cuts it flat at the ground.
        if (shape == "cave") {
            canvas.fill(Path().add(ellipse({w * 0.45, h * 0.85}, w * 0.16, h * 0.22)),
                        {30, 15, 15, 255});
        }
    } else if (shape == "plant" || shape == "tree") {
        const double stem = shape == "tree" ? w * 0.12 : w * 0.06;
        canvas.fill(Path().add(roundedRect(w / 2 - stem / 2, h * 0.35, stem, h * 0.65, stem / 3)),
                    dark);
        const int leaves = shape == "tree" ? 5 : 4;
        for (int i = 0; i < leaves; ++i) {
            // The half step spreads the leaves evenly from left to right and keeps the fan
            // symmetrical: four leaves stand at 22.5, 67.5, 112.5 and 157.5 degrees.
            const double a = (i + 0.5) / leaves * PI;
            canvas.fill(Path().add(ellipse(
                            {w / 2 - std::cos(a) * w * 0.3, h * 0.3 - std::sin(a) * h * 0.12},
                            w * 0.2, h * 0.1)),
                        color);
        }
        canvas.fill(Path().add(circle({w / 2, h * 0.26}, std::min(w, h) * 0.08)),
                    {255, 230, 120, 255});
    } else if (shape == "smoke") {
        // From the first puff to the sixth the height goes from 0.85 h up to 0.2 h, the radius
        // grows from 0.12 to 0.22 of the shorter side and the opacity falls from 150 to 75, so the
        // smoke spreads and thins as it rises.
        for (int i = 0; i < 6; ++i) {
            canvas.fill(Path().add(circle({w * (0.3 + next() * 0.4), h * (0.85 - i * 0.13)},
                                          std::min(w, h) * (0.12 + i * 0.02))),
                        withAlpha(color, 150 - i * 15));
        }
    } else {
        // "glow": a soft overlay.
        canvas.fill(Path().add(ellipse({w / 2, h / 2}, w / 2, h / 2)), withAlpha(color, 110));
    }
}

void timeCounter(Canvas& canvas, const Params& params, PaintContext& context) {
    const double w = canvas.width(), h = canvas.height();
    const int seconds = params.integer("seconds");
    // Time left of the 62, as a shrinking pie (green, then orange, then red) and a number.
    const int left = std::max(0, 62 - std::max(seconds, 1) - 1);
    const double fraction = left / 60.0;
    const Point c{w / 2, h / 2};
    const double r = std::min(w, h) * 0.46;
    canvas.fill(Path().add(circle(c, r)), {40, 30, 50, 255});
    // Both limits are exclusive: 31 and more is green, 30 down to 13 orange, 12 and less red.
    const Color pie = fraction > 0.5   ? Color{90, 210, 90, 255}
                      : fraction > 0.2 ? Color{250, 170, 40, 255}
                                       : Color{235, 60, 50, 255};
    // At 0 the slice would have no area, so it is left out and the dark disc stays empty.
    if (left > 0) {
        Contour slice{c};
        // The slice starts at the centre, goes to the top (-90 degrees) and runs clockwise. With
        // 15 left it covers 90 degrees, the upper right quarter; as time passes its far edge moves
        // back towards the top.
        for (Point p : arc(c, r * 0.86, -90, -90 + 360 * fraction)) {
            slice.push_back(p);
        }
        canvas.fill(Path().add(slice), pie);
    }
    canvas.fill(Path().add(circle(c, r * 0.5)), {40, 30, 50, 230});
    const Image number = context.text.renderFitted(std::to_string(left), static_cast<int>(r * 0.8),
                                                   static_cast<int>(r * 0.6), WHITE);
    canvas.drawCentred(number, c);
}

void touchRing(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    // The ring widens, thins and fades together as t goes from 0 to 1. The radius grows from 0.12
    // to 0.45 of the shorter side and the opacity falls from 255 to 51. Taking the width from 1.2
    // - t leaves a thin line at t = 1 instead of nothing. `steps` must not be 0.
    const double t = params.integer("step") / static_cast<double>(params.integer("steps"));
    const double r = std::min(w, h) * (0.12 + 0.33 * t);
    canvas.fill(
        Path().addStroke(arc({w / 2, h / 2}, r, 0, 360), std::min(w, h) * 0.06 * (1.2 - t), true),
        withAlpha(color, static_cast<int>(255 * (1 - t * 0.8))));
}

void helmet(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    const double tilt = params.integer("tilt") * PI / 180;
    // The knob reaches furthest from the centre, 1.05 r + 0.15 r = 1.2 r or about 0.43 of the
    // shorter side, so the helmet stays inside the picture at any tilt.
    const double r = std::min(w, h) * 0.36;
    const Point c{w / 2, h / 2};
    // Turns a point about the canvas centre, clockwise for a positive tilt: at 90 degrees the knob
    // moves from the top to the right.
    auto turn = [&](Point p) {
        const double dx = p.x - c.x, dy = p.y - c.y;
        return Point{c.x + dx * std::cos(tilt) - dy * std::sin(tilt),
                     c.y + dx * std::sin(tilt) + dy * std::cos(tilt)};
    };
    Contour dome;
    for (Point p : arc(c, r, 180, 360)) {
        dome.push_back(turn(p));
    }
    // The arc ends on the right, so the lower right corner must come before the lower left one;
    // the other order would make the outline cross itself.
    dome.push_back(turn({c.x + r, c.y + r * 0.35}));
    dome.push_back(turn({c.x - r, c.y + r * 0.35}));
    canvas.fill(Path().add(dome), color);
    Contour visor;
    for (Point p : arc({c.x, c.y}, r * 0.65, 200, 340)) {
        visor.push_back(turn(p));
    }
    visor.push_back(turn({c.x + r * 0.6, c.y + r * 0.1}));
    visor.push_back(turn({c.x - r * 0.6, c.y + r * 0.1}));
    canvas.fill(Path().add(visor), {120, 200, 255, 255});
    // Only the centre needs turning, since a circle looks the same at any angle.
    canvas.fill(Path().add(circle(turn({c.x, c.y - r * 1.05}), r * 0.15)), {255, 80, 80, 255});
}

void counterBack(Canvas& canvas, const Params& params, PaintContext& context) {
    // The panel the count is written on, with the helmet it counts beside the number: "20 X"
    // then reads as twenty helmets to go, without reading.
    panel(canvas, params, context);
    const int side = params.integer("helmetsize");
    // `helmet` centres and sizes itself by the canvas it is given, so it gets a small one of its
    // own; painted straight onto the panel it would take its size from the panel.
    Canvas picture(side, side);
    // `helmet` reads exactly these two values, the colour and the tilt.
    Params look;
    look.set("color", params.color("helmet"));
    look.set("tilt", 0);
    helmet(picture, look, context);
    canvas.drawCentred(picture.toImage(), {static_cast<double>(params.integer("helmetx")),
                                           static_cast<double>(params.integer("helmety"))});
}

void marsLevel(Canvas& canvas, const Params& params, PaintContext& context) {
    // The level button in its world's colour, with the world's number on a small planet.
    const int number = params.integer("number");
    // The clamp keeps the table lookup within 1 to LEVEL_COUNT; the button itself still shows the
    // number as given. The world serves as a 1-based index into the colours below, so a fourth
    // world needs a fourth colour there.
    const int world = mars::levelRow(std::clamp(number, 1, mars::LEVEL_COUNT)).world;
    static constexpr Color WORLD_COLORS[] = {
        {225, 110, 60, 255}, {120, 100, 210, 255}, {60, 170, 150, 255}};
    Params button;
    button.set("color", WORLD_COLORS[world - 1]);
    button.set("number", number);
    // The button goes first because the planet is painted over its top right corner.
    levelButton(canvas, button, context);
    const double w = canvas.width(), h = canvas.height();
    const double r = std::min(w, h) * 0.16;
    // The centre lies 1.3 r from the top and right edges, which leaves a margin of 0.3 r round the
    // planet there.
    const Point c{w - r * 1.3, r * 1.3};
    canvas.fill(Path().add(circle(c, r)), WHITE);
    canvas.fill(Path().add(circle(c, r * 0.85)), shade(WORLD_COLORS[world - 1], 0.7));
    canvas.drawCentred(context.text.renderFitted(std::to_string(world), static_cast<int>(r * 1.2),
                                                 static_cast<int>(r * 1.2), WHITE),
                       c);
}

} // namespace assetgen::paint
