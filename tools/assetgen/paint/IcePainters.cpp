// The ice floe game's pictures: the sea, the floes in their states, the penguins, the jumping
// fish, the dog's eyes and head, the reward star and the intro card. Animation frames depend on
// their pose alone (never on their name), so frames that show the same pose share a cell.
#include "Canvas.h"
#include "Painters.h"
#include "TextRenderer.h"
#include "games/ice/IceTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace assetgen::paint {

namespace {

constexpr Color WHITE{255, 255, 255, 255};
constexpr Color INK{25, 25, 35, 255};
constexpr Color SEA{36, 118, 182, 255};
constexpr double PI = std::numbers::pi;

// Where a frame stands in its animation, 0 to 1, rounded to one of `poses` steps so that
// neighbouring frames repeat a picture instead of each having their own.
double pose(const Params& params, int poses) {
    const int first = params.integer("first");
    const int last = params.integer("last");
    const double t =
        last > first
            ? std::clamp(static_cast<double>(params.integer("step") - first) / (last - first), 0.0,
                         1.0)
            : 0.0;
    return std::round(t * (poses - 1)) / (poses - 1);
}

Contour moved(Contour contour, double dx, double dy) {
    for (Point& p : contour) {
        p = {p.x + dx, p.y + dy};
    }
    return contour;
}

// Turned by `degrees` clockwise about `centre`.
Contour turned(Contour contour, Point centre, double degrees) {
    const double a = degrees * PI / 180, c = std::cos(a), s = std::sin(a);
    for (Point& p : contour) {
        const double x = p.x - centre.x, y = p.y - centre.y;
        p = {centre.x + x * c - y * s, centre.y + x * s + y * c};
    }
    return contour;
}

// The part of a closed contour below the line y = level (or above it).
Contour clipped(const Contour& contour, double level, bool keepBelow) {
    Contour out;
    const auto inside = [&](const Point& p) { return keepBelow ? p.y >= level : p.y <= level; };
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const Point a = contour[i], b = contour[(i + 1) % contour.size()];
        if (inside(a)) {
            out.push_back(a);
        }
        if (inside(a) != inside(b)) {
            const double t = (level - a.y) / (b.y - a.y);
            out.push_back({a.x + (b.x - a.x) * t, level});
        }
    }
    return out;
}

// --- floes ---------------------------------------------------------------------------------

// What a floe carries on its top: the dip its number sits in, or (on plain floes) snow.
enum class FloeMark { Number, SnowHeap, Snowballs };

// A floe look: the centre and half sizes of its top face in the 412 x 210 frame, how rounded
// and how jagged its rim is, its colours and its mark. Numbered floes fit their tap areas.
struct FloeShape {
    Point centre;
    double halfWidth;
    double halfHeight;
    double roundness; // superellipse exponent: 2 round, higher squarer
    double jag;       // rim irregularity, in pixels
    int corners;
    Color top;
    Color side;
    FloeMark mark;
};

const FloeShape FLOE_SHAPES[] = {
    {{203, 104}, 96, 62, 2.2, 5, 18, {250, 253, 255, 255}, {150, 210, 240, 255}, FloeMark::Number},
    {{202, 102}, 94, 48, 3.4, 3, 22, {236, 248, 255, 255}, {110, 185, 235, 255}, FloeMark::Number},
    {{203, 116}, 100, 60, 2.0, 13, 7, {242, 250, 255, 255}, {135, 195, 230, 255}, FloeMark::Number},
    {{206, 112},
     80,
     44,
     2.4,
     6,
     12,
     {190, 205, 215, 255},
     {120, 140, 160, 255},
     FloeMark::SnowHeap},
    {{206, 108},
     100,
     42,
     3.6,
     4,
     10,
     {165, 190, 212, 255},
     {95, 125, 155, 255},
     FloeMark::Snowballs},
};

