/*
 * Paints the pictures of a join-the-dots game from its dot tables: a dashed outline, a filled
 * subject and a preview card. Each painter takes a drawing number and gets its points from
 * dotCentres, which scales the table entries to pixels. The outline and the filled picture stay in
 * those screen positions, while the preview refits the points to its card.
 */
#include "Canvas.h"
#include "Painters.h"
#include "TextRenderer.h"
#include "games/dots/DotTables.h"
#include "paint/Subjects.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen::paint {

namespace {

// Picture space to image pixels on the 1280 by 800 design screen (rows from the top).
constexpr double TABLE_SCALE_X = 0.588;
constexpr double TABLE_SCALE_Y = 0.505;

Point tableCorner(const dots::TablePoint& p) {
    return {p.x * TABLE_SCALE_X, p.y * TABLE_SCALE_Y};
}

// The centres of a drawing's dots, which the game draws with their top-left corner at the table
// point; drawing counts from 1.
std::vector<Point> dotCentres(int drawing, double dotSize) {
    std::vector<Point> out;
    for (int i = 0; i < dots::DOTS_PER_DRAWING; ++i) {
        // Each drawing owns a run of DOTS_PER_DRAWING entries, so drawing 2 starts at index
        // DOTS_PER_DRAWING. The number is not checked here; 0 would index before the table.
        const Point corner = tableCorner(dots::dotsArr[(drawing - 1) * dots::DOTS_PER_DRAWING + i]);
        out.push_back({corner.x + dotSize / 2, corner.y + dotSize / 2});
    }
    return out;
}

// Dashes along the closed line through the points.
Path dashes(const std::vector<Point>& points, double dash, double gap, double width) {
    Path out;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point a = points[i], b = points[(i + 1) % points.size()];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // The pattern restarts at each corner and the last dash is cut there: with dash 14 and gap
        // 12, a side of 60 gets 0-14, 26-40 and 52-60. Two equal points give length 0, which skips
        // the loop and its divisions. dash + gap must be positive or the loop would not end.
        for (double s = 0; s < length; s += dash + gap) {
            const double e = std::min(s + dash, length);
            out.addStroke({{a.x + (b.x - a.x) * s / length, a.y + (b.y - a.y) * s / length},
                           {a.x + (b.x - a.x) * e / length, a.y + (b.y - a.y) * e / length}},
                          width);
        }
    }
    return out;
}

Rect around(Point corner, double size, double margin) {
    // The extra 1 makes up for rounding the corner down: corner 10.7, size 20 and margin 6 need to
    // reach 36.7, but 4 + 32 stops at 36.
    return {static_cast<int>(std::floor(corner.x - margin)),
            static_cast<int>(std::floor(corner.y - margin)),
            static_cast<int>(std::ceil(size + 2 * margin)) + 1,
            static_cast<int>(std::ceil(size + 2 * margin)) + 1};
}

} // namespace

void outlineDrawing(Canvas& canvas, const Params& params, PaintContext&) {
    const int drawing = params.integer("drawing");
    const double dotSize = params.integer("dotsize");
    const double letterSize = params.integer("lettersize");
    canvas.fill(dashes(dotCentres(drawing, dotSize), 14, 12, 4), params.color("color"));
    // The game draws the dots and their letters under this picture: keep their squares clear.
    for (int i = 0; i < dots::DOTS_PER_DRAWING; ++i) {
        const int entry = (drawing - 1) * dots::DOTS_PER_DRAWING + i;
        // This has to follow the dashes, which run through the dot centres. Dots and letters share
        // one index, so both tables must keep the same order.
        canvas.clear(around(tableCorner(dots::dotsArr[entry]), dotSize, 6));
        canvas.clear(around(tableCorner(dots::numbersArr[entry]), letterSize, 3));
    }
}

void filledDrawing(Canvas& canvas, const Params& params, PaintContext&) {
    const int drawing = params.integer("drawing");
    const std::vector<Point> centres = dotCentres(drawing, params.integer("dotsize"));
    // Without a "color" parameter the subject painter receives an empty optional rather than a
    // default colour.
    const std::optional<Color> body =
        params.has("color") ? std::optional<Color>(params.color("color")) : std::nullopt;
    paintSubject(canvas, dots::drawingSubjects[drawing - 1].subject, centres, body, 6);
}

void dotPreview(Canvas& canvas, const Params& params, PaintContext& context) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    canvas.fill(Path().add(roundedRect(0, 0, w, h, std::min(w, h) * 0.08)), shade(color, 0.7));
    const double border = std::max(4.0, std::min(w, h) * 0.02);
    // Taking the border off the corner radius keeps the rim even round the corners: a 400 by 400
    // card has radius 32, border 8 and inner radius 24.
    canvas.fill(Path().add(roundedRect(border, border, w - 2 * border, h - 2 * border,
                                       std::min(w, h) * 0.08 - border)),
                color);
    // The drawing's dots fitted into the card, half of them already joined.
    std::vector<Point> centres = dotCentres(params.integer("drawing"), 0);
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const Point& p : centres) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const double margin = std::min(w, h) * 0.15;
    // One scale for both axes keeps the drawing's proportions. A 300 by 200 drawing on a 400 by
    // 400 card has 280 to fill, so 0.93 wins over 1.4. The points must differ in both x and y, or
    // this divides by zero.
    const double scale =
        std::min((w - 2 * margin) / (right - left), (h - 2 * margin) / (bottom - top));
    for (Point& p : centres) {
        p = {w / 2 + (p.x - (left + right) / 2) * scale,
             h / 2 + (p.y - (top + bottom) / 2) * scale};
    }
    const int joined = dots::DOTS_PER_DRAWING / 2;
    canvas.fill(Path().addStroke({centres.begin(), centres.begin() + joined}, 3),
                {20, 20, 30, 255});
    const double r = std::min(w, h) * 0.025;
    for (int i = 0; i < dots::DOTS_PER_DRAWING; ++i) {
        // Dots before index joined are on the line, the one at joined is highlighted as the next,
        // and the rest are still to come.
        const Color dotColor = i < joined    ? Color{120, 200, 225, 255}
                               : i == joined ? Color{255, 215, 40, 255}
                                             : Color{9, 52, 110, 255};
        canvas.fill(Path().add(circle(centres[i], r)), dotColor);
        // Letters count up from 'a', so a drawing can have at most 26 dots before they run out.
        const Image name = context.text.renderAtSize(std::string(1, static_cast<char>('a' + i)),
                                                     static_cast<int>(r * 3), {9, 52, 110, 255});
        canvas.drawCentred(name, {centres[i].x + r * 2.2, centres[i].y - r * 2.2});
    }
}

} // namespace assetgen::paint
