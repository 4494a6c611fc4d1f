// The coin game's pictures: five scenes a child tells apart at a glance (a sun, a fish, a
// flower, a car, a rocket), each in its framed, lifted and story looks, the cloud puff, the
// board with the five home frames and the intro's content picture. The stories and the board
// follow the game's own tables, so the frames always match what the game plays.
#include "Canvas.h"
#include "Painters.h"
#include "games/coins/CoinTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace assetgen::paint {

namespace {

constexpr Color WHITE{255, 255, 255, 255};
constexpr Color INK{30, 30, 40, 255};
constexpr double TAU = 2 * std::numbers::pi;

// The look of one picture: its backdrop and the colour of its subject and frame.
struct Look {
    Color backdrop;
    Color subject;
    Color frame;
};
constexpr Look LOOKS[coins::ITEM_COUNT] = {
    {{120, 200, 255, 255}, {255, 205, 0, 255}, {235, 140, 0, 255}}, // sun
    {{20, 90, 190, 255}, {255, 120, 0, 255}, {10, 50, 120, 255}},   // fish
    {{255, 240, 170, 255}, {230, 30, 60, 255}, {160, 20, 50, 255}}, // flower
    {{255, 190, 215, 255}, {40, 170, 60, 255}, {20, 110, 40, 255}}, // car
    {{45, 25, 95, 255}, {175, 70, 230, 255}, {110, 40, 160, 255}},  // rocket
};

// A square of the canvas that a scene is drawn into, in unit coordinates (0 to 1, y down).
class Square {
  public:
    Square(double x, double y, double side) : x(x), y(y), side(side) {}

    [[nodiscard]] Point operator()(double u, double v) const {
        return {x + u * side, y + v * side};
    }
    [[nodiscard]] double operator()(double length) const { return length * side; }
    [[nodiscard]] Contour rect(double u, double v, double w, double h, double r) const {
        return roundedRect(x + u * side, y + v * side, w * side, h * side, r * side);
    }

