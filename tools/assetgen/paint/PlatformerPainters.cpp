// The platformer's pictures: the levels drawn from the game's line network, the ducks, the
// monsters, the coins and the friends' icons.
#include "Canvas.h"
#include "Painters.h"
#include "Seed.h"
#include "games/platformer/PlatNetworkTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace assetgen::paint {

namespace {

constexpr Color WHITE{255, 255, 255, 255};
constexpr Color INK{30, 30, 40, 255};
constexpr Color BEAK{250, 160, 30, 255};
constexpr double DEGREE = std::numbers::pi / 180;

// Turns points by `degrees` (clockwise on the picture) around `pivot`.
class Turn {
  public:
    Turn(Point pivot, double degrees)
        : pivot(pivot), c(std::cos(degrees * DEGREE)), s(std::sin(degrees * DEGREE)) {}
    [[nodiscard]] Point operator()(Point p) const {
        const double x = p.x - pivot.x, y = p.y - pivot.y;
        return {pivot.x + x * c - y * s, pivot.y + x * s + y * c};
    }
    [[nodiscard]] Contour operator()(Contour contour) const {
        for (Point& p : contour) {
            p = (*this)(p);
        }
        return contour;
    }

  private:
    Point pivot;
    double c;
    double s;
};

void eye(Canvas& canvas, Point centre, double radius, double look = 0.25) {
    canvas.fill(Path().add(circle(centre, radius)), WHITE);
    canvas.fill(Path().add(circle({centre.x + radius * look, centre.y}, radius * 0.55)), INK);
}

// --- the level pictures ---------------------------------------------------------------------

// Where a map point of the network lies on a picture of the whole screen: the layer point
// (110 + 1.04 x, 1.04 (768 - y)) of the 1280x800 design screen, with y turned downwards.
struct MapToPicture {
    double scaleX;
    double scaleY;
    [[nodiscard]] Point operator()(double x, double y) const {
        return {(110 + 1.04 * x) * scaleX, (800 - 1.04 * (768 - y)) * scaleY};
    }
};

bool listed(const int* list, int count, int line) {
    return std::find(list, list + count, line) != list + count;
}

// A floor: a grassy slab whose top edge is the line the ducks walk on.
void floorSlab(Canvas& canvas, Point a, Point b, double thickness, Color ground) {
    const double left = std::min(a.x, b.x) - thickness * 0.3;
    const double right = std::max(a.x, b.x) + thickness * 0.3;
    const double top = std::min(a.y, b.y);
    canvas.fill(Path().add(roundedRect(left, top, right - left, thickness, thickness * 0.35)),
                shade(ground, 0.8));
    canvas.fill(Path().add(roundedRect(left, top, right - left, thickness * 0.38, thickness * 0.2)),
                {110, 200, 80, 255});
}

// A pipe: a green pipe between two floors, with rungs, centred on the line.
void pipe(Canvas& canvas, Point a, Point b, double width) {
    const double top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    const double x = (a.x + b.x) / 2;
    const Color green{60, 170, 90, 255};
    canvas.fill(Path().add(roundedRect(x - width / 2, top - width * 0.2, width,
                                       bottom - top + width * 0.2, width * 0.3)),
                shade(green, 0.75));
    canvas.fill(Path().add(roundedRect(x - width * 0.35, top - width * 0.2, width * 0.3,
                                       bottom - top + width * 0.2, width * 0.15)),
                shade(green, 1.25));
    for (double y = top + width * 0.6; y < bottom - width * 0.3; y += width * 0.9) {
        canvas.fill(Path().addStroke({{x - width / 2, y}, {x + width / 2, y}}, width * 0.12),
                    shade(green, 0.55));
    }
}

// A slope: a ramp from one floor down to the next, its top edge on the line.
void ramp(Canvas& canvas, Point a, Point b, double thickness, Color ground) {
    canvas.fill(
        Path().add({{a.x, a.y}, {b.x, b.y}, {b.x, b.y + thickness}, {a.x, a.y + thickness}}),
        shade(ground, 0.9));
    canvas.fill(Path().addStroke({a, b}, thickness * 0.35), {240, 200, 80, 255});
}

// The tube on the left of worlds 2 and 3: a slide between the mouths on the floors at map
// heights 373 and 591 that the ducks ride instead of walking the pipe at map x 56.
void tube(Canvas& canvas, const MapToPicture& at, double width) {
    const Point upper = at(108, 373), lower = at(138, 591);
    const Point bendTop = at(40, 385), bendBottom = at(40, 580);
    const std::vector<Point> slide = {{upper.x, upper.y - width * 0.45},
                                      {bendTop.x, bendTop.y - width * 0.45},
                                      {bendBottom.x, bendBottom.y - width * 0.45},
                                      {lower.x, lower.y - width * 0.45}};
    canvas.fill(Path().addStroke(slide, width), {90, 170, 230, 170});
    canvas.fill(Path().addStroke(slide, width * 0.55), {200, 235, 255, 120});
    for (const Point mouth : {upper, lower}) {
        canvas.fill(
            Path().add(ellipse({mouth.x, mouth.y - width * 0.45}, width * 0.25, width * 0.55)),
            {40, 90, 150, 255});
    }
}

} // namespace

