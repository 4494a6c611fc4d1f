/*
 * Paints one of seven small pictures over a whole canvas, picked by name in drawScene. Each scene
 * function lays down a full-size gradient first and then stacks flat shapes on it, so the order of
 * the fills decides what hides what. Positions are fractions of the width and height, while sizes
 * come mostly from the height, which keeps round things round on a wide card. The functions keep
 * no state between calls; the canvas is their only output.
 */
#include "paint/ThumbnailScenes.h"

#include <cmath>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace assetgen::paint {

namespace {

constexpr Color WHITE{255, 255, 255, 255};
constexpr Color INK{30, 30, 40, 255};

void spot(Canvas& canvas, Point at, double radius, Color color) {
    canvas.fill(Path().add(circle(at, radius)), color);
}

// Builds the gradient on a second canvas of the same size and draws it at the origin. It covers
// the full canvas, so a scene has to call it before its own shapes.
void sky(Canvas& canvas, Color top, Color bottom) {
    Canvas gradient(canvas.width(), canvas.height());
    gradient.fillVerticalGradient(top, bottom);
    canvas.draw(gradient.toImage(), 0, 0);
}

// A rocket on a red plain under a dark sky with stars and a planet.
void mars(Canvas& canvas, double w, double h, Color color) {
    sky(canvas, {20, 20, 60, 255}, {70, 40, 90, 255});
    // The first element spells out std::pair so that the list's type can be deduced; the plain
    // braces after it convert to that type.
    for (const auto& [x, y] : {std::pair{0.1, 0.15}, {0.3, 0.3}, {0.55, 0.12}, {0.85, 0.2}}) {
        spot(canvas, {w * x, h * y}, h * 0.015, WHITE);
    }
    spot(canvas, {w * 0.78, h * 0.28}, h * 0.12, {240, 200, 120, 255});
    // The ellipse is centred below the bottom edge, so only its cap shows: 1.05h - 0.38h puts the
    // horizon's highest point at 0.67h.
    canvas.fill(Path().add(ellipse({w * 0.5, h * 1.05}, w * 0.8, h * 0.38)), color);
    spot(canvas, {w * 0.3, h * 0.8}, h * 0.05, Color{0, 0, 0, 50});
    spot(canvas, {w * 0.72, h * 0.86}, h * 0.04, Color{0, 0, 0, 50});
    // The rocket is built around (x, y) in units of s. With h = 100, y is 62 and s is 20, so the
    // nose tip is at 34 and the flame tip at 82, in front of the ground. The fins go first because
    // the body must cover their middle.
    const double x = w * 0.42, y = h * 0.62, s = h * 0.2;
    canvas.fill(
        Path().add({{x - s * 0.6, y + s * 0.5}, {x, y - s * 0.1}, {x + s * 0.6, y + s * 0.5}}),
        {220, 60, 50, 255});
    canvas.fill(Path().add(ellipse({x, y - s * 0.35}, s * 0.35, s * 0.9)), {235, 235, 240, 255});
    canvas.fill(
        Path().add({{x - s * 0.33, y - s * 0.9}, {x, y - s * 1.4}, {x + s * 0.33, y - s * 0.9}}),
        {220, 60, 50, 255});
    spot(canvas, {x, y - s * 0.45}, s * 0.16, {90, 170, 230, 255});
    canvas.fill(
        Path().add({{x - s * 0.2, y + s * 0.5}, {x, y + s * 1.0}, {x + s * 0.2, y + s * 0.5}}),
        {255, 190, 40, 255});
}

// Joined dots under water: a star half drawn, its next dot shining.
void dots(Canvas& canvas, double w, double h, Color color) {
    sky(canvas, shade(color, 1.25), shade(color, 0.8));
    // This local hides the star() shape function for the rest of the function.
    std::vector<Point> star;
    for (int i = 0; i < 10; ++i) {
        // Even points lie on the outer radius and odd ones on the inner. Angles start at -90
        // degrees, which is straight up because y grows downwards, and advance by 36: point 0 is
        // the top tip at 0.18h, point 5 the inner corner straight below the centre at 0.67h.
        const double r = i % 2 == 0 ? h * 0.34 : h * 0.15;
        const double t = (-90 + 36.0 * i) * 3.14159265358979 / 180;
        star.push_back({w * 0.5 + r * std::cos(t), h * 0.52 + r * std::sin(t)});
    }
    // The end iterator is exclusive, so the line joins points 0 to 5 and stops at the dot
    // highlighted below. Changing the 6 means changing the 5 in the dot colours too.
    canvas.fill(Path().addStroke({star.begin(), star.begin() + 6}, h * 0.03), WHITE);
    for (int i = 0; i < 10; ++i) {
        const Color dot = i < 5    ? Color{120, 200, 225, 255}
                          : i == 5 ? Color{255, 215, 40, 255}
                                   : Color{9, 52, 110, 255};
        spot(canvas, star[i], h * (i == 5 ? 0.05 : 0.035), dot);
    }
    spot(canvas, {w * 0.15, h * 0.25}, h * 0.03, Color{255, 255, 255, 120});
    spot(canvas, {w * 0.85, h * 0.4}, h * 0.025, Color{255, 255, 255, 120});
}

// A train of ducks walking along a green ledge.
void ducks(Canvas& canvas, double w, double h, Color color) {
    sky(canvas, {150, 210, 250, 255}, {220, 240, 255, 255});
    // The ledge starts left of the canvas and ends beyond its right and bottom edges, so that its
    // sides and underside stay out of sight.
    canvas.fill(Path().add(roundedRect(-10, h * 0.72, w + 20, h * 0.4, h * 0.05)), color);
    canvas.fill(Path().add(roundedRect(-10, h * 0.72, w + 20, h * 0.06, h * 0.02)),
                shade(color, 1.3));
    for (int i = 0; i < 3; ++i) {
        // Duck 0 is the larger leader at 0.7w; the two smaller ones follow to its left at 0.46w
        // and 0.22w.
        const double s = h * (i == 0 ? 0.16 : 0.12);
        // The body's vertical radius is 0.75s, so lifting its centre by that much rests it exactly
        // on the ledge top: for the leader with h = 100, s is 16, y is 60 and the body ends at 72.
        const double x = w * (0.7 - i * 0.24), y = h * 0.72 - s * 0.75;
        const Color yellow{255, 215, 50, 255};
        canvas.fill(Path().add(ellipse({x, y}, s * 1.05, s * 0.75)), yellow);
        spot(canvas, {x + s * 0.75, y - s * 0.8}, s * 0.5, yellow);
        canvas.fill(Path().add(ellipse({x + s * 1.3, y - s * 0.7}, s * 0.32, s * 0.14)),
                    {250, 140, 30, 255});
        spot(canvas, {x + s * 0.9, y - s * 0.95}, s * 0.1, INK);
        canvas.fill(Path().add(ellipse({x - s * 0.1, y - s * 0.05}, s * 0.5, s * 0.3)),
                    shade(yellow, 0.85));
    }
}

// A heap of gold coins with a sparkle.
void coins(Canvas& canvas, double w, double h, Color color) {
    sky(canvas, shade(color, 0.55), shade(color, 0.35));
    const Color gold{255, 205, 40, 255};
    // The coins are listed from the bottom row up, three, two and one, so where they overlap the
    // upper coin lies on top.
    for (const auto& [x, y] :
         {std::pair{0.3, 0.72}, {0.5, 0.74}, {0.7, 0.72}, {0.4, 0.55}, {0.6, 0.56}, {0.5, 0.38}}) {
        const Point c{w * x, h * y};
        // The darker disc is larger by 0.025h and remains visible as the coin's rim.
        spot(canvas, c, h * 0.14, shade(gold, 0.7));
        spot(canvas, c, h * 0.115, gold);
        canvas.fill(Path().add(star(c, h * 0.06, h * 0.025, 5)), shade(gold, 0.75));
    }
    canvas.fill(Path().add(star({w * 0.78, h * 0.28}, h * 0.1, h * 0.025, 4)), WHITE);
}

// White floes on cold water, a penguin on the largest.
void ice(Canvas& canvas, double w, double h, Color color) {
    sky(canvas, shade(color, 1.2), shade(color, 0.7));
    for (const auto& [x, y, rx] :
         {std::tuple{0.3, 0.72, 0.22}, {0.75, 0.55, 0.15}, {0.2, 0.35, 0.1}}) {
        // The same ellipse in blue, 0.03h lower, shows below the white one as the floe's
        // thickness.
        canvas.fill(Path().add(ellipse({w * x, h * y + h * 0.03}, w * rx, h * 0.09)),
                    {170, 210, 235, 255});
        canvas.fill(Path().add(ellipse({w * x, h * y}, w * rx, h * 0.09)), WHITE);
    }
    // The penguin's lower end is y + s = 0.66h, inside the first floe, which spans 0.63h to 0.81h.
    // Belly, eye and beak are shifted right, so it faces that way.
    const double x = w * 0.3, y = h * 0.5, s = h * 0.16;
    canvas.fill(Path().add(ellipse({x, y}, s * 0.6, s)), INK);
    canvas.fill(Path().add(ellipse({x + s * 0.1, y + s * 0.15}, s * 0.38, s * 0.7)), WHITE);
    spot(canvas, {x + s * 0.15, y - s * 0.55}, s * 0.1, WHITE);
    canvas.fill(Path().add({{x + s * 0.45, y - s * 0.45},
                            {x + s * 0.85, y - s * 0.35},
                            {x + s * 0.45, y - s * 0.25}}),
                {250, 150, 30, 255});
}

// A film strip with a play triangle on its middle frame.
void videos(Canvas& canvas, double w, double h, Color color) {
    sky(canvas, shade(color, 1.1), shade(color, 0.85));
    const double top = h * 0.18, bottom = h * 0.82;
    canvas.fill(Path().add(Contour{{0, top}, {w, top}, {w, bottom}, {0, bottom}}), INK);
    // Ten holes per row: x runs from 0.04w to 0.94w, and the last hole ends at 0.99w.
    for (double x = w * 0.04; x < w; x += w * 0.1) {
        canvas.fill(Path().add(roundedRect(x, top + h * 0.04, w * 0.05, h * 0.06, h * 0.01)),
                    WHITE);
        canvas.fill(Path().add(roundedRect(x, bottom - h * 0.1, w * 0.05, h * 0.06, h * 0.01)),
                    WHITE);
    }
    const Color frames[] = {{120, 200, 240, 255}, {255, 210, 80, 255}, {140, 220, 120, 255}};
    for (int i = 0; i < 3; ++i) {
        // Frames are 0.28w wide and start every 0.31w, leaving gaps of 0.03w. The middle one spans
        // 0.36w to 0.64w, so its centre is the canvas centre where the triangle goes.
        canvas.fill(Path().add(roundedRect(w * (0.05 + i * 0.31), top + h * 0.14, w * 0.28,
                                           bottom - top - h * 0.28, h * 0.03)),
                    frames[i]);
    }
    const Point c{w * 0.5, h * 0.5};
    const double s = h * 0.13;
    canvas.fill(Path().add({{c.x - s * 0.6, c.y - s}, {c.x + s, c.y}, {c.x - s * 0.6, c.y + s}}),
                WHITE);
}

// Six bright tiles: more to choose from.
void more(Canvas& canvas, double w, double h, Color color) {
    sky(canvas, shade(color, 1.15), shade(color, 0.85));
    const Color tiles[] = {{240, 90, 80, 255},  {255, 200, 50, 255},  {90, 190, 90, 255},
                           {80, 160, 240, 255}, {200, 110, 220, 255}, {255, 150, 60, 255}};
    const double tile = h * 0.3, gap = h * 0.06;
    // Centres a grid of three columns and two rows. It is 1.02h wide, so the canvas must be at
    // least that wide for the outer tiles to fit.
    const double left = (w - 3 * tile - 2 * gap) / 2, top = (h - 2 * tile - gap) / 2;
    for (int i = 0; i < 6; ++i) {
        // The remainder gives the column and the integer division the row: tile 4 lands in column
        // 1, row 1.
        const double x = left + (i % 3) * (tile + gap), y = top + (i / 3) * (tile + gap);
        canvas.fill(Path().add(roundedRect(x, y + h * 0.02, tile, tile, tile * 0.2)),
                    Color{0, 0, 0, 60});
        canvas.fill(Path().add(roundedRect(x, y, tile, tile, tile * 0.2)), tiles[i]);
    }
}

} // namespace

// Names are matched exactly, in lower case. An unknown one throws before anything is painted here.
// A new scene needs a branch here, and an entry in the thumbnail painter's label table if a label
// should also reach it.
void drawScene(Canvas& canvas, const std::string& scene, Color color) {
    const double w = canvas.width(), h = canvas.height();
    if (scene == "mars") {
        mars(canvas, w, h, color);
    } else if (scene == "dots") {
        dots(canvas, w, h, color);
    } else if (scene == "ducks") {
        ducks(canvas, w, h, color);
    } else if (scene == "coins") {
        coins(canvas, w, h, color);
    } else if (scene == "ice") {
        ice(canvas, w, h, color);
    } else if (scene == "videos") {
        videos(canvas, w, h, color);
    } else if (scene == "more") {
        more(canvas, w, h, color);
    } else {
        throw std::logic_error("unknown thumbnail scene " + scene);
    }
}

} // namespace assetgen::paint
