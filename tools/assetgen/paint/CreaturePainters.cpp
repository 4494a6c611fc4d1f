/*
 * Paints four cartoon creatures from flat shapes filled back to front, so later fills cover the
 * joins of earlier ones. Nearly all sizes are fractions of the canvas, and the main tones are
 * shades of one "color" parameter. The fish and the shark are laid out facing right and pass their
 * points through Facing; the other two ignore the facing, and the mouse reads a pose for its tail.
 * No state outlives a call.
 */
#include "Canvas.h"
#include "Painters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::paint {

namespace {

constexpr Color WHITE{255, 255, 255, 255};
constexpr Color INK{30, 30, 40, 255};

// Maps a point given for a creature facing right to the way it really faces.
class Facing {
  public:
    // Only the exact text "left" mirrors. The width must be that of the canvas, since it puts the
    // mirror axis at width / 2.
    Facing(const Params& params, double width)
        : mirrored(params.text("facing") == "left"), width(width) {}

    // On a canvas 200 wide, x = 160 becomes 40 when mirrored; y is kept.
    [[nodiscard]] Point operator()(double x, double y) const {
        return {mirrored ? width - x : x, y};
    }
    // Works on its own copy, so the caller's contour is unchanged. Mirroring keeps the order of
    // the points and so reverses the direction they run round the shape.
    [[nodiscard]] Contour operator()(Contour contour) const {
        for (Point& p : contour) {
            p = (*this)(p.x, p.y);
        }
        return contour;
    }

  private:
    bool mirrored;
    double width;
};

// The pupil reaches 0.25 + 0.55 = 0.8 of the radius, within the white. The glint lies wholly
// inside the pupil, so it must be filled last. Callers that mirror must map the centre first.
void eye(Canvas& canvas, Point centre, double radius) {
    canvas.fill(Path().add(circle(centre, radius)), WHITE);
    canvas.fill(Path().add(circle({centre.x + radius * 0.25, centre.y}, radius * 0.55)), INK);
    canvas.fill(
        Path().add(circle({centre.x + radius * 0.4, centre.y - radius * 0.3}, radius * 0.18)),
        WHITE);
}

} // namespace

void figure(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    const double r = std::min(w, h) * 0.4;
    const Point c{w / 2, h * 0.52};
    // Feet behind the body, then the body with a lighter belly.
    Path feet;
    feet.add(ellipse({c.x - r * 0.45, c.y + r * 0.95}, r * 0.3, r * 0.16));
    feet.add(ellipse({c.x + r * 0.45, c.y + r * 0.95}, r * 0.3, r * 0.16));
    canvas.fill(feet, shade(color, 0.6));
    // The darker disc shows only as a rim, 7% of r wide, round the smaller one filled over it.
    canvas.fill(Path().add(circle(c, r)), shade(color, 0.75));
    canvas.fill(Path().add(circle(c, r * 0.93)), color);
    canvas.fill(Path().add(ellipse({c.x, c.y + r * 0.35}, r * 0.55, r * 0.45)), shade(color, 1.35));
    eye(canvas, {c.x - r * 0.35, c.y - r * 0.3}, r * 0.22);
    eye(canvas, {c.x + r * 0.35, c.y - r * 0.3}, r * 0.22);
    Path cheeks;
    cheeks.add(ellipse({c.x - r * 0.62, c.y + r * 0.05}, r * 0.14, r * 0.09));
    cheeks.add(ellipse({c.x + r * 0.62, c.y + r * 0.05}, r * 0.14, r * 0.09));
    canvas.fill(cheeks, {255, 120, 140, 150});
    canvas.fill(Path().addStroke(arc({c.x, c.y - r * 0.05}, r * 0.35, 30, 150), r * 0.07), INK);
}

void fish(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    const Facing at(params, w);
    // Tail and top fin behind the body; the fish faces right before mirroring.
    Path fins;
    // The tail's root at 0.3 w lies inside the body, which starts at 0.58 - 0.38 = 0.2 w, so the
    // body must be filled after the fins to hide the join.
    fins.add(
        at({{w * 0.3, h * 0.5}, {w * 0.02, h * 0.1}, {w * 0.1, h * 0.5}, {w * 0.02, h * 0.9}}));
    fins.add(at({{w * 0.4, h * 0.2}, {w * 0.55, h * 0.02}, {w * 0.7, h * 0.2}}));
    canvas.fill(fins, shade(color, 0.7));
    canvas.fill(Path().add(at(ellipse({w * 0.58, h * 0.5}, w * 0.38, h * 0.38))), color);
    canvas.fill(Path().add(at(ellipse({w * 0.5, h * 0.5}, w * 0.05, h * 0.3))), shade(color, 1.4));
    canvas.fill(Path().add(at({{w * 0.55, h * 0.55}, {w * 0.68, h * 0.62}, {w * 0.55, h * 0.75}})),
                shade(color, 0.75));
    eye(canvas, at(w * 0.8, h * 0.4), h * 0.1);
    canvas.fill(Path().addStroke({at(w * 0.9, h * 0.6), at(w * 0.84, h * 0.63)}, h * 0.04), INK);
}