void platformWorld(Canvas& canvas, const Params& params, PaintContext& context) {
    const double w = canvas.width(), h = canvas.height();
    canvas.fillVerticalGradient(params.color("top"), params.color("bottom"));
    const Color ground = params.color("ground");
    const int world = params.integer("world");
    const MapToPicture at{w / 1280, h / 800};
    const double scale = std::min(w / 1280, h / 800);

    // Far hills and clouds behind the network.
    SeededRandom random(context.seed);
    for (int i = 0; i < 7; ++i) {
        const Point c{random.between(0, w), h * random.between(0.75, 0.95)};
        canvas.fill(Path().add(ellipse(c, w * random.between(0.1, 0.2), h * 0.15)),
                    withAlpha(shade(params.color("bottom"), 0.85), 140));
    }
    for (int i = 0; i < 6; ++i) {
        const Point c{random.between(0, w), h * random.between(0.04, 0.3)};
        Path cloud;
        cloud.add(ellipse(c, 60 * scale, 22 * scale));
        cloud.add(ellipse({c.x + 35 * scale, c.y - 10 * scale}, 40 * scale, 20 * scale));
        canvas.fill(cloud, {255, 255, 255, 110});
    }

    const int first = (world - 1) * platformer::LINES_PER_WORLD;
    const int* pipes = platformer::_pi + (world - 1) * platformer::PIPES_PER_WORLD;
    const int* slopesLeft =
        platformer::_sk + (world - 1) * platformer::SLOPES_FALLING_LEFT_PER_WORLD;
    const int* slopesRight =
        platformer::_sk2 + (world - 1) * platformer::SLOPES_FALLING_RIGHT_PER_WORLD;
    // Pipes first, so the floors they join are drawn over their ends.
    for (const bool drawPipes : {true, false}) {
        for (int line = 0; line < platformer::LINES_PER_WORLD; ++line) {
            const platformer::PlatLineRecord& record = platformer::_nodes[first + line];
            if (record.x1 == -1) {
                continue;
            }
            const Point a = at(record.x1, record.y1), b = at(record.x2, record.y2);
            const bool isPipe = listed(pipes, platformer::PIPES_PER_WORLD, line);
            if (isPipe != drawPipes) {
                continue;
            }
            // The pipe at map x 56 is never walked: the tube beside it takes the ducks.
            if (isPipe && world > 1 && record.x1 == 56) {
                continue;
            }
            if (isPipe) {
                pipe(canvas, a, b, 22 * scale);
            } else if (listed(slopesLeft, platformer::SLOPES_FALLING_LEFT_PER_WORLD, line) ||
                       listed(slopesRight, platformer::SLOPES_FALLING_RIGHT_PER_WORLD, line)) {
                ramp(canvas, a, b, 16 * scale, ground);
            } else {
                floorSlab(canvas, a, b, 18 * scale, ground);
            }
        }
    }
    if (world > 1) {
        tube(canvas, at, 46 * scale);
    }
}

// --- ducks ---------------------------------------------------------------------------------------

