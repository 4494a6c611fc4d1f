// The end screen's frog, the hero every game shares: cheering with its arms up after a passed
// level, downcast with drooping lids and a tear after a lost one, so that a child who cannot read
// sees at once how the level went.
#include "Canvas.h"
#include "Painters.h"

#include <algorithm>

namespace assetgen::paint {

namespace {

constexpr Color WHITE{255, 255, 255, 255};
constexpr Color INK{30, 30, 40, 255};
constexpr Color MOUTH{150, 40, 50, 255};
constexpr Color TONGUE{245, 120, 140, 255};
constexpr Color TEAR{90, 170, 245, 255};
constexpr Color SPARKLE{255, 215, 60, 255};

// Points of a picture drawn on a 200 by 200 grid, scaled to the canvas and centred in it.
class Grid {
  public:
    explicit Grid(const Canvas& canvas)
        : unit(std::min(canvas.width(), canvas.height()) / 200.0),
          left((canvas.width() - 200 * unit) / 2), top((canvas.height() - 200 * unit) / 2) {}

    [[nodiscard]] Point operator()(double x, double y) const {
        return {left + x * unit, top + y * unit};
    }
    [[nodiscard]] double operator()(double length) const { return length * unit; }

  private:
    double unit;
    double left;
    double top;
};

void limb(Canvas& canvas, const Grid& at, Point from, Point to, Color color) {
    canvas.fill(Path()
                    .addStroke({at(from.x, from.y), at(to.x, to.y)}, at(16))
                    .add(circle(at(to.x, to.y), at(12))),
                color);
}

// An eye on its bump: the pupil looks up when cheering, down when downcast, and a downcast eye's
// upper half is hidden under a heavy lid.
void eye(Canvas& canvas, const Grid& at, double x, double y, bool cheering, Color skin) {
    canvas.fill(Path().add(circle(at(x, y), at(25))), shade(skin, 0.75));
    canvas.fill(Path().add(circle(at(x, y), at(22))), skin);
    canvas.fill(Path().add(circle(at(x, y), at(15))), WHITE);
    canvas.fill(Path().add(circle(at(x, y + (cheering ? -3 : 6)), at(8))), INK);
    if (cheering) {
        canvas.fill(Path().add(circle(at(x + 3, y - 6), at(3))), WHITE);
    } else {
        canvas.fill(Path().add(arc(at(x, y), at(16), 180, 360)), shade(skin, 0.9));
        canvas.fill(Path().addStroke(arc(at(x, y), at(16), 180, 360), at(3)), shade(skin, 0.6));
    }
}

} // namespace

void frog(Canvas& canvas, const Params& params, PaintContext&) {
    const Grid at(canvas);
    const Color skin = params.color("color");
    const bool cheering = params.text("mood") == "happy";
    const Color dark = shade(skin, 0.7);
    // A downcast frog sits lower, its arms hanging; a cheering one throws them up.
    const double body = cheering ? 122 : 132;
    if (cheering) {
        limb(canvas, at, {52, body - 5}, {22, 42}, dark);
        limb(canvas, at, {148, body - 5}, {178, 42}, dark);
        for (const Point p : {Point{22, 18}, Point{180, 16}, Point{100, 22}}) {
            canvas.fill(Path().add(star(at(p.x, p.y), at(11), at(4.5), 4)), SPARKLE);
        }
    } else {
        limb(canvas, at, {50, body + 5}, {34, 176}, dark);
        limb(canvas, at, {150, body + 5}, {166, 176}, dark);
    }
    Path feet;
    feet.add(ellipse(at(62, 186), at(30), at(10)));
    feet.add(ellipse(at(138, 186), at(30), at(10)));
    canvas.fill(feet, dark);
    canvas.fill(Path().add(ellipse(at(100, body), at(72), at(cheering ? 56 : 52))), dark);
    canvas.fill(Path().add(ellipse(at(100, body), at(68), at(cheering ? 52 : 48))), skin);
    canvas.fill(Path().add(ellipse(at(100, body + 22), at(44), at(26))), shade(skin, 1.35));
    const double eyes = body - 50;
    eye(canvas, at, 68, eyes, cheering, skin);
    eye(canvas, at, 132, eyes, cheering, skin);
    Path cheeks;
    cheeks.add(ellipse(at(48, body - 8), at(10), at(6)));
    cheeks.add(ellipse(at(152, body - 8), at(10), at(6)));
    canvas.fill(cheeks, withAlpha({255, 120, 140, 255}, cheering ? 170 : 90));
    if (cheering) {
        // A wide open smile with a tongue in it.
        canvas.fill(Path().add(arc(at(100, body - 14), at(34), 15, 165)), MOUTH);
        canvas.fill(Path().add(ellipse(at(100, body + 12), at(15), at(7))), TONGUE);
    } else {
        // The corners of the mouth down, brows up in the middle, and a tear.
        canvas.fill(Path().addStroke(arc(at(100, body + 14), at(20), 215, 325), at(5)), INK);
        canvas.fill(Path().addStroke({at(46, eyes - 26), at(82, eyes - 34)}, at(4)), INK);
        canvas.fill(Path().addStroke({at(154, eyes - 26), at(118, eyes - 34)}, at(4)), INK);
        canvas.fill(Path()
                        .add(circle(at(58, eyes + 32), at(7)))
                        .add({at(51.5, eyes + 29), at(58, eyes + 16), at(64.5, eyes + 29)}),
                    TEAR);
    }
}

} // namespace assetgen::paint