void shark(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    const Facing at(params, w);
    Path fins;
    fins.add(at(
        {{w * 0.22, h * 0.55}, {w * 0.01, h * 0.12}, {w * 0.08, h * 0.55}, {w * 0.02, h * 0.92}}));
    fins.add(at({{w * 0.42, h * 0.32}, {w * 0.55, h * 0.02}, {w * 0.64, h * 0.32}}));
    fins.add(at({{w * 0.5, h * 0.7}, {w * 0.42, h * 0.95}, {w * 0.62, h * 0.72}}));
    canvas.fill(fins, shade(color, 0.75));
    canvas.fill(Path().add(at(ellipse({w * 0.56, h * 0.55}, w * 0.42, h * 0.27))), color);
    canvas.fill(Path().add(at(ellipse({w * 0.6, h * 0.66}, w * 0.32, h * 0.12))),
                shade(color, 1.6));
    // Gills, eye and a toothy grin near the snout.
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.7 - i * 0.035);
        canvas.fill(Path().addStroke({at(x, h * 0.45), at(x - w * 0.01, h * 0.6)}, h * 0.025),
                    shade(color, 0.6));
    }
    eye(canvas, at(w * 0.84, h * 0.45), h * 0.07);
    const Point mouthLeft = at(w * 0.76, h * 0.64), mouthRight = at(w * 0.93, h * 0.6);
    canvas.fill(Path().addStroke({mouthLeft, mouthRight}, h * 0.03), INK);
    Path teeth;
    for (int i = 0; i < 4; ++i) {
        // The last tooth ends at 0.885 + 0.025 = 0.91 of the width, short of the mouth's end at
        // 0.93; more or wider teeth could overrun it.
        const double x = w * (0.78 + i * 0.035);
        teeth.add(at({{x, h * 0.635}, {x + w * 0.025, h * 0.63}, {x + w * 0.0125, h * 0.69}}));
    }
    canvas.fill(teeth, WHITE);
}

void mouse(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    // The tail swings through six positions, so frames six apart are the same picture.
    static constexpr double TAIL_SWING[6] = {0, 10, 20, 25, 20, 10};
    // The pose must not be negative, because % keeps the sign and would index before the table.
    // Pose 7 reads entry 1, a swing of 10, and pose 5 gives the same swing.
    const double swing = TAIL_SWING[params.integer("pose") % 6];
    std::vector<Point> tail;
    for (int i = 0; i <= 12; ++i) {
        const double t = i / 12.0;
        // t runs from 0 at the root to 1 at the tip, so the root stays put inside the body. The
        // tip lies at about 0.41 h for a swing of 0 and 0.61 h for 25: a larger swing lowers it.
        const double bend = (20 + swing) * t * std::numbers::pi / 180;
        tail.push_back({w * (0.24 - 0.2 * t), h * (0.75 - 0.35 * std::sin(bend * 2.2 + t))});
    }
    canvas.fill(Path().addStroke(tail, h * 0.035), {235, 150, 160, 255});
    Path feet;
    feet.add(ellipse({w * 0.38, h * 0.88}, w * 0.08, h * 0.04));
    feet.add(ellipse({w * 0.62, h * 0.88}, w * 0.08, h * 0.04));
    canvas.fill(feet, {235, 150, 160, 255});
    canvas.fill(Path().add(ellipse({w * 0.47, h * 0.68}, w * 0.26, h * 0.2)), color);
    // Head with big round ears.
    const Point head{w * 0.7, h * 0.45};
    // The head is sized by the width alone, so the ears, which reach 1.6 r above its centre, pass
    // the top edge once the canvas is wider than about 1.65 times its height.
    const double r = w * 0.17;
    Path ears;
    ears.add(circle({head.x - r * 0.75, head.y - r * 0.9}, r * 0.6));
    ears.add(circle({head.x + r * 0.55, head.y - r * 1.0}, r * 0.6));
    canvas.fill(ears, shade(color, 0.85));
    Path innerEars;
    innerEars.add(circle({head.x - r * 0.75, head.y - r * 0.9}, r * 0.38));
    innerEars.add(circle({head.x + r * 0.55, head.y - r * 1.0}, r * 0.38));
    canvas.fill(innerEars, {245, 170, 180, 255});
    canvas.fill(Path().add(circle(head, r)), color);
    eye(canvas, {head.x + r * 0.25, head.y - r * 0.2}, r * 0.28);
    canvas.fill(Path().add(circle({head.x + r * 0.95, head.y + r * 0.3}, r * 0.16)), INK);
    Path whiskers;
    whiskers.addStroke(
        {{head.x + r * 0.7, head.y + r * 0.45}, {head.x + r * 1.6, head.y + r * 0.2}}, 1.5);
    whiskers.addStroke({{head.x + r * 0.7, head.y + r * 0.5}, {head.x + r * 1.6, head.y + r * 0.7}},
                       1.5);
    canvas.fill(whiskers, INK);
}

} // namespace assetgen::paint
