/*
 * Draws paths and pictures into a floating-point buffer and converts the result to 8-bit pixels at
 * the end. rasterize turns a path into per-row coverage, which fill paints and clipTo stores as a
 * mask. All paint passes through blend, the one place where the mask is applied, so a clip affects
 * just what is drawn after it. Keeping colours premultiplied until toImage avoids rounding to
 * bytes between overlapping layers.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Each sub-row contributes up to a quarter of a pixel's coverage.
constexpr int SUB_ROWS = 4;

struct Edge {
    double x0, y0, x1, y1;
    // 1 when the edge runs towards larger y, -1 when it runs back; summing these gives the winding
    // number.
    int direction;
};

struct Crossing {
    double x;
    int direction;
};

// Out-of-range values are clamped after rounding, so 0.5 becomes 128 and 1.2 becomes 255.
std::uint8_t toByte(double value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value * 255.0), 0L, 255L));
}

// Adds `amount` times the covered length of [from, to) to each pixel of the row.
void addSpan(std::vector<double>& coverage, double from, double to, double amount) {
    from = std::max(from, 0.0);
    to = std::min(to, static_cast<double>(coverage.size()));
    if (to <= from) {
        return;
    }
    const int first = static_cast<int>(from);
    // The cap matters when the span ends at the right border: with 8 columns and to = 8, the last
    // pixel is 7 and receives its full length.
    const int last = std::min(static_cast<int>(to), static_cast<int>(coverage.size()) - 1);
    if (first == last) {
        coverage[first] += (to - from) * amount;
        return;
    }
    // A span from 1.25 to 3.5 with amount 0.25 adds 0.1875 to pixel 1, 0.25 to pixel 2 and 0.125
    // to pixel 3.
    coverage[first] += (first + 1 - from) * amount;
    for (int x = first + 1; x < last; ++x) {
        coverage[x] += amount;
    }
    coverage[last] += (to - last) * amount;
}

} // namespace

Canvas::Canvas(int width, int height)
    : w(width), h(height), pixels(static_cast<std::size_t>(width) * height * 4, 0.0f) {}

void Canvas::blend(std::size_t index, Color color, double coverage) {
    const double clipped = clip.empty() ? 1.0 : clip[index];
    // The coverage argument also carries the opacity given to draw. Capping it at 1 keeps rounding
    // in summed spans from pushing alpha past the colour's own.
    const double alpha = color.a / 255.0 * std::min(coverage, 1.0) * clipped;
    if (alpha <= 0) {
        return;
    }
    float* p = &pixels[index * 4];
    const double keep = 1.0 - alpha;
    // Source over with premultiplied values: opaque white at coverage 0.5 on opaque black gives 1
    // * 0.5 + 0 * 0.5 = 0.5 per channel and alpha 0.5 + 1 * 0.5 = 1.
    p[0] = static_cast<float>(color.r / 255.0 * alpha + p[0] * keep);
    p[1] = static_cast<float>(color.g / 255.0 * alpha + p[1] * keep);
    p[2] = static_cast<float>(color.b / 255.0 * alpha + p[2] * keep);
    p[3] = static_cast<float>(alpha + p[3] * keep);
}

template <typename Visit> void Canvas::rasterize(const Path& path, Visit visit) const {
    std::vector<Edge> edges;
    double top = h, bottom = 0;
    for (const Contour& contour : path.contours()) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const Point& a = contour[i];
            // The index wraps round, so every contour is closed whether or not its last point
            // repeats the first.
            const Point& b = contour[(i + 1) % contour.size()];
            // A horizontal edge has no single crossing with a sample line and would divide by zero
            // below.
            if (a.y == b.y) {
                continue;
            }
            edges.push_back({a.x, a.y, b.x, b.y, b.y > a.y ? 1 : -1});
            top = std::min({top, a.y, b.y});
            bottom = std::max({bottom, a.y, b.y});
        }
    }
    const int firstRow = std::max(0, static_cast<int>(std::floor(top)));
    // A path without usable edges leaves top at h and bottom at 0, so the loop does not run and
    // visit is never called.
    const int lastRow = std::min(h - 1, static_cast<int>(std::ceil(bottom)));
    std::vector<double> coverage(w);
    std::vector<Crossing> crossings;
    for (int row = firstRow; row <= lastRow; ++row) {
        std::fill(coverage.begin(), coverage.end(), 0.0);
        for (int sub = 0; sub < SUB_ROWS; ++sub) {
            // Samples lie in the middle of the sub-rows: row 5 is sampled at 5.125, 5.375, 5.625
            // and 5.875.
            const double y = row + (sub + 0.5) / SUB_ROWS;
            crossings.clear();
            for (const Edge& e : edges) {
                const double low = std::min(e.y0, e.y1), high = std::max(e.y0, e.y1);
                // The half-open range makes a vertex shared by two edges going the same way count
                // once; counting it twice would upset the winding.
                if (y >= low && y < high) {
                    crossings.push_back(
                        {e.x0 + (y - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.direction});
                }
            }
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            int winding = 0;
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].direction;
                // Non-zero rule: an inner contour running the same way as the outer one gives 1,
                // 2, 1, 0 and stays filled, while the opposite direction gives 1, 0, 1, 0 and cuts
                // a hole.
                if (winding != 0) {
                    addSpan(coverage, crossings[i].x, crossings[i + 1].x, 1.0 / SUB_ROWS);
                }
            }
        }
        visit(row, coverage);
    }
}

void Canvas::fill(const Path& path, Color color) {
    rasterize(path, [&](int row, const std::vector<double>& coverage) {
        for (int x = 0; x < w; ++x) {
            if (coverage[x] > 0) {
                blend(static_cast<std::size_t>(row) * w + x, color, coverage[x]);
            }
        }
    });
}

void Canvas::clipTo(const Path& path) {
    // Starting from zero blocks the rows that rasterize does not visit. It also replaces an
    // earlier clip instead of intersecting with it.
    clip.assign(pixels.size() / 4, 0.0f);
    rasterize(path, [&](int row, const std::vector<double>& coverage) {
        for (int x = 0; x < w; ++x) {
            clip[static_cast<std::size_t>(row) * w + x] =
                static_cast<float>(std::min(coverage[x], 1.0));
        }
    });
}

void Canvas::clearClip() {
    clip.clear();
}

void Canvas::fillVerticalGradient(Color top, Color bottom) {
    for (int row = 0; row < h; ++row) {
        // Dividing by h - 1 gives the last row exactly the bottom colour; a single row takes the
        // top colour.
        const double t = h > 1 ? static_cast<double>(row) / (h - 1) : 0;
        const auto mix = [t](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
        };
        const Color c{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
                      mix(top.a, bottom.a)};
        for (int x = 0; x < w; ++x) {
            float* p = &pixels[(static_cast<std::size_t>(row) * w + x) * 4];
            // Emptying the pixel first makes a translucent gradient replace the old paint instead
            // of mixing with it.
            std::fill(p, p + 4, 0.0f);
            blend(static_cast<std::size_t>(row) * w + x, c, 1.0);
        }
    }
}

void Canvas::clear(const Rect& area) {
    // An area wholly outside leaves an empty range. The clip mask is not consulted here.
    const int left = std::max(area.x, 0), right = std::min(area.x + area.width, w);
    const int top = std::max(area.y, 0), bottom = std::min(area.y + area.height, h);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            float* p = &pixels[(static_cast<std::size_t>(y) * w + x) * 4];
            std::fill(p, p + 4, 0.0f);
        }
    }
}

void Canvas::draw(const Image& image, int x, int y, double opacity) {
    for (int row = 0; row < image.height(); ++row) {
        for (int col = 0; col < image.width(); ++col) {
            const int tx = x + col, ty = y + row;
            // Pictures may hang over the border; the part outside is skipped.
            if (tx >= 0 && tx < w && ty >= 0 && ty < h) {
                blend(static_cast<std::size_t>(ty) * w + tx, image.pixel(col, row), opacity);
            }
        }
    }
}

void Canvas::drawCentred(const Image& image, Point centre, double opacity) {
    draw(image, static_cast<int>(std::lround(centre.x - image.width() / 2.0)),
         static_cast<int>(std::lround(centre.y - image.height() / 2.0)), opacity);
}

Image Canvas::toImage() const {
    Image out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float* p = &pixels[(static_cast<std::size_t>(y) * w + x) * 4];
            const std::uint8_t alpha = toByte(p[3]);
            // Alpha that rounds to 0 keeps the new image's zeroed pixel, which also avoids
            // dividing by zero below.
            if (alpha == 0) {
                continue;
            }
            // Dividing by alpha undoes the premultiplication, as Image holds straight colours.
            out.setPixel(x, y,
                         {toByte(p[0] / p[3]), toByte(p[1] / p[3]), toByte(p[2] / p[3]), alpha});
        }
    }
    return out;
}

Color shade(Color color, double factor) {
    const auto channel = [factor](std::uint8_t c) {
        // Above 1 the factor moves the channel towards 255: 100 becomes 178 at 1.5 and 255 at 2.
        // At 0.5 it becomes 50.
        const double v = factor <= 1 ? c * factor : c + (255 - c) * (factor - 1);
        return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

Color withAlpha(Color color, int alpha) {
    color.a = static_cast<std::uint8_t>(std::clamp(alpha, 0, 255));
    return color;
}

} // namespace assetgen