  private:
    double x;
    double y;
    double side;
};

int pictureNumber(const Params& params) {
    return params.integer("picture");
}

// 0 to 1 over a story: frame 1 is 0 and the last frame 1, where the motion is back at rest.
double storyPhase(const Params& params) {
    const int picture = pictureNumber(params);
    const int frames = coins::storyFrameCounts[picture - 1];
    const int step = params.integer("step");
    if (step > frames) {
        throw std::runtime_error("story frame " + std::to_string(step) + " of picture " +
                                 std::to_string(picture) + " is beyond its " +
                                 std::to_string(frames) + " frames");
    }
    return (step - 1.0) / (frames - 1.0);
}

void sun(Canvas& canvas, const Square& at, double t) {
    const Look& look = LOOKS[0];
    canvas.fill(Path().add(ellipse(at(0.5, 1.05), at(0.75), at(0.3))), {90, 190, 70, 255});
    // The sun swings across the sky and bobs, its rays turning twice round.
    const Point c = at(0.5 + 0.25 * std::sin(TAU * t), 0.42 - 0.12 * std::sin(2 * TAU * t));
    const double r = at(0.17);
    Path rays;
    for (int i = 0; i < 12; ++i) {
        const double a = (720 * t + 30 * i) * std::numbers::pi / 180;
        rays.addStroke({{c.x + r * 1.25 * std::cos(a), c.y + r * 1.25 * std::sin(a)},
                        {c.x + r * 1.75 * std::cos(a), c.y + r * 1.75 * std::sin(a)}},
                       r * 0.22);
    }
    canvas.fill(rays, look.frame);
    canvas.fill(Path().add(circle(c, r)), look.subject);
    canvas.fill(Path().add(circle({c.x - r * 0.35, c.y - r * 0.2}, r * 0.12)), INK);
    canvas.fill(Path().add(circle({c.x + r * 0.35, c.y - r * 0.2}, r * 0.12)), INK);
    canvas.fill(Path().addStroke(arc({c.x, c.y}, r * 0.55, 30, 150), r * 0.12), INK);
}

void fish(Canvas& canvas, const Square& at, double t) {
    const Look& look = LOOKS[1];
    // Bubbles rise all the time.
    for (int i = 0; i < 5; ++i) {
        const double v = std::fmod(0.95 - t * 1.5 - i * 0.2 + 2.0, 1.0);
        canvas.fill(Path().add(circle(at(0.15 + 0.17 * i, v), at(0.025 + 0.008 * i))),
                    {200, 230, 255, 180});
    }
    canvas.fill(Path().add(ellipse(at(0.5, 1.0), at(0.7), at(0.12))), {230, 200, 120, 255});
    // The fish swims over and back, facing the way it goes, its tail wagging.
    const double swim = std::sin(TAU * t);
    const bool right = std::cos(TAU * t) >= 0;
    const double dir = right ? 1 : -1;
    const Point c = at(0.5 + 0.22 * swim, 0.5 + 0.06 * std::sin(3 * TAU * t));
    const double bx = at(0.24), by = at(0.15);
    const double wag = 0.35 * std::sin(8 * TAU * t);
    canvas.fill(Path().add({{c.x - dir * bx * 0.8, c.y},
                            {c.x - dir * bx * 1.45, c.y - by * (1.0 + wag)},
                            {c.x - dir * bx * 1.45, c.y + by * (1.0 - wag)}}),
                {220, 80, 0, 255});
    canvas.fill(Path().add(ellipse(c, bx, by)), look.subject);
    canvas.fill(Path().add({{c.x - dir * bx * 0.1, c.y - by * 0.9},
                            {c.x + dir * bx * 0.3, c.y - by * 1.45},
                            {c.x + dir * bx * 0.45, c.y - by * 0.85}}),
                {220, 80, 0, 255});
    canvas.fill(Path().addStroke({{c.x - dir * bx * 0.1, c.y - by * 0.8},
                                  {c.x - dir * bx * 0.1, c.y + by * 0.8}},
                                 by * 0.18),
                WHITE);
    canvas.fill(Path().add(circle({c.x + dir * bx * 0.55, c.y - by * 0.2}, by * 0.22)), WHITE);
    canvas.fill(Path().add(circle({c.x + dir * bx * 0.6, c.y - by * 0.2}, by * 0.11)), INK);
}

void flower(Canvas& canvas, const Square& at, double t) {
    const Look& look = LOOKS[2];
    canvas.fill(Path().add(at.rect(0, 0.82, 1, 0.18, 0)), {100, 180, 60, 255});
    // The stem sways to and fro, the head closes to a bud and opens again with its petals
    // turning, and a bee flies two rounds about it.
    const double sway = 0.18 * std::sin(3 * std::numbers::pi * t);
    const double grow = 1 - 0.55 * std::sin(std::numbers::pi * t);
    const Point top = at(0.5 + sway, 0.38);
    canvas.fill(Path().addStroke({at(0.5, 0.86), at(0.5 + sway * 0.4, 0.62), top}, at(0.05)),
                {40, 140, 40, 255});
    canvas.fill(Path().add(ellipse(at(0.38 + sway * 0.3, 0.66), at(0.1), at(0.045))),
                {60, 170, 50, 255});
    const double r = at(0.2) * grow;
    Path petals;
    for (int i = 0; i < 6; ++i) {
        const double a = (360 * t + 60 * i) * std::numbers::pi / 180;
        petals.add(
            circle({top.x + r * 0.62 * std::cos(a), top.y + r * 0.62 * std::sin(a)}, r * 0.42));
    }
    canvas.fill(petals, look.subject);
    canvas.fill(Path().add(circle(top, r * 0.4)), {255, 210, 0, 255});
    canvas.fill(Path().add(circle({top.x - r * 0.13, top.y - r * 0.08}, r * 0.06)), INK);
    canvas.fill(Path().add(circle({top.x + r * 0.13, top.y - r * 0.08}, r * 0.06)), INK);
    canvas.fill(Path().addStroke(arc(top, r * 0.2, 30, 150), r * 0.05), INK);
    const double round = TAU * (2 * t + 0.125);
    const Point bee{top.x + at(0.3) * std::cos(round), top.y + at(0.22) * std::sin(round)};
    canvas.fill(Path().add(ellipse({bee.x - at(0.02), bee.y - at(0.04)}, at(0.03), at(0.02))),
                {255, 255, 255, 200});
    canvas.fill(Path().add(ellipse(bee, at(0.045), at(0.03))), {255, 200, 0, 255});
    canvas.fill(Path().addStroke(
                    {{bee.x - at(0.01), bee.y - at(0.03)}, {bee.x - at(0.01), bee.y + at(0.03)}},
                    at(0.012)),
                INK);
}

void car(Canvas& canvas, const Square& at, double t) {
    const Look& look = LOOKS[3];
    canvas.fill(Path().add(at.rect(0, 0.7, 1, 0.3, 0)), {90, 90, 100, 255});
    canvas.fill(Path().addStroke({at(0.05, 0.85), at(0.3, 0.85)}, at(0.025)), WHITE);
    canvas.fill(Path().addStroke({at(0.7, 0.85), at(0.95, 0.85)}, at(0.025)), WHITE);
    // The car drives off to one side and back, bouncing, its wheels turning.
    const double x = 0.5 + 0.26 * std::sin(TAU * t);
    const double bounce = 0.015 * std::abs(std::sin(6 * TAU * t));
    const double y = 0.64 - bounce;
    canvas.fill(Path().add(at.rect(x - 0.32, y - 0.16, 0.64, 0.16, 0.05)), look.subject);
    canvas.fill(Path().add(at.rect(x - 0.18, y - 0.3, 0.36, 0.16, 0.06)), look.subject);
    canvas.fill(Path().add(at.rect(x - 0.14, y - 0.27, 0.12, 0.1, 0.02)), {200, 240, 255, 255});
    canvas.fill(Path().add(at.rect(x + 0.02, y - 0.27, 0.12, 0.1, 0.02)), {200, 240, 255, 255});
    canvas.fill(Path().add(circle(at(x + 0.3, y - 0.1), at(0.03))), {255, 230, 80, 255});
    for (double wx : {x - 0.19, x + 0.19}) {
        const Point c = at(wx, y);
        const double r = at(0.085);
        canvas.fill(Path().add(circle(c, r)), INK);
        canvas.fill(Path().add(circle(c, r * 0.5)), {200, 200, 210, 255});
        const double a = -1440 * t * std::numbers::pi / 180;
        canvas.fill(Path().addStroke({{c.x - r * 0.8 * std::cos(a), c.y - r * 0.8 * std::sin(a)},
                                      {c.x + r * 0.8 * std::cos(a), c.y + r * 0.8 * std::sin(a)}},
                                     r * 0.2),
                    INK);
    }
}

void rocket(Canvas& canvas, const Square& at, double t) {
    const Look& look = LOOKS[4];
    for (int i = 0; i < 9; ++i) {
        const double twinkle = 0.6 + 0.4 * std::sin(TAU * (2 * t + i * 0.37));
        canvas.fill(Path().add(star(at(0.08 + 0.105 * i, 0.1 + 0.33 * std::fmod(i * 0.618, 1.0)),
                                    at(0.03) * twinkle, at(0.012) * twinkle, 5)),
                    {255, 250, 200, 255});
    }
    canvas.fill(Path().add(ellipse(at(0.5, 1.02), at(0.6), at(0.12))), {90, 90, 110, 255});
    // The rocket lifts off to the top and comes down again, its flame flickering.
    const double lift = std::sin(std::numbers::pi * t);
    const Point c = at(0.5 + 0.05 * std::sin(3 * TAU * t), 0.55 - 0.3 * lift);
    const double s = at(1);
    const double flame = (0.1 + 0.12 * lift) * (1 + 0.3 * std::sin(10 * TAU * t));
    canvas.fill(Path().add({{c.x - s * 0.07, c.y + s * 0.2},
                            {c.x, c.y + s * (0.2 + flame)},
                            {c.x + s * 0.07, c.y + s * 0.2}}),
                {255, 150, 0, 255});
    canvas.fill(Path().add({{c.x - s * 0.16, c.y + s * 0.22},
                            {c.x - s * 0.08, c.y + s * 0.05},
                            {c.x + s * 0.08, c.y + s * 0.05},
                            {c.x + s * 0.16, c.y + s * 0.22}}),
                look.frame);
    canvas.fill(Path().add(ellipse(c, s * 0.09, s * 0.24)), look.subject);
    canvas.fill(Path().add(circle({c.x, c.y - s * 0.05}, s * 0.045)), WHITE);
    canvas.fill(Path().add(circle({c.x, c.y - s * 0.05}, s * 0.028)), {120, 200, 255, 255});
}

using ScenePainter = void (*)(Canvas&, const Square&, double);
constexpr ScenePainter SCENES[coins::ITEM_COUNT] = {sun, fish, flower, car, rocket};

// Picture `picture` (1 to 5) at motion phase t (0 and 1 at rest) in the square at (x, y),
// on its rounded backdrop with a rim `rim` units wide in the frame colour.
void drawPicture(Canvas& canvas, int picture, double t, double x, double y, double side,
                 double rim) {
    const Look& look = LOOKS[picture - 1];
    const Square at(x, y, side);
    canvas.fill(Path().add(at.rect(0, 0, 1, 1, 0.08)), look.frame);
    Canvas inner(canvas.width(), canvas.height());
    const Square content(x + side * rim, y + side * rim, side * (1 - 2 * rim));
    inner.fill(Path().add(content.rect(0, 0, 1, 1, 0.06)), look.backdrop);
    SCENES[picture - 1](inner, content, t);
    // The scene is cut to its backdrop, so a moving subject never paints over the rim.
    Image scene = inner.toImage();
    Canvas mask(canvas.width(), canvas.height());
    mask.fill(Path().add(content.rect(0, 0, 1, 1, 0.06)), WHITE);
    const Image clip = mask.toImage();
    for (int j = 0; j < scene.height(); ++j) {
        for (int i = 0; i < scene.width(); ++i) {
            Color c = scene.pixel(i, j);
            c.a = static_cast<std::uint8_t>(c.a * clip.pixel(i, j).a / 255);
            scene.setPixel(i, j, c);
        }
    }
    canvas.draw(scene, 0, 0);
}

} // namespace

