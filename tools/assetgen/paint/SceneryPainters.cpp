#include "Canvas.h"
#include "Painters.h"
#include "Seed.h"

#include <algorithm>
#include <cmath>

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

void plants(Canvas& canvas, const Params& params, PaintContext& context) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    SeededRandom random(context.seed);
    // Swaying blades of weed, each a tapering strip from the floor up.
    const int blades = std::max(3, static_cast<int>(w / 28));
    for (int i = 0; i < blades; ++i) {
        const double base = w * (i + random.between(0.1, 0.9)) / blades;
        const double height = h * random.between(0.1, 0.32);
        const double width = random.between(10, 20);
        const double sway = random.between(8, 24);
        const double phase = random.between(0, 6.28);
        Contour left, right;
        constexpr int STEPS = 16;
        for (int s = 0; s <= STEPS; ++s) {
            const double t = static_cast<double>(s) / STEPS;
            const double x = base + sway * std::sin(phase + t * 4) * t;
            const double half = width * (1 - t * 0.9) / 2;
            left.push_back({x - half, h - height * t});
            right.push_back({x + half, h - height * t});
        }
        std::reverse(right.begin(), right.end());
        left.insert(left.end(), right.begin(), right.end());
        canvas.fill(Path().add(left), shade(color, random.between(0.7, 1.2)));
    }
    // Rounded stones along the floor, in front of the weed.
    const int stones = std::max(2, static_cast<int>(w / 120));
    for (int i = 0; i < stones; ++i) {
        const Point c{w * (i + random.between(0.2, 0.8)) / stones, h - random.between(0, 8)};
        const double r = random.between(18, 40);
        canvas.fill(Path().add(ellipse(c, r * 1.5, r)), {120, 110, 100, 255});
        canvas.fill(Path().add(ellipse({c.x - r * 0.3, c.y - r * 0.4}, r * 0.6, r * 0.25)),
                    {170, 160, 150, 255});
    }
}

} // namespace assetgen::paint