void duck(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    const std::string& pose = params.text("pose");
    const int step = params.integer("step");
    // The feet stand on the line at 88% of the height (the duck's anchor).
    const double foot = h * 0.88;
    const double swing = std::sin(step * std::numbers::pi / 3);

    if (pose == "tube") {
        // Curled up into a spinning ball while it slides.
        const Point c{w * 0.45, h * 0.6};
        const double r = std::min(w, h) * 0.33;
        const Turn spin(c, step * 40.0);
        canvas.fill(Path().add(circle(c, r)), color);
        canvas.fill(Path().add(spin(ellipse({c.x + r * 0.45, c.y}, r * 0.35, r * 0.2))), BEAK);
        canvas.fill(Path().add(spin(circle({c.x + r * 0.15, c.y - r * 0.4}, r * 0.18))), WHITE);
        canvas.fill(Path().addStroke(spin(arc(c, r * 0.7, 200, 320)), r * 0.08), shade(color, 0.6));
        return;
    }
    const double tilt = pose == "slope" ? 25 : 0;
    const Turn turn({w * 0.45, foot}, tilt);
    Path legs;
    if (pose == "climb") {
        // Seen from behind on the pipe: both feet and wings hold on, moving in turn.
        legs.addStroke({turn({w * 0.35, h * 0.6}), turn({w * 0.3, foot + swing * 4})}, w * 0.06);
        legs.addStroke({turn({w * 0.55, h * 0.6}), turn({w * 0.6, foot - swing * 4})}, w * 0.06);
    } else {
        legs.addStroke({turn({w * 0.4, h * 0.65}), turn({w * (0.4 + 0.1 * swing), foot})},
                       w * 0.06);
        legs.addStroke({turn({w * 0.5, h * 0.65}), turn({w * (0.5 - 0.1 * swing), foot})},
                       w * 0.06);
    }
    canvas.fill(legs, BEAK);
    canvas.fill(Path().add(turn(ellipse({w * 0.45, h * 0.55}, w * 0.3, h * 0.18))), color);
    canvas.fill(Path().add(turn(ellipse({w * 0.4, h * 0.56}, w * 0.17, h * 0.09))),
                shade(color, 0.75));
    if (pose == "climb") {
        canvas.fill(Path().add(turn(circle({w * 0.45, h * 0.3}, w * 0.2))), color);
        canvas.fill(Path().add(turn(ellipse({w * 0.45, h * 0.22}, w * 0.08, h * 0.03))),
                    shade(color, 0.7));
        return;
    }
    canvas.fill(Path().add(turn(circle({w * 0.6, h * 0.3}, w * 0.18))), color);
    canvas.fill(
        Path().add(turn({{w * 0.74, h * 0.29}, {w * 0.98, h * 0.33}, {w * 0.74, h * 0.37}})), BEAK);
    eye(canvas, turn({w * 0.65, h * 0.26}), w * 0.06);
}

// --- monsters -----------------------------------------------------------------------------------