Contour floeRim(const FloeShape& shape) {
    Contour rim;
    const int steps = shape.corners * 4;
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * PI * i / steps;
        const double c = std::cos(a), s = std::sin(a);
        const double e = 2 / shape.roundness;
        // The rim wobbles by a fixed pattern per look, sharper at the corners of jagged floes.
        const double wobble =
            shape.jag * (i % 4 == 0 ? 1.0 : std::sin(i * 2.3) * 0.3) - shape.jag / 2;
        const double rx = shape.halfWidth + wobble, ry = shape.halfHeight + wobble * 0.6;
        rim.push_back({shape.centre.x + rx * std::copysign(std::pow(std::abs(c), e), c),
                       shape.centre.y + ry * std::copysign(std::pow(std::abs(s), e), s)});
    }
    return rim;
}

// The floe at its place in the frame, lifted by `lift`, turned by `tilt`, its top tinted
// towards `tint` by `tintAmount`.
void drawFloe(Canvas& canvas, const FloeShape& shape, double lift, double tilt, Color tint,
              double tintAmount) {
    const Contour top = turned(moved(floeRim(shape), 0, -lift), shape.centre, tilt);
    const Contour side = moved(top, 0, 12);
    const auto mix = [&](Color a) {
        const auto channel = [&](int from, int to) {
            return static_cast<std::uint8_t>(std::lround(from + (to - from) * tintAmount));
        };
        return Color{channel(a.r, tint.r), channel(a.g, tint.g), channel(a.b, tint.b), 255};
    };
    canvas.fill(Path().add(side), mix(shape.side));
    canvas.fill(Path().add(top), mix(shape.top));
    // A soft inner face and a few cracks give the ice its depth.
    const Point c{shape.centre.x, shape.centre.y - lift};
    canvas.fill(Path().add(turned(
                    moved(ellipse({c.x - shape.halfWidth * 0.2, c.y - shape.halfHeight * 0.25},
                                  shape.halfWidth * 0.45, shape.halfHeight * 0.3),
                          0, 0),
                    shape.centre, tilt)),
                {255, 255, 255, 120});
    canvas.fill(
        Path().addStroke(turned({{c.x + shape.halfWidth * 0.35, c.y - shape.halfHeight * 0.5},
                                 {c.x + shape.halfWidth * 0.5, c.y - shape.halfHeight * 0.1},
                                 {c.x + shape.halfWidth * 0.7, c.y + shape.halfHeight * 0.1}},
                                shape.centre, tilt),
                         2),
        withAlpha(shade(shape.side, 0.9), 160));
    if (shape.mark == FloeMark::Number) {
        // The number's place: a shallow blue dip the orange number reads against.
        canvas.fill(Path().add(turned(ellipse({206, c.y}, 44, 30), shape.centre, tilt)),
                    {95, 165, 220, 170});
        canvas.fill(Path()
                        .add(turned(ellipse({206, c.y}, 44, 30), shape.centre, tilt))
                        .addHole(turned(ellipse({206, c.y + 3}, 42, 27), shape.centre, tilt)),
                    {55, 115, 180, 200});
    } else if (shape.mark == FloeMark::SnowHeap) {
        // Plain floes carry snow instead of a number: a heap ...
        canvas.fill(Path().add(ellipse({c.x + 18, c.y - 6}, shape.halfWidth * 0.35,
                                       shape.halfHeight * 0.45)),
                    WHITE);
        canvas.fill(Path().add(ellipse({c.x + 10, c.y - 12}, shape.halfWidth * 0.15,
                                       shape.halfHeight * 0.15)),
                    {255, 255, 255, 200});
    } else {
        // ... or a little pile of snowballs.
        const Point balls[] = {{c.x - 22, c.y + 2}, {c.x + 22, c.y + 2}, {c.x, c.y - 22}};
        for (const Point& ball : balls) {
            canvas.fill(Path().add(circle(ball, 21)), {200, 220, 235, 255});
            canvas.fill(Path().add(circle({ball.x - 2, ball.y - 2}, 18)), WHITE);
        }
    }
}

