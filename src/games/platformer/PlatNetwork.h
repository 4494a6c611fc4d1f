#pragma once

#include "games/platformer/PlatNetworkTables.h"
#include "games/platformer/PlatPoint.h"

#include <array>
#include <bitset>
#include <cassert>
#include <cstdint>
#include <span>
#include <vector>

namespace platformer {

enum class PlatLineKind { Floor, Pipe, SlopeFallingLeft, SlopeFallingRight };

// The line network of one world and the geometric questions the game asks of it: which line is
// nearest to a point, whether two lines meet and where.
//
// Line ends are given in map units and measured in layer points: X = 110 * sx + 1.04 * sx * x
// and Y = 1.04 * sy * (768 - y), formed in double precision and stored as floats. Measures are
// taken in single precision. Lines are 0 to 40; a line is present when its record is not empty.
//
// The road search asks which lines continue which at every step of its recursion, so the layer
// ends, which lines meet and which lines continue which are worked out once whenever the world or
// the scale changes; the answers are the same as measuring afresh on every call.
class PlatNetwork {
  public:
    // Two line ends closer than this (in layer points) meet.
    static constexpr float MEETING_DISTANCE = 10;

    explicit PlatNetwork(int world = 1, float sx = 1, float sy = 1);

    // The world (1 to 3) whose lines are asked about.
    void setWorld(int world);
    // The layer's scale factors: window width / 1280 and window height / 800.
    void setScale(float sx, float sy);
    [[nodiscard]] int world() const { return world_; }
    [[nodiscard]] float sx() const { return sx_; }
    [[nodiscard]] float sy() const { return sy_; }

    // Where the last touch that chose a line meets that line; set by getTargetLine.
    PlatPoint targetPoint{};

    [[nodiscard]] bool isPresent(int line) const {
        return line >= 0 && line < LINES_PER_WORLD && present_[line];
    }
    // Membership of the world's pipe list, its slope falling left and its slopes falling right.
    // The lists' filler -1 never matches, so -1 is a member of none.
    [[nodiscard]] bool inPi(int line) const;
    [[nodiscard]] bool inSk(int line) const;
    [[nodiscard]] bool inSk2(int line) const;
    // A pipe first, then a slope falling left, then one falling right; any other line is a floor.
    [[nodiscard]] PlatLineKind kindOf(int line) const;

    // A map point in layer coordinates.
    [[nodiscard]] PlatPoint toLayer(float mapX, float mapY) const;
    // The ends and length of a present line in layer coordinates.
    [[nodiscard]] PlatPoint lineStart(int line) const;
    [[nodiscard]] PlatPoint lineEnd(int line) const;
    [[nodiscard]] float lineLength(int line) const;

    // The foot of the perpendicular from (px, py) to the line through (x1, y1) and (x2, y2), or
    // NO_POINT when it falls outside the segment's bounding box (edges inside).
    [[nodiscard]] static PlatPoint countClosestPoint(float x1, float y1, float x2, float y2,
                                                     float px, float py);
    // The present line whose perpendicular foot from (x, y) is nearest, or -1 when the point is
    // outside every line's span. Equal distances go to the lower line number.
    [[nodiscard]] int getStandLine(float x, float y) const;
    // The same choice for a touch; also stores the foot on the chosen line as targetPoint, which
    // keeps its value when -1 is returned.
    int getTargetLine(float x, float y);
    // Whether an end of a lies strictly within MEETING_DISTANCE of an end of b; false when
    // either line is absent.
    [[nodiscard]] bool haveCommontPoint(int a, int b) const;
    // The end of a (its start examined first) lying within MEETING_DISTANCE of an end of b, or
    // NO_POINT. This query places lines with a horizontal offset of 105 * sx instead of 110 * sx,
    // so the point lies 5 * sx left of the same end as the other queries see it: the duck walks
    // to it.
    [[nodiscard]] PlatPoint getCommonPoint(int a, int b) const;
    // The lines that may follow `line` on a road whose line before it is `previous` (a line, or
    // -1 for none): for the start of `line`, then for its end, every other present line in line
    // order with its start, and then again with its end, strictly within MEETING_DISTANCE of that
    // end. A line can therefore come twice. Lines meeting `previous` are left out, which stops a
    // road from turning back or cutting the corner of the junction it has just passed. Empty for an
    // absent line.
    [[nodiscard]] std::span<const int> linesAfter(int line, int previous) const {
        assert(previous >= -1 && previous < LINES_PER_WORLD);
        if (!isPresent(line)) {
            return {};
        }
        const Run run = afterRuns_[line][previous + 1];
        return std::span(afterLines_).subspan(run.first, run.count);
    }

  private:
    struct Run {
        std::uint16_t first;
        std::uint16_t count;
    };
    struct LayerLine {
        PlatPoint start;
        PlatPoint end;
    };

    void measure();
    void listLinesAfter();
    [[nodiscard]] LayerLine layerLine(int line, double offsetX) const;
    [[nodiscard]] PlatPoint toLayer(float mapX, float mapY, double offsetX) const;
    [[nodiscard]] bool listHolds(const int* list, int count, int line) const;
    [[nodiscard]] int nearestLine(float x, float y, PlatPoint* foot) const;

    int world_ = 1;
    float sx_ = 1;
    float sy_ = 1;
    // Worked out by measure() from world_, sx_ and sy_.
    std::bitset<LINES_PER_WORLD> present_;
    std::array<LayerLine, LINES_PER_WORLD> lines_{};
    std::array<float, LINES_PER_WORLD> lengths_{};
    std::array<std::bitset<LINES_PER_WORLD>, LINES_PER_WORLD> meets_{};
    // linesAfter(line, previous) is the run of afterLines_ that afterRuns_[line][previous + 1]
    // gives as its first index and its length.
    std::vector<int> afterLines_;
    std::array<std::array<Run, LINES_PER_WORLD + 1>, LINES_PER_WORLD> afterRuns_{};
};

} // namespace platformer
