#include "Canvas.h"
#include "Painters.h"
#include "Seed.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen::paint {

void backdrop(Canvas& canvas, const Params& params, PaintContext& context) {
    const double w = canvas.width(), h = canvas.height();
    canvas.fillVerticalGradient(params.color("top"), params.color("bottom"));
    SeededRandom random(context.seed);
    const int bubbles = params.has("bubbles") ? params.integer("bubbles") : 0;
    for (int i = 0; i < bubbles; ++i) {
        const Point c{random.between(0, w), random.between(0, h)};
        const double r = random.between(4, 18);
        canvas.fill(Path().add(circle(c, r)), {255, 255, 255, 35});
        canvas.fill(Path().add(circle(c, r)).addHole(circle(c, r - 2)), {255, 255, 255, 110});
    }
}

namespace {

// The height of a sandy floor along the bottom at x: a gentle swell around `top`.
double sandRidge(double x, double top, double phase) {
    return top + 5 * std::sin(x / 95 + phase) + 3 * std::sin(x / 41 + phase * 2);
}

} // namespace

void plants(Canvas& canvas, const Params& params, PaintContext& context) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    SeededRandom random(context.seed);
    // With sand, the weed grows from behind a bank along the bottom, whose calm face leaves room
    // for text laid over the floor; without, from the bottom edge.
    const bool sand = params.has("sand");
    const double sandTop =
        sand ? h - (params.has("sandheight") ? params.integer("sandheight") : h / 8) : h;
    const double sandPhase = sand ? random.between(0, 6.28) : 0;
    // Swaying blades of weed, each a tapering strip from the floor up.
    const int blades = std::max(3, static_cast<int>(w / 28));
    for (int i = 0; i < blades; ++i) {
        const double base = w * (i + random.between(0.1, 0.9)) / blades;
        const double height = h * random.between(0.1, 0.32);
        const double width = random.between(10, 20);
        const double sway = random.between(8, 24);
        const double phase = random.between(0, 6.28);
        const double foot = sand ? sandTop + 12 : h;
        Contour left, right;
        constexpr int STEPS = 16;
        for (int s = 0; s <= STEPS; ++s) {
            const double t = static_cast<double>(s) / STEPS;
            const double x = base + sway * std::sin(phase + t * 4) * t;
            const double half = width * (1 - t * 0.9) / 2;
            left.push_back({x - half, foot - height * t});
            right.push_back({x + half, foot - height * t});
        }
        std::reverse(right.begin(), right.end());
        left.insert(left.end(), right.begin(), right.end());
        canvas.fill(Path().add(left), shade(color, random.between(0.7, 1.2)));
    }
    // Rounded stones along the floor, in front of the weed; on sand they lie half sunk in its
    // ridge, above the bank's face.
    const int stones = std::max(2, static_cast<int>(w / 120));
    for (int i = 0; i < stones; ++i) {
        const double x = w * (i + random.between(0.2, 0.8)) / stones;
        const double sink = random.between(0, 8);
        const Point c{x, sand ? sandRidge(x, sandTop, sandPhase) + sink : h - sink};
        const double r = random.between(18, 40) * (sand ? 0.7 : 1);
        canvas.fill(Path().add(ellipse(c, r * 1.5, r)), {120, 110, 100, 255});
        canvas.fill(Path().add(ellipse({c.x - r * 0.3, c.y - r * 0.4}, r * 0.6, r * 0.25)),
                    {170, 160, 150, 255});
    }
    if (!sand) {
        return;
    }
    const Color sandColor = params.color("sand");
    std::vector<Point> ridge;
    const int ridgeSteps = static_cast<int>(std::ceil(w / 4));
    for (int i = 0; i <= ridgeSteps; ++i) {
        const double x = w * i / ridgeSteps;
        ridge.push_back({x, sandRidge(x, sandTop, sandPhase)});
    }
    Contour bank = ridge;
    bank.push_back({w, h});
    bank.push_back({0, h});
    canvas.fill(Path().add(bank), sandColor);
    // A lit rim along the ridge and a few faint ripples on the face.
    canvas.fill(Path().addStroke(ridge, 3), shade(sandColor, 1.3));
    for (int i = 0; i < static_cast<int>(w / 160); ++i) {
        const Point c{random.between(0, w), random.between(sandTop + 15, h - 10)};
        const double half = random.between(20, 45);
        canvas.fill(Path().addStroke({{c.x - half, c.y}, {c.x, c.y - 3}, {c.x + half, c.y}}, 2),
                    withAlpha(shade(sandColor, 0.88), 120));
    }
}

} // namespace assetgen::paint