void ripple(Canvas& canvas, Point centre, double rx, double ry, double width, int alpha) {
    if (alpha <= 0) {
        return;
    }
    canvas.fill(
        Path().add(ellipse(centre, rx, ry)).addHole(ellipse(centre, rx - width, ry - width)),
        withAlpha(Color{220, 240, 255, 255}, alpha));
}

void sparkle(Canvas& canvas, Point centre, double size, int alpha) {
    canvas.fill(Path().add(star(centre, size, size * 0.3, 4)),
                withAlpha(Color{255, 250, 200, 255}, alpha));
}

} // namespace

void floe(Canvas& canvas, const Params& params, PaintContext&) {
    const FloeShape& shape = FLOE_SHAPES[std::clamp(params.integer("look"), 1, 5) - 1];
    const std::string& state = params.text("state");
    const Point c = shape.centre;
    const double waterY = c.y + shape.halfHeight + 10;
    if (state == "idle") {
        // A gentle bob with a wash of water along the front edge that swells and settles. The
        // wash stays within the floe's width: twenty floes idle at once, and every pixel of
        // their pictures is drawn each frame.
        const double t = pose(params, 6);
        const double bob = 3 * std::sin(2 * PI * t);
        drawFloe(canvas, shape, bob, 0, WHITE, 0);
        std::vector<Point> wash;
        for (int a = 30; a <= 150; a += 10) {
            const double angle = a * PI / 180;
            wash.push_back({c.x + (shape.halfWidth - 6) * std::cos(angle),
                            c.y + 8 - bob + (shape.halfHeight + 4) * std::sin(angle)});
        }
        canvas.fill(Path().addStroke(wash, 2 + std::sin(2 * PI * t)), {220, 240, 255, 150});
    } else if (state == "touch") {
        // Pressed a little into the water, with a pulsing yellow glow.
        const double t = pose(params, 4);
        const int glow = static_cast<int>(120 + 80 * std::sin(PI * t));
        canvas.fill(
            Path().add(moved(
                floeRim(FloeShape{c, shape.halfWidth + 14, shape.halfHeight + 12, shape.roundness,
                                  0, shape.corners, WHITE, WHITE, FloeMark::SnowHeap}),
                0, 6)),
            withAlpha(Color{255, 225, 60, 255}, glow));
        drawFloe(canvas, shape, -4, 0, {255, 245, 200, 255}, 0.35);
    } else if (state == "correct") {
        // Rises out of the water glowing gold, sparkles round it; it rests on the last pose.
        const double t = pose(params, 9);
        const double lift = 18 * std::sin(t * PI / 2);
        const int glow = static_cast<int>(60 + 160 * t);
        canvas.fill(
            Path().add(moved(
                floeRim(FloeShape{c, shape.halfWidth + 20, shape.halfHeight + 18, shape.roundness,
                                  0, shape.corners, WHITE, WHITE, FloeMark::SnowHeap}),
                0, 4 - lift)),
            withAlpha(Color{255, 200, 40, 255}, glow));
        ripple(canvas, {c.x, waterY}, shape.halfWidth + 10 + 30 * t,
               shape.halfHeight * 0.5 + 10 * t, 3, static_cast<int>(150 * (1 - t)));
        drawFloe(canvas, shape, lift, 0, {255, 236, 150, 255}, 0.5 * t);
        const Point spots[] = {{c.x - shape.halfWidth, c.y - 40},
                               {c.x + shape.halfWidth, c.y - 30},
                               {c.x - 40, c.y - shape.halfHeight - 20},
                               {c.x + 60, c.y + 30}};
        for (const Point& spot : spots) {
            sparkle(canvas, {spot.x, spot.y - lift}, 6 + 10 * t, static_cast<int>(255 * t));
        }
    } else {
        // Tips over and goes under: the water line climbs over the floe, bubbles rise.
        const double t = pose(params, 12);
        const double sink = 125 * t;
        const double tilt = 14 * std::sin(t * PI * 0.8);
        drawFloe(canvas, shape, -sink, tilt, {120, 150, 180, 255}, 0.4 * t);
        // The water line stays where the floe floated; what has gone below it is under water.
        const double level = waterY - 24;
        const Contour top = turned(moved(floeRim(shape), 0, sink), shape.centre, tilt);
        Path under;
        for (const Contour& part : {top, moved(top, 0, 12)}) {
            const Contour below = clipped(part, level, true);
            if (below.size() >= 3) {
                under.add(below);
            }
        }
        canvas.fill(under, withAlpha(SEA, 185));
        canvas.fill(
            Path().addStroke(
                {{c.x - shape.halfWidth - 20, level}, {c.x + shape.halfWidth + 20, level}}, 3),
            withAlpha(Color{200, 230, 255, 255}, static_cast<int>(200 * (1 - t * 0.5))));
        for (int i = 0; i < 5; ++i) {
            const double x = c.x - 60 + i * 30;
            const double y = level - 10 - std::fmod(t * 120 + i * 17, 60);
            canvas.fill(Path().add(circle({x, y}, 4 + i % 3)), {220, 240, 255, 170});
        }
    }
}