namespace {

// How far a run has got: 0 at its first frame, 1 at its last.
double runShare(const Params& params) {
    return (params.integer("step") - 1) / std::max(1.0, params.integer("steps") - 1.0);
}

void violet(Canvas& canvas, const Color color, int step) {
    // The body fills the stretch the monster is dangerous in: x 41 to 85, y 48 to the feet.
    const double bob = std::sin(step * 0.7) * 3;
    canvas.fill(Path().add(roundedRect(41, 48 + bob, 44, 98 - bob, 20)), color);
    canvas.fill(Path().add(roundedRect(47, 90, 32, 40, 14)), shade(color, 1.3));
    const double arm = std::sin(step * 0.9) * 10;
    canvas.fill(Path().addStroke({{44, 90}, {30, 100 + arm}}, 7), shade(color, 0.8));
    canvas.fill(Path().addStroke({{82, 90}, {96, 100 - arm}}, 7), shade(color, 0.8));
    eye(canvas, {55, 68 + bob}, 7);
    eye(canvas, {71, 68 + bob}, 7);
    canvas.fill(Path().add(ellipse({63, 84 + bob}, 8, 4)), INK);
}

void blue(Canvas& canvas, const Color color, int step) {
    // Dangerous over x 36 to 80, y 20 to 90 below its top: a round horned body.
    const double hop = std::abs(std::sin(step * 0.5)) * 6;
    Path horns;
    horns.add({{42, 34 - hop}, {36, 14 - hop}, {50, 28 - hop}});
    horns.add({{74, 34 - hop}, {80, 14 - hop}, {66, 28 - hop}});
    canvas.fill(horns, {240, 240, 220, 255});
    canvas.fill(Path().add(ellipse({58, 62 - hop}, 24, 36)), color);
    canvas.fill(Path().add(ellipse({58, 72 - hop}, 14, 18)), shade(color, 1.35));
    eye(canvas, {58, 48 - hop}, 9);
    canvas.fill(Path().addStroke({{48, 98}, {50, 90 - hop}}, 6), shade(color, 0.7));
    canvas.fill(Path().addStroke({{68, 98}, {66, 90 - hop}}, 6), shade(color, 0.7));
}

void orangeDino(Canvas& canvas, const Color color, double share, int step) {
    const double w = canvas.width(), h = canvas.height();
    // Standing still at its first frame; running, it stamps and roars.
    const bool roaring = share > 0;
    const double stamp = roaring ? std::abs(std::sin(step * 0.6)) * 5 : 0;
    canvas.fill(Path().add({{w * 0.05, h * 0.7}, {w * 0.3, h * 0.55}, {w * 0.3, h * 0.8}}),
                shade(color, 0.85));
    canvas.fill(Path().add(ellipse({w * 0.5, h * 0.62 - stamp}, w * 0.3, h * 0.25)), color);
    canvas.fill(Path().add(ellipse({w * 0.78, h * 0.42 - stamp}, w * 0.18, h * 0.15)), color);
    if (roaring) {
        canvas.fill(Path().add({{w * 0.82, h * 0.45 - stamp},
                                {w * 0.99, h * 0.38 - stamp},
                                {w * 0.99, h * 0.56 - stamp}}),
                    {150, 30, 30, 255});
    }
    eye(canvas, {w * 0.8, h * 0.38 - stamp}, h * 0.06);
    canvas.fill(Path().add(roundedRect(w * 0.35, h * 0.8, w * 0.1, h * 0.2, 3)), shade(color, 0.7));
    canvas.fill(Path().add(roundedRect(w * 0.58, h * 0.8 - stamp, w * 0.1, h * 0.2 + stamp, 3)),
                shade(color, 0.7));
    Path spikes;
    for (int i = 0; i < 4; ++i) {
        const double x = w * (0.32 + i * 0.09);
        spikes.add({{x, h * 0.42 - stamp},
                    {x + w * 0.04, h * 0.3 - stamp},
                    {x + w * 0.08, h * 0.42 - stamp}});
    }
    canvas.fill(spikes, {255, 230, 120, 255});
}

void bird(Canvas& canvas, const Color color, int step) {
    const double w = canvas.width(), h = canvas.height();
    // A tall wading bird: head up top, body and long legs in the lower part it guards.
    const double flap = std::sin(step * 0.5);
    canvas.fill(Path().addStroke({{w * 0.45, h * 0.7}, {w * 0.4, h}}, w * 0.05), BEAK);
    canvas.fill(Path().addStroke({{w * 0.6, h * 0.7}, {w * 0.65, h}}, w * 0.05), BEAK);
    canvas.fill(Path().add(ellipse({w * 0.52, h * 0.6}, w * 0.42, h * 0.14)), color);
    canvas.fill(
        Path().add(
            {{w * 0.3, h * 0.58}, {w * 0.02, h * (0.45 - 0.15 * flap)}, {w * 0.5, h * 0.55}}),
        shade(color, 0.75));
    canvas.fill(Path().addStroke({{w * 0.7, h * 0.55}, {w * 0.72, h * 0.2}}, w * 0.09), color);
    canvas.fill(Path().add(circle({w * 0.72, h * 0.16}, w * 0.13)), color);
    canvas.fill(Path().add({{w * 0.8, h * 0.13}, {w, h * 0.19}, {w * 0.8, h * 0.2}}), BEAK);
    eye(canvas, {w * 0.74, h * 0.14}, w * 0.045);
}

void crocodile(Canvas& canvas, const Color color, double share) {
    const double w = canvas.width(), h = canvas.height();
    // Lying low; running, its jaws snap open and shut.
    const double open = share > 0 ? std::abs(std::sin(share * std::numbers::pi * 4)) : 0;
    canvas.fill(Path().add({{0, h * 0.8}, {w * 0.25, h * 0.65}, {w * 0.25, h * 0.95}}),
                shade(color, 0.85));
    canvas.fill(Path().add(roundedRect(w * 0.15, h * 0.6, w * 0.55, h * 0.35, h * 0.15)), color);
    canvas.fill(Path().add(roundedRect(w * 0.6, h * 0.75, w * 0.4, h * 0.16, h * 0.06)), color);
    const Turn jaw({w * 0.62, h * 0.76}, -35 * open);
    canvas.fill(Path().add(jaw(roundedRect(w * 0.6, h * 0.62, w * 0.4, h * 0.14, h * 0.06))),
                shade(color, 1.1));
    Path teeth;
    for (int i = 0; i < 5; ++i) {
        const double x = w * (0.66 + i * 0.065);
        teeth.add(jaw({{x, h * 0.76}, {x + w * 0.03, h * 0.76}, {x + w * 0.015, h * 0.82}}));
    }
    canvas.fill(teeth, WHITE);
    eye(canvas, jaw({w * 0.68, h * 0.6}), h * 0.08);
    Path bumps;
    for (int i = 0; i < 5; ++i) {
        bumps.add(circle({w * (0.22 + i * 0.1), h * 0.6}, h * 0.05));
    }
    canvas.fill(bumps, shade(color, 0.7));
}

void sittingDino(Canvas& canvas, const Color color, double share) {
    const double h = canvas.height();
    // Sits at the left guarding its feet; running, its neck shoots out to the right, where it
    // is dangerous then (75 to 145 across, 20 to 90 down).
    const double reach = share > 0 ? std::sin(std::min(1.0, share * 1.2) * std::numbers::pi) : 0;
    const bool lunging = share > 0;
    canvas.fill(Path().add(ellipse({26, 72}, 24, 36)), color);
    canvas.fill(Path().add(ellipse({24, 80}, 14, 22)), shade(color, 1.3));
    canvas.fill(Path().add(roundedRect(8, h - 16, 36, 16, 6)), shade(color, 0.7));
    const Point head = lunging ? Point{85 + 30 * std::max(reach, 0.35), 48} : Point{34, 26};
    canvas.fill(Path().addStroke({{30, 48}, head}, 12), color);
    canvas.fill(Path().add(ellipse(head, lunging ? 22 : 14, lunging ? 18 : 12)), color);
    if (lunging) {
        canvas.fill(
            Path().add(
                {{head.x + 6, head.y + 2}, {head.x + 26, head.y - 6}, {head.x + 26, head.y + 14}}),
            {150, 30, 30, 255});
    }
    eye(canvas, {head.x + 2, head.y - 6}, 5);
}

} // namespace

