#pragma once

#include <vector>

namespace assetgen {

// Canvas coordinates: pixels, origin top-left, y down; pixel (i, j) covers [i, i+1) x [j, j+1).
struct Point {
    double x = 0;
    double y = 0;
};

using Contour = std::vector<Point>;

// A set of closed contours filled together with the non-zero rule. Added shapes are turned to one
// orientation so that overlapping shapes unite; holes are turned the other way and cut out.
class Path {
  public:
    Path& add(Contour contour);
    Path& addHole(Contour contour);
    // A line of the given width through the points (closed: back to the first) with round joins.
    Path& addStroke(const std::vector<Point>& points, double width, bool closed = false);

    [[nodiscard]] const std::vector<Contour>& contours() const { return shapes; }

  private:
    std::vector<Contour> shapes;
};

// Shape outlines, as contours ready for Path::add.
[[nodiscard]] Contour circle(Point centre, double radius);
[[nodiscard]] Contour ellipse(Point centre, double radiusX, double radiusY);
[[nodiscard]] Contour roundedRect(double x, double y, double width, double height, double radius);
// A star with the given number of points; the first point looks up (angle in degrees, clockwise).
[[nodiscard]] Contour star(Point centre, double outer, double inner, int points, double angle = 0);
// Points along a circular arc from angle `from` to `to` (degrees, clockwise from the right).
[[nodiscard]] std::vector<Point> arc(Point centre, double radius, double from, double to);

} // namespace assetgen