// --- penguins ------------------------------------------------------------------------------

void penguin(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color scarf = params.color("color");
    const std::string& mood = params.text("mood");
    double hop = 0, squash = 0, flipperAngle = 10, headDrop = 0;
    bool blink = false, smile = false, tear = false;
    if (mood == "idle") {
        const double t = pose(params, 8);
        squash = 0.02 * std::sin(2 * PI * t);
        flipperAngle = 10 + 6 * std::sin(2 * PI * t);
        blink = t > 0.55 && t < 0.75;
    } else if (mood == "happy") {
        const double t = pose(params, 10);
        hop = 28 * std::abs(std::sin(2 * PI * t));
        flipperAngle = 70 + 20 * std::sin(4 * PI * t);
        smile = true;
    } else {
        const double t = pose(params, 8);
        const double droop = std::sin(PI * std::min(1.0, t * 1.3));
        headDrop = 14 * droop;
        flipperAngle = -4 * droop;
        squash = -0.04 * droop;
        tear = droop > 0.5;
        blink = droop > 0.8;
    }
    // The penguin stands in the middle of its frame, which is wider than tall so that its cell
    // is stored upright and drawn with the fast copy; its shadow on the snow spans the width.
    constexpr double PENGUIN_WIDTH = 130;
    canvas.fill(Path().add(ellipse({w / 2, h - 9}, w / 2 - 4, 7)), {60, 90, 130, 60});
    const double bodyW = PENGUIN_WIDTH * 0.36, bodyH = h * 0.3 * (1 + squash);
    const Point body{w / 2, h - 14 - bodyH - hop};
    // Feet, flippers behind the body, body with its white front, head.
    Path feet;
    feet.add(ellipse({w / 2 - bodyW * 0.45, h - 10 - hop}, bodyW * 0.32, 7));
    feet.add(ellipse({w / 2 + bodyW * 0.45, h - 10 - hop}, bodyW * 0.32, 7));
    canvas.fill(feet, {250, 150, 40, 255});
    for (int side : {-1, 1}) {
        const Point shoulder{body.x + side * bodyW * 0.8, body.y - bodyH * 0.35};
        const Contour flipper =
            ellipse({shoulder.x + side * bodyW * 0.2, shoulder.y + bodyH * 0.45}, bodyW * 0.22,
                    bodyH * 0.55);
        canvas.fill(Path().add(turned(flipper, shoulder, side * -flipperAngle)), {30, 35, 50, 255});
    }
    canvas.fill(Path().add(ellipse(body, bodyW, bodyH)), {30, 35, 50, 255});
    canvas.fill(Path().add(ellipse({body.x, body.y + bodyH * 0.1}, bodyW * 0.7, bodyH * 0.8)),
                WHITE);
    const Point head{w / 2, body.y - bodyH * 0.95 + headDrop};
    const double headR = PENGUIN_WIDTH * 0.28;
    canvas.fill(Path().add(circle(head, headR)), {30, 35, 50, 255});
    canvas.fill(Path().add(ellipse({head.x, head.y + headR * 0.2}, headR * 0.72, headR * 0.62)),
                WHITE);
    // The scarf tells the two penguins apart.
    canvas.fill(Path().add(roundedRect(head.x - headR * 0.95, head.y + headR * 0.75, headR * 1.9,
                                       headR * 0.35, headR * 0.15)),
                scarf);
    for (int side : {-1, 1}) {
        const Point eye{head.x + side * headR * 0.32, head.y - headR * 0.05};
        if (blink) {
            canvas.fill(Path().addStroke({{eye.x - 7, eye.y}, {eye.x + 7, eye.y}}, 3), INK);
        } else if (smile) {
            canvas.fill(Path().addStroke(arc(eye, 7, 200, 340), 3), INK);
        } else {
            canvas.fill(Path().add(circle(eye, 7)), INK);
            canvas.fill(Path().add(circle({eye.x + 2, eye.y - 2}, 2.5)), WHITE);
        }
    }
    const double beakOpen = smile ? 8 : 0;
    canvas.fill(Path().add({{head.x - 10, head.y + headR * 0.25},
                            {head.x + 10, head.y + headR * 0.25},
                            {head.x, head.y + headR * 0.25 + 12}}),
                {250, 160, 40, 255});
    if (beakOpen > 0) {
        canvas.fill(Path().add({{head.x - 8, head.y + headR * 0.25 + 6},
                                {head.x + 8, head.y + headR * 0.25 + 6},
                                {head.x, head.y + headR * 0.25 + 6 + beakOpen * 1.6}}),
                    {230, 120, 30, 255});
    }
    if (tear) {
        canvas.fill(Path().add(ellipse({head.x + headR * 0.4, head.y + headR * 0.3}, 3.5, 6)),
                    {120, 190, 255, 230});
    }
}