void coinStory(Canvas& canvas, const Params& params, PaintContext&) {
    const double side = std::min(canvas.width(), canvas.height());
    drawPicture(canvas, pictureNumber(params), storyPhase(params), 0, 0, side, 0.03);
}

void coinFramed(Canvas& canvas, const Params& params, PaintContext&) {
    const double side = std::min(canvas.width(), canvas.height());
    const int picture = pictureNumber(params);
    drawPicture(canvas, picture, 0, 0, 0, side, 0.09);
    // Four rivets mark the frame.
    for (double u : {0.045, 0.955}) {
        for (double v : {0.045, 0.955}) {
            canvas.fill(Path().add(circle({u * side, v * side}, side * 0.022)),
                        shade(LOOKS[picture - 1].frame, 1.6));
        }
    }
}

void coinLift(Canvas& canvas, const Params& params, PaintContext&) {
    const double side = std::min(canvas.width(), canvas.height());
    const int picture = pictureNumber(params);
    const int steps = 7;
    const double t = (std::clamp(params.integer("step"), 1, steps) - 1.0) / (steps - 1);
    // Lifting: the picture shrinks a little off the board over a growing shadow and a
    // glowing rim.
    const double inset = side * (0.02 + 0.06 * t);
    const double shadow = side * 0.05 * t;
    canvas.fill(Path().add(roundedRect(inset + shadow, inset + shadow, side - 2 * inset,
                                       side - 2 * inset, side * 0.08)),
                {0, 0, 0, static_cast<std::uint8_t>(110 * t)});
    canvas.fill(Path().add(roundedRect(inset - side * 0.02, inset - side * 0.02,
                                       side - 2 * inset + side * 0.04,
                                       side - 2 * inset + side * 0.04, side * 0.09)),
                {255, 250, 150, static_cast<std::uint8_t>(255 * t)});
    drawPicture(canvas, picture, 0, inset, inset, side - 2 * inset, 0.06);
}

