#include "paint/Subjects.h"

#include <cmath>
#include <initializer_list>
#include <tuple>
#include <utility>

// Each subject is painted in the drawing's image pixels. Places are taken from the outline's
// points (c[i] is the centre of dot i), so that an eye sits in the head the dots drew and a fin
// is the corner of the outline that looks like one; the few fixed numbers are nudges from them.
namespace assetgen::paint {

namespace {

constexpr Color WHITE{255, 255, 255, 255};
constexpr Color INK{30, 30, 40, 255};

using Outline = std::vector<Point>;

Point lerp(Point a, Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Point offset(Point p, double dx, double dy) {
    return {p.x + dx, p.y + dy};
}

Path polygon(std::initializer_list<Point> points) {
    return Path().add(Contour(points));
}

Path stroke(std::initializer_list<Point> points, double width) {
    return Path().addStroke(std::vector<Point>(points), width);
}

// A friendly eye: white ball, dark pupil looking `lookX` of the radius sideways, a glint.
void eye(Canvas& canvas, Point at, double radius, double lookX = 0) {
    canvas.fill(Path().add(circle(at, radius)), WHITE);
    canvas.fill(Path().addStroke(arc(at, radius, 0, 360), radius * 0.18, true), INK);
    const Point pupil = offset(at, lookX * radius * 0.35, radius * 0.1);
    canvas.fill(Path().add(circle(pupil, radius * 0.55)), INK);
    canvas.fill(Path().add(circle(offset(pupil, -radius * 0.2, -radius * 0.22), radius * 0.18)),
                WHITE);
}

void smile(Canvas& canvas, Point centre, double radius, double width, Color color = INK) {
    canvas.fill(Path().addStroke(arc(centre, radius, 25, 155), width), color);
}

void spot(Canvas& canvas, Point at, double radius, Color color) {
    canvas.fill(Path().add(circle(at, radius)), color);
}

// A zigzag line of `teeth` points from a to b, `amplitude` to either side.
void zigzag(Canvas& canvas, Point a, Point b, int teeth, double amplitude, double width,
            Color color) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double nx = -(b.y - a.y) / length * amplitude, ny = (b.x - a.x) / length * amplitude;
    std::vector<Point> points;
    for (int i = 0; i <= 2 * teeth; ++i) {
        const Point p = lerp(a, b, static_cast<double>(i) / (2 * teeth));
        const double side = i % 2 == 0 ? -1 : 1;
        points.push_back({p.x + side * nx, p.y + side * ny});
    }
    canvas.fill(Path().addStroke(points, width), color);
}

// A band `width` wide through the centre at `angle` degrees (0: across, y down), clipped by the
// body when a clip is set.
void band(Canvas& canvas, Point centre, double angle, double width, double length, Color color) {
    const double t = angle * 3.14159265358979 / 180;
    const Point along{std::sin(t) * length / 2, -std::cos(t) * length / 2};
    canvas.fill(
        stroke({offset(centre, -along.x, -along.y), offset(centre, along.x, along.y)}, width),
        color);
}

void stork(Canvas& canvas, const Outline& c, Color body) {
    // Beak (dots 10 to 12), red legs and feet (5 to 9), black flight feathers at the tail (2 to 4).
    canvas.fill(polygon({c[10], c[11], c[12], offset(c[12], 20, 10)}), {235, 90, 40, 255});
    canvas.fill(
        polygon({lerp(c[9], c[10], 0.1), lerp(c[4], c[5], 0.85), c[5], c[6], c[7], c[8], c[9]}),
        {225, 60, 50, 255});
    canvas.fill(polygon({c[1], c[2], c[3], c[4], lerp(c[4], c[10], 0.3), lerp(c[1], c[13], 0.3)}),
                {45, 45, 55, 255});
    const Point wing = lerp(c[4], c[13], 0.4);
    canvas.fill(Path().add(ellipse(wing, 95, 55)), shade(body, 0.88));
    for (int i = 0; i < 3; ++i) {
        canvas.fill(Path().addStroke(arc(offset(wing, 10 + i * 26, -10), 45, 100, 160), 5),
                    shade(body, 0.6));
    }
    // The gap between the two legs, down to the middle of the feet (dot 7).
    canvas.fill(stroke({lerp(c[9], c[5], 0.5), c[7]}, 10), {160, 35, 30, 255});
    eye(canvas, offset(lerp(c[13], c[14], 0.5), 22, 30), 18, -1);
}

void starfish(Canvas& canvas, const Outline& c, Color body) {
    Point centre{0, 0};
    for (const Point& p : c) {
        centre = {centre.x + p.x / c.size(), centre.y + p.y / c.size()};
    }
    // Pale spots along every arm, from the middle out to the tip.
    for (const auto& [a, b] : {std::pair{1, 2}, {4, 5}, {7, 8}, {10, 11}, {13, 14}}) {
        const Point tip = lerp(c[a], c[b], 0.5);
        spot(canvas, lerp(centre, tip, 0.55), 11, shade(body, 1.5));
        spot(canvas, lerp(centre, tip, 0.78), 8, shade(body, 1.5));
    }
    canvas.fill(Path().add(circle(centre, 62)), shade(body, 1.15));
    eye(canvas, offset(centre, -24, -18), 15);
    eye(canvas, offset(centre, 24, -18), 15);
    smile(canvas, offset(centre, 0, 4), 26, 6);
    spot(canvas, offset(centre, -40, 14), 9, {255, 120, 120, 160});
    spot(canvas, offset(centre, 40, 14), 9, {255, 120, 120, 160});
}

void whale(Canvas& canvas, const Outline& c, Color body) {
    // A pale belly along the lower edge (dots 9 to 6), the tail darker.
    canvas.fill(polygon({c[9], c[8], c[7], c[6], offset(c[6], -20, -45), offset(c[7], 0, -55),
                         offset(c[8], 0, -50), offset(c[9], 30, -20)}),
                {200, 225, 245, 255});
    for (int i = 0; i < 5; ++i) {
        const Point from = lerp(c[8], c[7], 0.15 + i * 0.2);
        canvas.fill(stroke({offset(from, 0, -8), offset(from, 6, -38)}, 5), {150, 185, 215, 255});
    }
    canvas.fill(polygon({c[2], c[3], c[4], c[5], c[6], lerp(c[6], c[1], 0.3)}), shade(body, 0.8));
    // The mouth, from the front end back under the eye, and the eye above its end.
    canvas.fill(Path().addStroke({lerp(c[9], c[10], 0.55), offset(lerp(c[9], c[8], 0.25), 0, -28),
                                  offset(lerp(c[9], c[8], 0.45), 0, -30)},
                                 6),
                INK);
    eye(canvas, offset(lerp(c[11], c[8], 0.5), 10, -8), 15, -1);
}

void whaleSpout(Canvas& canvas, const Outline& c) {
    const Point top = c[13];
    const Color water{120, 200, 250, 255};
    canvas.fill(stroke({offset(top, 0, -6), offset(top, 0, -48)}, 9), water);
    canvas.fill(Path().addStroke(arc(offset(top, -22, -48), 22, 180, 360), 8), water);
    canvas.fill(Path().addStroke(arc(offset(top, 22, -48), 22, 180, 360), 8), water);
    spot(canvas, offset(top, -48, -30), 6, water);
    spot(canvas, offset(top, 48, -30), 6, water);
}

void gingerbreadMan(Canvas& canvas, const Outline& c, Color) {
    const Color icing{255, 250, 240, 255};
    const Point head = lerp(lerp(c[1], c[3], 0.5), lerp(c[14], c[13], 0.5), 0.35);
    eye(canvas, offset(head, -30, -20), 18);
    eye(canvas, offset(head, 30, -16), 18);
    smile(canvas, offset(head, 0, 6), 38, 8, icing);
    spot(canvas, offset(head, -50, 22), 10, {240, 120, 110, 200});
    spot(canvas, offset(head, 52, 26), 10, {240, 120, 110, 200});
    // Icing across the arm and both legs, sweets down the tummy.
    zigzag(canvas, lerp(c[12], c[11], 0.45), lerp(c[10], c[11], 0.45), 3, 9, 6, icing);
    zigzag(canvas, lerp(c[9], c[8], 0.45), lerp(c[7], c[8], 0.45), 3, 9, 6, icing);
    zigzag(canvas, lerp(c[7], c[6], 0.55), lerp(c[5], c[6], 0.45), 3, 9, 6, icing);
    const Point neck = lerp(c[13], c[4], 0.5);
    const Point waist = lerp(c[7], lerp(c[10], c[4], 0.5), 0.4);
    const Color sweets[] = {{230, 50, 60, 255}, {60, 170, 80, 255}, {60, 120, 230, 255}};
    for (int i = 0; i < 3; ++i) {
        const Point at = lerp(neck, waist, 0.2 + i * 0.33);
        spot(canvas, at, 15, icing);
        spot(canvas, at, 11, sweets[i]);
    }
}

void cat(Canvas& canvas, const Outline& c, Color body) {
    const Color stripe = shade(body, 0.62);
    // Tabby stripes over the back, from the hips (dot 14) to the neck (dot 2), and the tail.
    for (int i = 0; i < 7; ++i) {
        band(canvas, offset(lerp(c[14], c[2], 0.08 + i * 0.14), 0, 30), 8, 20, 110, stripe);
    }
    for (int i = 0; i < 3; ++i) {
        band(canvas, lerp(c[14], c[12], 0.2 + i * 0.3), 70, 18, 90, stripe);
    }
    // White paws and chest, the inside of the ear, a pink nose and the eye.
    spot(canvas, lerp(c[6], c[7], 0.12), 28, WHITE);
    spot(canvas, lerp(c[6], c[7], 0.88), 28, WHITE);
    spot(canvas, lerp(c[9], c[10], 0.2), 24, WHITE);
    canvas.fill(polygon({lerp(c[2], c[3], 0.35), c[3], lerp(c[3], c[4], 0.3)}),
                {250, 170, 170, 255});
    canvas.fill(Path().add(circle(lerp(c[3], c[5], 0.45), 16)), INK);
    eye(canvas, lerp(c[3], c[5], 0.42), 17, 1);
    spot(canvas, offset(c[4], -14, 8), 10, {240, 110, 140, 255});
    smile(canvas, offset(c[4], -26, 18), 14, 4);
}

void catWhiskers(Canvas& canvas, const Outline& c) {
    const Point root = offset(c[4], -22, 20);
    for (int i = -1; i <= 1; ++i) {
        canvas.fill(stroke({root, offset(root, 80, i * 18)}, 3), INK);
    }
}

void dinosaur(Canvas& canvas, const Outline& c, Color body) {
    // A pale belly along the front (dots 4 to 7), spots over the back, teeth along the jaws.
    canvas.fill(polygon({c[5], c[6], c[7], offset(c[7], -40, -30), offset(c[6], -45, 0),
                         offset(c[5], -40, 10)}),
                {235, 225, 140, 255});
    for (const auto& [a, b, t] :
         {std::tuple{10, 13, 0.3}, {10, 13, 0.6}, {11, 6, 0.55}, {9, 13, 0.45}, {12, 5, 0.5}}) {
        spot(canvas, lerp(c[a], c[b], t), 14, shade(body, 0.7));
    }
    for (int i = 0; i < 4; ++i) {
        const Point on = lerp(c[0], c[1], 0.2 + i * 0.2);
        canvas.fill(polygon({offset(on, -6, 0), offset(on, 8, 0), offset(on, 12, -16)}), WHITE);
        const Point below = lerp(c[1], c[2], 0.15 + i * 0.18);
        canvas.fill(polygon({offset(below, -8, 0), offset(below, 8, 0), offset(below, 0, 16)}),
                    WHITE);
    }
    eye(canvas, lerp(c[14], c[1], 0.4), 16, 1);
    spot(canvas, lerp(c[2], c[3], 0.4), 5, INK);
}

void dinosaurPlates(Canvas& canvas, const Outline& c, Color body) {
    // Back plates stand out from the back, from the tail (dot 11) to the head (dot 14).
    const Color plate = shade(body, 0.65);
    for (const auto& [a, b] : {std::pair{11, 12}, {12, 13}, {13, 14}}) {
        for (double t : {0.3, 0.7}) {
            const Point on = lerp(c[a], c[b], t);
            const double dx = c[b].x - c[a].x, dy = c[b].y - c[a].y;
            const double length = std::hypot(dx, dy);
            const Point out{dy / length * 28, -dx / length * 28};
            canvas.fill(polygon({lerp(c[a], c[b], t - 0.12), lerp(c[a], c[b], t + 0.12),
                                 offset(on, out.x, out.y)}),
                        plate);
        }
    }
}

void crab(Canvas& canvas, const Outline& c, Color body) {
    // Lighter shell, dark tips on the pincers (round dots 12 and 1), two eyes and a grin.
    const Point shell = lerp(lerp(c[6], c[3], 0.5), lerp(c[12], c[1], 0.5), 0.35);
    canvas.fill(Path().add(ellipse(shell, 190, 95)), shade(body, 1.2));
    for (const int tip : {10, 11, 13, 14, 2}) {
        spot(canvas, c[tip], 26, shade(body, 0.6));
    }
    eye(canvas, offset(shell, -55, -40), 22);
    eye(canvas, offset(shell, 55, -40), 22);
    smile(canvas, offset(shell, 0, 10), 40, 7);
    for (int i = 0; i < 3; ++i) {
        spot(canvas, offset(shell, -130 + i * 14, 25 + i * 14), 7, shade(body, 0.75));
        spot(canvas, offset(shell, 130 - i * 14, 25 + i * 14), 7, shade(body, 0.75));
    }
}

void crabLegs(Canvas& canvas, const Outline& c, Color body) {
    const Color leg = shade(body, 0.7);
    for (int i = 0; i < 3; ++i) {
        const Point left = lerp(c[7], c[8], 0.2 + i * 0.3);
        canvas.fill(stroke({offset(left, 30, 0), offset(left, -45, 30), offset(left, -60, 70)}, 14),
                    leg);
        const Point right = lerp(c[3], c[4], 0.25 + i * 0.3);
        canvas.fill(
            stroke({offset(right, -30, 0), offset(right, 45, 30), offset(right, 60, 70)}, 14), leg);
    }
}

void heart(Canvas& canvas, const Outline& c, Color body) {
    const Point middle = lerp(c[14], c[5], 0.35);
    canvas.fill(Path().add(ellipse(lerp(c[11], c[13], 0.45), 45, 24)), {255, 255, 255, 150});
    spot(canvas, lerp(c[11], c[10], 0.2), 12, {255, 255, 255, 150});
    eye(canvas, offset(middle, -60, -10), 22);
    eye(canvas, offset(middle, 55, -5), 22);
    smile(canvas, offset(middle, 0, 15), 42, 8);
    spot(canvas, offset(middle, -105, 40), 20, shade(body, 1.35));
    spot(canvas, offset(middle, 100, 45), 20, shade(body, 1.35));
}

void shark(Canvas& canvas, const Outline& c, Color body) {
    // A white belly from the snout to the tail, darker fins (dots 1 to 3, 10 to 12, 5 to 9).
    canvas.fill(polygon({c[14], c[13], c[12], c[10], c[9], offset(c[9], -20, -35),
                         offset(lerp(c[12], c[9], 0.5), 0, -55), offset(c[13], 20, -50),
                         offset(c[14], 30, 0)}),
                {240, 243, 247, 255});
    const Color fin = shade(body, 0.75);
    canvas.fill(polygon({c[1], c[2], c[3], lerp(c[3], c[1], 0.5)}), fin);
    canvas.fill(polygon({c[10], c[11], c[12]}), fin);
    canvas.fill(polygon({c[5], c[6], c[7], c[8], c[9]}), fin);
    // Gills, the eye and a grin with teeth.
    for (int i = 0; i < 3; ++i) {
        const Point top = lerp(c[0], c[1], 0.4 + i * 0.13);
        canvas.fill(Path().addStroke(arc(offset(top, 0, 55), 30, 150, 210), 5), shade(body, 0.6));
    }
    eye(canvas, offset(lerp(c[14], c[0], 0.7), 0, 14), 15, -1);
    const Point mouthFront = lerp(c[14], c[13], 0.25);
    const Point mouthBack = lerp(c[14], c[13], 0.75);
    canvas.fill(stroke({mouthFront, offset(mouthBack, 0, -6)}, 6), INK);
    for (int i = 0; i < 4; ++i) {
        const Point on = lerp(mouthFront, offset(mouthBack, 0, -6), 0.15 + i * 0.22);
        canvas.fill(polygon({offset(on, -7, 2), offset(on, 7, 2), offset(on, 0, 14)}), WHITE);
    }
}

void snail(Canvas& canvas, const Outline& c, Color body) {
    // A shell over the round part of the outline (dots 10 to 2), with its spiral.
    const Point centre = lerp(lerp(c[12], c[8], 0.5), lerp(c[11], c[1], 0.5), 0.5);
    const Color shell{215, 140, 70, 255};
    canvas.fill(Path().add(circle(centre, 118)), shell);
    std::vector<Point> spiral;
    for (int step = 0; step <= 80; ++step) {
        const double turn = step / 80.0 * 2.6 * 2 * 3.14159265358979;
        const double r = 10 + 90 * step / 80.0;
        spiral.push_back({centre.x + r * std::cos(turn), centre.y + r * std::sin(turn)});
    }
    canvas.fill(Path().addStroke(spiral, 9), shade(shell, 0.55));
    canvas.fill(Path().addStroke(arc(centre, 118, 0, 360), 8, true), shade(shell, 0.55));
    // The face at the front end of the foot (dots 4 and 5).
    const Point face = lerp(c[4], c[5], 0.45);
    eye(canvas, offset(face, -26, -4), 9, 1);
    smile(canvas, offset(face, -24, 8), 12, 4);
    canvas.fill(Path().add(circle(offset(centre, 25, -30), 16)), shade(body, 1.4));
}

void snailStalks(Canvas& canvas, const Outline& c, Color body) {
    const Point root = offset(c[4], -14, 8);
    for (const double dx : {-26.0, 8.0}) {
        const Point tip = offset(root, dx + 12, -72);
        canvas.fill(stroke({offset(root, dx * 0.4, 0), tip}, 10), body);
        canvas.fill(Path().add(circle(tip, 12)), body);
        canvas.fill(Path().add(circle(offset(tip, 2, 1), 6)), INK);
    }
}

void duck(Canvas& canvas, const Outline& c, Color body) {
    // An orange bill round the open beak (dots 14 to 12), feet under the body, a wing.
    const Color orange{250, 140, 30, 255};
    canvas.fill(polygon({lerp(c[0], c[1], 0.2), c[14], c[13], c[12], lerp(c[12], c[11], 0.1),
                         offset(c[13], 30, 30), offset(c[13], 20, -20)}),
                orange);
    canvas.fill(polygon({c[9], c[10], c[11], offset(c[11], 10, -40), offset(c[9], -10, -40)}),
                orange);
    for (const double t : {0.3, 0.65}) {
        const Point toe = lerp(c[11], c[9], t);
        canvas.fill(stroke({offset(toe, 0, -38), offset(toe, 0, 10)}, 4), shade(orange, 0.7));
    }
    const Point wing = lerp(lerp(c[3], c[7], 0.5), c[4], 0.25);
    canvas.fill(Path().add(ellipse(wing, 110, 55)), shade(body, 0.85));
    for (int i = 0; i < 3; ++i) {
        canvas.fill(Path().addStroke(arc(offset(wing, 20 + i * 28, 0), 40, 100, 170), 5),
                    shade(body, 0.65));
    }
    eye(canvas, lerp(c[1], c[13], 0.45), 15, -1);
}

void octopus(Canvas& canvas, const Outline& c, Color body) {
    // The head is the middle of the outline; suckers run along every arm to its tip.
    const Point head = lerp(lerp(c[14], c[2], 0.5), c[0], 0.2);
    for (const int tip : {13, 3, 4, 6, 8, 10}) {
        for (const double t : {0.55, 0.72, 0.87}) {
            spot(canvas, lerp(head, c[tip], t), 12 - t * 6, shade(body, 1.45));
        }
    }
    canvas.fill(Path().add(ellipse(offset(head, 0, -10), 95, 85)), shade(body, 1.12));
    eye(canvas, offset(head, -32, -22), 20);
    eye(canvas, offset(head, 32, -22), 20);
    smile(canvas, offset(head, 0, 10), 30, 7);
    spot(canvas, offset(head, -55, 20), 11, {255, 140, 170, 170});
    spot(canvas, offset(head, 55, 20), 11, {255, 140, 170, 170});
}

Color defaultBody(dots::Subject subject) {
    switch (subject) {
    case dots::Subject::Stork:
        return {250, 250, 250, 255};
    case dots::Subject::Starfish:
        return {250, 140, 60, 255};
    case dots::Subject::Whale:
        return {70, 125, 200, 255};
    case dots::Subject::GingerbreadMan:
        return {190, 115, 55, 255};
    case dots::Subject::Cat:
        return {245, 160, 60, 255};
    case dots::Subject::Dinosaur:
        return {100, 185, 90, 255};
    case dots::Subject::Crab:
        return {225, 70, 50, 255};
    case dots::Subject::Heart:
        return {235, 50, 85, 255};
    case dots::Subject::Shark:
        return {120, 140, 165, 255};
    case dots::Subject::Snail:
        return {175, 205, 130, 255};
    case dots::Subject::Duck:
        return {255, 215, 50, 255};
    case dots::Subject::Octopus:
        return {160, 90, 205, 255};
    }
    return {200, 200, 200, 255};
}

} // namespace

void paintSubject(Canvas& canvas, dots::Subject subject, const std::vector<Point>& outline,
                  std::optional<Color> bodyColor, double rimWidth) {
    const Outline& c = outline;
    const Color body = bodyColor.value_or(defaultBody(subject));
    // Parts that the body covers at their roots.
    switch (subject) {
    case dots::Subject::Crab:
        crabLegs(canvas, c, body);
        break;
    case dots::Subject::Dinosaur:
        dinosaurPlates(canvas, c, body);
        break;
    default:
        break;
    }
    const Path shape = Path().add(outline);
    canvas.fill(shape, body);
    canvas.clipTo(shape);
    switch (subject) {
    case dots::Subject::Stork:
        stork(canvas, c, body);
        break;
    case dots::Subject::Starfish:
        starfish(canvas, c, body);
        break;
    case dots::Subject::Whale:
        whale(canvas, c, body);
        break;
    case dots::Subject::GingerbreadMan:
        gingerbreadMan(canvas, c, body);
        break;
    case dots::Subject::Cat:
        cat(canvas, c, body);
        break;
    case dots::Subject::Dinosaur:
        dinosaur(canvas, c, body);
        break;
    case dots::Subject::Crab:
        crab(canvas, c, body);
        break;
    case dots::Subject::Heart:
        heart(canvas, c, body);
        break;
    case dots::Subject::Shark:
        shark(canvas, c, body);
        break;
    case dots::Subject::Snail:
        snail(canvas, c, body);
        break;
    case dots::Subject::Duck:
        duck(canvas, c, body);
        break;
    case dots::Subject::Octopus:
        octopus(canvas, c, body);
        break;
    }
    canvas.clearClip();
    // The joined lines, then what reaches out over them.
    canvas.fill(Path().addStroke(outline, rimWidth, true), shade(body, 0.4));
    switch (subject) {
    case dots::Subject::Whale:
        whaleSpout(canvas, c);
        break;
    case dots::Subject::Cat:
        catWhiskers(canvas, c);
        break;
    case dots::Subject::Snail:
        snailStalks(canvas, c, body);
        break;
    default:
        break;
    }
}

} // namespace assetgen::paint