// --- fish ----------------------------------------------------------------------------------

void iceFish(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    const int steps = params.integer("steps");
    const double t = std::clamp((params.integer("step") - 1.0) / std::max(1, steps - 1), 0.0, 1.0);
    const double water = h * 0.85;
    const Point from{w * 0.22, water}, to{w * 0.78, water};
    constexpr double LEAP_START = 0.2, LEAP_END = 0.55;
    // A faint wash along the surface across the frame keeps every picture wider than tall, so
    // its cell is stored upright and drawn with the fast copy.
    canvas.fill(Path().addStroke({{w * 0.04, water + 4}, {w * 0.96, water + 4}}, 2),
                {220, 240, 255, 50});
    if (t < LEAP_START) {
        // A shadow gathers under the surface.
        const double u = std::round(t / LEAP_START * 4) / 4;
        canvas.fill(Path().add(ellipse({from.x, from.y + 6}, 26, 9)),
                    withAlpha(Color{10, 40, 80, 255}, static_cast<int>(40 + 80 * u)));
        ripple(canvas, from, 20 + 14 * u, 7 + 3 * u, 2, static_cast<int>(60 + 80 * u));
        return;
    }
    if (t > LEAP_END) {
        // Rings spread where it dived back in and fade away.
        const double u = std::round((t - LEAP_END) / (1 - LEAP_END) * 8) / 8;
        ripple(canvas, to, 18 + 40 * u, 7 + 12 * u, 2.5, static_cast<int>(200 * (1 - u) + 25));
        return;
    }
    // The leap: an arc from one side of the frame to the other, nose along its path.
    const double u = std::round((t - LEAP_START) / (LEAP_END - LEAP_START) * 20) / 20;
    const double peak = h * 0.62;
    const Point at{from.x + (to.x - from.x) * u, water - 4 * peak * u * (1 - u)};
    const double slope = -4 * peak * (1 - 2 * u) / (to.x - from.x);
    const double angle = std::atan(slope) * 180 / PI;
    Path fishBody;
    fishBody.add(turned(ellipse(at, 30, 13), at, angle));
    fishBody.add(
        turned({{at.x - 24, at.y}, {at.x - 44, at.y - 14}, {at.x - 44, at.y + 14}}, at, angle));
    Path fins;
    fins.add(
        turned({{at.x - 6, at.y - 11}, {at.x + 6, at.y - 22}, {at.x + 12, at.y - 10}}, at, angle));
    // What is still below the surface stays hidden.
    const auto above = [&](const Path& path) {
        Path out;
        for (const Contour& contour : path.contours()) {
            const Contour part = clipped(contour, water, false);
            if (part.size() >= 3) {
                out.add(part);
            }
        }
        return out;
    };
    canvas.fill(above(fins), shade(color, 0.7));
    canvas.fill(above(fishBody), color);
    const Point eyeAt = turned({{at.x + 18, at.y - 3}}, at, angle).front();
    if (eyeAt.y < water) {
        canvas.fill(Path().add(circle(eyeAt, 3.5)), WHITE);
        canvas.fill(Path().add(circle(eyeAt, 1.8)), INK);
    }
    // Splashes where it leaves and enters the water.
    if (u < 0.3) {
        for (int i = 0; i < 5; ++i) {
            canvas.fill(
                Path().add(circle({from.x - 16 + i * 8, water - 6 - (i % 3) * 8 * (1 - u * 3)}, 3)),
                {225, 245, 255, 220});
        }
    }
    if (u > 0.75) {
        for (int i = 0; i < 5; ++i) {
            canvas.fill(Path().add(circle(
                            {to.x - 16 + i * 8, water - 6 - (i % 3) * 10 * (u - 0.75) * 4}, 3)),
                        {225, 245, 255, 220});
        }
    }
    ripple(canvas, u < 0.5 ? from : to, 24, 8, 2, 120);
}