void cloudPuff(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const int steps = std::max(2, params.integer("steps"));
    const double t = (std::clamp(params.integer("step"), 1, steps) - 1.0) / (steps - 1);
    // Billows out from the middle, then thins away: the last frame is empty, so the puff can
    // stay on it over the picture.
    const double grow = 0.25 + 0.75 * std::sqrt(t);
    const double fade = t < 0.4 ? 1.0 : 1.0 - (t - 0.4) / 0.6;
    const auto alpha = static_cast<std::uint8_t>(std::lround(235 * fade));
    const Point c{w / 2, h / 2};
    const double r = std::min(w, h) * 0.2 * grow;
    Path puff;
    for (int i = 0; i < 8; ++i) {
        const double a = (45 * i + 90 * t) * std::numbers::pi / 180;
        const double reach = std::min(w, h) * 0.26 * grow;
        puff.add(circle({c.x + reach * std::cos(a), c.y + reach * std::sin(a)},
                        r * (0.8 + 0.2 * (i % 2))));
    }
    puff.add(circle(c, r * 1.2));
    canvas.fill(puff, {250, 250, 255, alpha});
    for (int i = 0; i < 6; ++i) {
        const double a = (60 * i + 30 - 120 * t) * std::numbers::pi / 180;
        const double reach = std::min(w, h) * 0.46 * grow;
        canvas.fill(Path().add(star({c.x + reach * std::cos(a), c.y + reach * std::sin(a)},
                                    r * 0.35, r * 0.14, 4)),
                    {255, 230, 90, alpha});
    }
}

