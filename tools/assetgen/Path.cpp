/*
 * Builds polygon outlines and collects them for filling. The free functions turn curves into
 * points, with more steps for larger radii, while Path fixes each contour's direction by its
 * signed area before storing it. Strokes become ordinary shapes too: a rectangle for each segment
 * that has a length and a circle for each point.
 */
#include "Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double DEGREES = std::numbers::pi / 180.0;

// Shoelace formula; with y down, a positive result means clockwise on screen. The square (0,0),
// (1,0), (1,1), (0,1) sums to 2 and gives 1.
double signedArea(const Contour& contour) {
    double area = 0;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const Point& a = contour[i];
        const Point& b = contour[(i + 1) % contour.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

Contour oriented(Contour contour, bool positive) {
    if ((signedArea(contour) < 0) == positive) {
        std::reverse(contour.begin(), contour.end());
    }
    return contour;
}

// Enough segments that a curve looks smooth at its size, and no more.
int segmentsFor(double radius) {
    return std::clamp(static_cast<int>(radius * 1.5), 12, 128);
}

} // namespace

Path& Path::add(Contour contour) {
    shapes.push_back(oriented(std::move(contour), true));
    return *this;
}

Path& Path::addHole(Contour contour) {
    shapes.push_back(oriented(std::move(contour), false));
    return *this;
}

Path& Path::addStroke(const std::vector<Point>& points, double width, bool closed) {
    const double half = width / 2;
    const std::size_t count = points.size();
    // For an open stroke without points this wraps around; the `count >= 2` test in the loop keeps
    // the value from being used. A single point still gets its circle.
    const std::size_t segments = closed ? count : count - 1;
    for (std::size_t i = 0; count >= 2 && i < segments; ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % count];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // Repeated points have no direction and would divide by zero below.
        if (length == 0) {
            continue;
        }
        // The segment's normal, half the width long: from (0,0) to (10,0) at width 4 it is (0,2),
        // so the rectangle spans y from -2 to 2.
        const double nx = -(b.y - a.y) / length * half;
        const double ny = (b.x - a.x) / length * half;
        add({{a.x + nx, a.y + ny},
             {b.x + nx, b.y + ny},
             {b.x - nx, b.y - ny},
             {a.x - nx, a.y - ny}});
    }
    for (const Point& p : points) {
        add(circle(p, half));
    }
    return *this;
}

Contour circle(Point centre, double radius) {
    return ellipse(centre, radius, radius);
}

Contour ellipse(Point centre, double radiusX, double radiusY) {
    const int n = segmentsFor(std::max(radiusX, radiusY));
    Contour out;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * std::numbers::pi * i / n;
        out.push_back({centre.x + radiusX * std::cos(t), centre.y + radiusY * std::sin(t)});
    }
    return out;
}

Contour roundedRect(double x, double y, double width, double height, double radius) {
    // A larger radius would make the corner arcs overlap: a 100 by 20 box asked for 30 gets 10.
    radius = std::min({radius, width / 2, height / 2});
    Contour out;
    const Point corners[4] = {{x + width - radius, y + radius},
                              {x + width - radius, y + height - radius},
                              {x + radius, y + height - radius},
                              {x + radius, y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        const std::vector<Point> bend =
            arc(corners[corner], radius, -90 + corner * 90, corner * 90);
        out.insert(out.end(), bend.begin(), bend.end());
    }
    return out;
}

Contour star(Point centre, double outer, double inner, int points, double angle) {
    Contour out;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double t = (angle - 90 + 180.0 * i / points) * DEGREES;
        out.push_back({centre.x + r * std::cos(t), centre.y + r * std::sin(t)});
    }
    return out;
}

std::vector<Point> arc(Point centre, double radius, double from, double to) {
    // The arc's share of a full circle: radius 40 gives 60 segments, so 90 degrees takes 15, which
    // makes 16 points with both ends included.
    const int n = std::max(2, static_cast<int>(segmentsFor(radius) * std::abs(to - from) / 360));
    std::vector<Point> out;
    for (int i = 0; i <= n; ++i) {
        const double t = (from + (to - from) * i / n) * DEGREES;
        out.push_back({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)});
    }
    return out;
}

} // namespace assetgen