// --- the dog -------------------------------------------------------------------------------

void dogEyes(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const int steps = params.integer("steps");
    const double t = std::clamp((params.integer("step") - 1.0) / std::max(1, steps - 1), 0.0, 1.0);
    // Where the pupils look along the loop (x, y from -1 to 1), and the blinks.
    struct Look {
        double until;
        double x;
        double y;
        bool closed;
    };
    constexpr Look LOOKS[] = {
        {0.15, 0, 0, false},     {0.30, -1, 0.2, false},    {0.34, 0, 0, true},
        {0.52, 1, 0.2, false},   {0.66, -0.6, -0.8, false}, {0.70, 0, 0, true},
        {0.86, 0.8, 0.7, false}, {1.01, 0, 0, false},
    };
    const Look& look = *std::find_if(std::begin(LOOKS), std::end(LOOKS),
                                     [t](const Look& l) { return t < l.until; });
    const double r = std::min(w / 4.4, h * 0.42);
    for (int side : {-1, 1}) {
        const Point eye{w / 2 + side * r * 1.25, h / 2};
        // Brown fur round each eye, so the eyes sit in a face in the dark doorway.
        canvas.fill(Path().add(ellipse(eye, r * 1.2, r * 1.1)), {140, 90, 50, 255});
        if (look.closed) {
            canvas.fill(Path().addStroke(arc(eye, r * 0.7, 20, 160), r * 0.18), INK);
            continue;
        }
        canvas.fill(Path().add(circle(eye, r * 0.85)), WHITE);
        const Point pupil{eye.x + look.x * r * 0.4, eye.y + look.y * r * 0.35};
        canvas.fill(Path().add(circle(pupil, r * 0.42)), INK);
        canvas.fill(Path().add(circle({pupil.x + r * 0.14, pupil.y - r * 0.14}, r * 0.12)), WHITE);
    }
}