void coinBoard(Canvas& canvas, const Params& params, PaintContext&) {
    canvas.fillVerticalGradient(params.color("top"), params.color("bottom"));
    const double side = params.integer("picturesize") * coins::PICTURE_SCALE;
    // Each home frame shows where its picture belongs: a faint outline in the colour of that
    // picture's own frame, wide enough to show round whichever picture stands there, and a
    // faint ghost of the picture under it for when the place is empty.
    for (int i = 0; i < coins::ITEM_COUNT; ++i) {
        const double x = coins::arr[i].x, y = coins::arr[i].y;
        canvas.fill(Path().add(roundedRect(x - 18, y - 18, side + 36, side + 36, 34)),
                    withAlpha(LOOKS[i].frame, 150));
        canvas.fill(Path().add(roundedRect(x - 6, y - 6, side + 12, side + 12, 22)),
                    {120, 70, 20, 160});
        Canvas ghost(canvas.width(), canvas.height());
        drawPicture(ghost, i + 1, 0, x, y, side, 0.03);
        canvas.draw(ghost.toImage(), 0, 0, 0.28);
    }
}

void coinPreview(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    canvas.fill(Path().add(roundedRect(0, 0, w, h, std::min(w, h) * 0.08)), params.color("color"));
    const double side = std::min(w / 3.6, h / 2.3);
    const double gap = (w - 3 * side) / 4;
    // Two rows: three pictures above, two below, in a shuffled order.
    constexpr int ORDER[coins::ITEM_COUNT] = {3, 1, 5, 2, 4};
    for (int k = 0; k < coins::ITEM_COUNT; ++k) {
        const int row = k < 3 ? 0 : 1;
        const int column = k < 3 ? k : k - 3;
        const double x =
            row == 0 ? gap + column * (side + gap) : gap * 1.5 + side * 0.5 + column * (side + gap);
        const double y = (h - 2 * side) / 3 + row * (side + (h - 2 * side) / 3);
        drawPicture(canvas, ORDER[k], 0, x, y, side, 0.06);
    }
}

} // namespace assetgen::paint