void monster(Canvas& canvas, const Params& params, PaintContext&) {
    const Color color = params.color("color");
    const std::string& family = params.text("family");
    const int step = params.integer("step");
    const double share = runShare(params);
    if (family == "violet") {
        violet(canvas, color, step);
    } else if (family == "blue") {
        blue(canvas, color, step);
    } else if (family == "orangedino") {
        orangeDino(canvas, color, share, step);
    } else if (family == "bird") {
        bird(canvas, color, step);
    } else if (family == "crocodile") {
        crocodile(canvas, color, share);
    } else {
        sittingDino(canvas, color, share);
    }
}

// --- coins and icons
// ------------------------------------------------------------------------------

void platformCoin(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    const int step = params.integer("step");
    // Frames 1 to 4 turn the coin; 5 on it rises, sparkles and is gone by the last frame.
    if (step >= 15) {
        return;
    }
    const double rise = step >= 5 ? (step - 5) / 10.0 : 0;
    const double r = std::min(w, h) * 0.42 * (1 - rise * 0.6);
    const Point c{w / 2, h / 2 - rise * h * 0.3};
    const double turn = step < 5 ? std::abs(std::cos((step - 1) * std::numbers::pi / 8)) : 1;
    const int alpha = static_cast<int>(255 * (1 - rise));
    canvas.fill(Path().add(ellipse(c, r * std::max(0.25, turn), r)),
                withAlpha(shade(color, 0.75), alpha));
    canvas.fill(Path().add(ellipse(c, r * std::max(0.2, turn) * 0.8, r * 0.8)),
                withAlpha(color, alpha));
    canvas.fill(Path().add(star(c, r * 0.45, r * 0.2, 5)), withAlpha(shade(color, 1.3), alpha));
    if (step >= 5) {
        canvas.fill(Path().add(star(c, r * (1 + rise), r * 0.2, 8, step * 11.0)),
                    withAlpha(WHITE, alpha / 2));
    }
}