void dogHead(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color fur = params.color("color");
    const Point c{w / 2, h * 0.52};
    const double r = std::min(w, h) * 0.34;
    // A golden medal behind the head: it is the level's last reward.
    canvas.fill(Path().add(circle({w / 2, h / 2}, std::min(w, h) / 2 - 2)), {255, 200, 40, 255});
    canvas.fill(Path().add(circle({w / 2, h / 2}, std::min(w, h) / 2 - 8)), {255, 230, 120, 255});
    Path ears;
    ears.add(turned(ellipse({c.x - r * 0.95, c.y + r * 0.1}, r * 0.32, r * 0.7),
                    {c.x - r * 0.95, c.y - r * 0.5}, 15));
    ears.add(turned(ellipse({c.x + r * 0.95, c.y + r * 0.1}, r * 0.32, r * 0.7),
                    {c.x + r * 0.95, c.y - r * 0.5}, -15));
    canvas.fill(ears, shade(fur, 0.6));
    canvas.fill(Path().add(circle(c, r)), fur);
    canvas.fill(Path().add(ellipse({c.x, c.y + r * 0.42}, r * 0.55, r * 0.4)),
                {245, 225, 200, 255});
    for (int side : {-1, 1}) {
        const Point eye{c.x + side * r * 0.38, c.y - r * 0.2};
        canvas.fill(Path().add(circle(eye, r * 0.16)), WHITE);
        canvas.fill(Path().add(circle({eye.x + r * 0.03, eye.y}, r * 0.09)), INK);
    }
    canvas.fill(Path().add(ellipse({c.x, c.y + r * 0.22}, r * 0.17, r * 0.12)), INK);
    canvas.fill(Path().addStroke(arc({c.x, c.y + r * 0.36}, r * 0.22, 20, 160), r * 0.06), INK);
    canvas.fill(Path().add(ellipse({c.x + r * 0.08, c.y + r * 0.66}, r * 0.12, r * 0.16)),
                {235, 90, 110, 255});
}

void rewardStar(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    const Point c{w / 2, h / 2 + h * 0.03};
    const double outer = std::min(w, h) / 2 - 1;
    canvas.fill(Path().add(star(c, outer, outer * 0.48, 5)), shade(color, 0.7));
    canvas.fill(Path().add(star(c, outer * 0.82, outer * 0.4, 5)), color);
    canvas.fill(
        Path().add(ellipse({c.x - outer * 0.2, c.y - outer * 0.2}, outer * 0.16, outer * 0.1)),
        {255, 255, 255, 170});
}

// --- the sea -------------------------------------------------------------------------------

void iceBackdrop(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color sky = params.color("sky");
    const Color sea = params.color("sea");
    canvas.fillVerticalGradient(shade(sea, 1.25), shade(sea, 0.8));
    const double horizon = h * 0.14;
    Contour skyBand{{0, 0}, {w, 0}, {w, horizon}, {0, horizon}};
    canvas.fill(Path().add(skyBand), sky);
    canvas.fill(
        Path().add(Contour{{0, horizon * 0.6}, {w, horizon * 0.6}, {w, horizon}, {0, horizon}}),
        shade(sky, 1.08));
    // Far icebergs along the horizon.
    for (int i = 0; i < 6; ++i) {
        const double x = w * (0.3 + i * 0.12);
        const double bw = 40 + (i % 3) * 25, bh = 18 + (i % 2) * 14;
        canvas.fill(Path().add(Contour{{x - bw, horizon},
                                       {x - bw * 0.3, horizon - bh},
                                       {x + bw * 0.2, horizon - bh * 0.7},
                                       {x + bw, horizon}}),
                    {235, 245, 255, 255});
    }
    // Waves across the sea.
    for (int row = 0; row < 14; ++row) {
        const double y = horizon + 30 + row * (h - horizon) / 14;
        for (int i = 0; i < 9; ++i) {
            const double x = std::fmod(i * 157 + row * 71, w);
            canvas.fill(Path().addStroke(arc({x, y + 10}, 16, 210, 330), 2.5), {255, 255, 255, 60});
        }
    }
    // The snowy shore at the bottom right where the penguins stand.
    Contour shore{{w * 0.6, h},         {w * 0.63, h * 0.9}, {w * 0.72, h * 0.86},
                  {w * 0.86, h * 0.85}, {w, h * 0.82},       {w, h}};
    canvas.fill(Path().add(moved(shore, 0, 10)), {150, 200, 230, 255});
    canvas.fill(Path().add(shore), {245, 250, 255, 255});
    // The dog's snow house in the top-left corner on its bank of snow, its dark doorway behind
    // the eyes.
    Contour bank{{0, 0},     {360, 0},   {350, 60},  {372, 120},
                 {330, 175}, {240, 205}, {120, 212}, {0, 220}};
    canvas.fill(Path().add(moved(bank, 0, 8)), {150, 200, 230, 255});
    canvas.fill(Path().add(bank), {240, 248, 253, 255});
    const Point house{150, 150};
    canvas.fill(Path().add(ellipse(house, 150, 145)), {250, 252, 255, 255});
    for (int i = 1; i < 5; ++i) {
        canvas.fill(Path().addStroke(arc(house, 150 - i * 10, 200, 340), 2), {200, 222, 240, 255});
    }
    canvas.fill(Path().add(roundedRect(56, 20, 188, 150, 74)), {150, 190, 220, 255});
    canvas.fill(Path().add(roundedRect(62, 26, 176, 150, 70)), {40, 35, 45, 255});
}

void iceCard(Canvas& canvas, const Params& params, PaintContext& context) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    canvas.fill(Path().add(roundedRect(0, 0, w, h, std::min(w, h) * 0.08)), WHITE);
    const double border = std::max(4.0, std::min(w, h) * 0.02);
    canvas.fill(Path().add(roundedRect(border, border, w - 2 * border, h - 2 * border,
                                       std::min(w, h) * 0.08 - border)),
                color);
    // The level's floes on a small sea: numbered floes white with their numbers, plain ones
    // grey.
    const int level = params.integer("level");
    const double sx = (w - 2 * border) / 1280, sy = (h - 2 * border) / 800;
    for (int k = 0; k < ice::FLOES_PER_LEVEL; ++k) {
        const ice::FloeEntry& entry = ice::floeEntry(level, k);
        if (static_cast<int>(entry.type) == ice::END_OF_LIST) {
            break;
        }
        const double x = border + (50 + entry.x * 0.588 + 206) * sx;
        const double y = border + (entry.y * 0.505 + 108) * sy;
        const bool numbered = static_cast<int>(entry.type) <= ice::LAST_NUMBERED_TYPE;
        const Point c{std::clamp(x, border + 30, w - border - 30), std::min(y, h - border - 18)};
        canvas.fill(Path().add(ellipse({c.x, c.y + 5}, 88 * sx, 55 * sy)), {150, 200, 230, 255});
        canvas.fill(Path().add(ellipse(c, 88 * sx, 55 * sy)),
                    numbered ? WHITE : Color{190, 205, 215, 255});
        if (numbered) {
            const Image number = context.text.renderAtSize(
                std::to_string(k + 1), static_cast<int>(50 * sy * 1.1), {255, 150, 0, 255});
            canvas.drawCentred(number, c);
        }
    }
}

} // namespace assetgen::paint