void friendIcon(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const std::string& state = params.text("state");
    // A still to come: a grey shadow; B looked for: in colour on a bright disc; C found: in
    // colour with a tick.
    const Color color = state == "a" ? Color{150, 150, 160, 200} : params.color("color");
    if (state == "b") {
        canvas.fill(Path().add(circle({w / 2, h / 2}, std::min(w, h) * 0.48)),
                    {255, 240, 150, 230});
    }
    const double r = std::min(w, h) * 0.32;
    const Point c{w / 2, h * 0.52};
    canvas.fill(Path().add(circle(c, r)), color);
    if (state != "a") {
        eye(canvas, {c.x - r * 0.35, c.y - r * 0.25}, r * 0.22, 0);
        eye(canvas, {c.x + r * 0.35, c.y - r * 0.25}, r * 0.22, 0);
        canvas.fill(Path().addStroke(arc({c.x, c.y}, r * 0.4, 30, 150), r * 0.1), INK);
    }
    if (state == "c") {
        canvas.fill(Path().addStroke(
                        {{w * 0.55, h * 0.8}, {w * 0.7, h * 0.93}, {w * 0.95, h * 0.6}}, w * 0.1),
                    {40, 180, 60, 255});
    }
}

// --- intro card ----------------------------------------------------------------------------------

void platformCard(Canvas& canvas, const Params& params, PaintContext& context) {
    platformWorld(canvas, params, context);
    const double w = canvas.width(), h = canvas.height();
    const MapToPicture at{w / 1280, h / 800};
    // The lowest floor of the world, which may be several lines end to end: the ducks set off
    // along it towards their first friend.
    const int first = (params.integer("world") - 1) * platformer::LINES_PER_WORLD;
    int floorY = -1, left = 0, right = 0;
    for (int line = 0; line < platformer::LINES_PER_WORLD; ++line) {
        const platformer::PlatLineRecord& r = platformer::_nodes[first + line];
        if (r.x1 == -1 || r.y1 != r.y2 || r.y1 < floorY) {
            continue;
        }
        const int from = std::min(r.x1, r.x2), to = std::max(r.x1, r.x2);
        if (r.y1 > floorY) {
            floorY = r.y1, left = from, right = to;
        } else {
            left = std::min(left, from), right = std::max(right, to);
        }
    }
    if (floorY < 0) {
        return;
    }
    const Point start = at(left, floorY);
    const Point end = at(right, floorY);
    // Big enough to read on the intro panel: each duck a fifth of the card's height and more.
    const int duckWidth = static_cast<int>(h * 0.23), duckHeight = duckWidth * 5 / 4;
    // The three ducks of the game's atlases, blue leading.
    constexpr Color DUCKS[] = {{70, 140, 240, 255}, {80, 190, 80, 255}, {230, 70, 60, 255}};
    for (int i = 0; i < 3; ++i) {
        Canvas duckCanvas(duckWidth, duckHeight);
        Params duckParams;
        duckParams.set("color", DUCKS[i]);
        duckParams.set("pose", std::string("walk"));
        duckParams.set("step", 1 + 4 * i);
        duck(duckCanvas, duckParams, context);
        const double x = start.x + w * 0.02 + (2 - i) * duckWidth * 0.8;
        canvas.draw(duckCanvas.toImage(), static_cast<int>(x),
                    static_cast<int>(start.y - duckHeight * 0.88));
    }
    // The first friend waits at the floor's far end.
    const int friendSize = static_cast<int>(h * 0.22);
    Canvas friendCanvas(friendSize, friendSize);
    Params friendParams;
    friendParams.set("color", Color{250, 150, 200, 255});
    figure(friendCanvas, friendParams, context);
    canvas.draw(friendCanvas.toImage(), static_cast<int>(end.x - friendSize * 1.1),
                static_cast<int>(start.y - friendSize * 0.98));
}

} // namespace assetgen::paint
