/*
 * Holds one world's network of lines in layer coordinates and answers which line is near a point,
 * which lines meet and where. measure converts the map records and fills the caches for presence,
 * length, meeting and following lines. It runs again whenever the world or the scale changes,
 * because all of them depend on both. Most queries only read these caches, while getCommonPoint
 * converts its two lines anew with a different left offset.
 */
#include "games/platformer/PlatNetwork.h"

#include <algorithm>
#include <cassert>
#include <initializer_list>

namespace platformer {

namespace {

constexpr double LINE_OFFSET_X = 110;
// Slightly smaller than LINE_OFFSET_X, so a junction walked to lies 5 design units left of the
// line end used for measuring.
constexpr double JUNCTION_OFFSET_X = 105;
constexpr double MAP_SCALE = 1.04;
constexpr double MAP_HEIGHT = 768;
// Larger than any distance on the screen: every line whose span covers a point can win.
constexpr float NO_DISTANCE = 10000;

const PlatLineRecord& recordOf(int world, int line) {
    return _nodes[(world - 1) * LINES_PER_WORLD + line];
}

bool endsMeet(PlatPoint a, PlatPoint b) {
    return distanceBetween(a, b) < PlatNetwork::MEETING_DISTANCE;
}

} // namespace

PlatNetwork::PlatNetwork(int world, float sx, float sy) : world_(world), sx_(sx), sy_(sy) {
    assert(world >= 1 && world <= WORLD_COUNT && "the platformer has worlds 1 to 3");
    measure();
}

void PlatNetwork::setWorld(int world) {
    assert(world >= 1 && world <= WORLD_COUNT && "the platformer has worlds 1 to 3");
    world_ = world;
    measure();
}

void PlatNetwork::setScale(float sx, float sy) {
    sx_ = sx;
    sy_ = sy;
    measure();
}

// The order matters: meets_ needs the converted ends and the presence flags, and listLinesAfter
// needs meets_. A record with x1 of -1 is an empty slot. It is converted as well, but present_
// keeps it out of every result.
void PlatNetwork::measure() {
    for (int line = 0; line < LINES_PER_WORLD; ++line) {
        present_[line] = recordOf(world_, line).x1 != -1;
        lines_[line] = layerLine(line, LINE_OFFSET_X);
        lengths_[line] = distanceBetween(lines_[line].start, lines_[line].end);
    }
    for (int a = 0; a < LINES_PER_WORLD; ++a) {
        const LayerLine& la = lines_[a];
        for (int b = 0; b < LINES_PER_WORLD; ++b) {
            const LayerLine& lb = lines_[b];
            // A present line also meets itself, since its start is at distance 0 from its own
            // start. listLinesAfter makes use of that.
            meets_[a][b] = present_[a] && present_[b] &&
                           (endsMeet(la.start, lb.start) || endsMeet(la.start, lb.end) ||
                            endsMeet(la.end, lb.start) || endsMeet(la.end, lb.end));
        }
    }
    listLinesAfter();
}

// Lists in advance, for each line and each line walked before it, where a road can go next. All
// lists lie end to end in afterLines_, and afterRuns_ keeps where each begins and how long it is.
void PlatNetwork::listLinesAfter() {
    // The lines touching each end of each line, before any is left out for meeting a previous line.
    std::array<std::array<std::vector<int>, 2>, LINES_PER_WORLD> touching;
    for (int line = 0; line < LINES_PER_WORLD; ++line) {
        for (const bool atEnd : {false, true}) {
            const PlatPoint end = atEnd ? lines_[line].end : lines_[line].start;
            for (int j = 0; present_[line] && j < LINES_PER_WORLD; ++j) {
                if (j == line || !present_[j]) {
                    continue;
                }
                if (endsMeet(end, lines_[j].start)) {
                    touching[line][atEnd].push_back(j);
                }
                if (endsMeet(end, lines_[j].end)) {
                    touching[line][atEnd].push_back(j);
                }
            }
        }
    }
    afterLines_.clear();
    for (int line = 0; line < LINES_PER_WORLD; ++line) {
        for (int previous = -1; previous < LINES_PER_WORLD; ++previous) {
            const auto first = afterLines_.size();
            for (const bool atEnd : {false, true}) {
                for (const int j : touching[line][atEnd]) {
                    if (previous == -1 || !meets_[previous][j]) {
                        afterLines_.push_back(j);
                    }
                }
            }
            afterRuns_[line][previous + 1] = {
                static_cast<std::uint16_t>(first),
                static_cast<std::uint16_t>(afterLines_.size() - first)};
        }
    }
}

// The list has count entries per world. -1 means no line and is refused even if the list contains
// it.
bool PlatNetwork::listHolds(const int* list, int count, int line) const {
    const int* first = list + (world_ - 1) * count;
    return line != -1 && std::find(first, first + count, line) != first + count;
}

bool PlatNetwork::inPi(int line) const {
    return listHolds(_pi, PIPES_PER_WORLD, line);
}

bool PlatNetwork::inSk(int line) const {
    return listHolds(_sk, SLOPES_FALLING_LEFT_PER_WORLD, line);
}

bool PlatNetwork::inSk2(int line) const {
    return listHolds(_sk2, SLOPES_FALLING_RIGHT_PER_WORLD, line);
}

PlatLineKind PlatNetwork::kindOf(int line) const {
    if (inPi(line)) {
        return PlatLineKind::Pipe;
    }
    if (inSk(line)) {
        return PlatLineKind::SlopeFallingLeft;
    }
    if (inSk2(line)) {
        return PlatLineKind::SlopeFallingRight;
    }
    return PlatLineKind::Floor;
}

// Map y counts down from the top and layer y up from the bottom, hence the subtraction. At scale
// 1, map point (100, 168) becomes x = 110 + 104 = 214 and y = 1.04 * 600 = 624.
PlatPoint PlatNetwork::toLayer(float mapX, float mapY, double offsetX) const {
    return {static_cast<float>(offsetX * sx_ + MAP_SCALE * sx_ * mapX),
            static_cast<float>(MAP_SCALE * sy_ * (MAP_HEIGHT - mapY))};
}

PlatPoint PlatNetwork::toLayer(float mapX, float mapY) const {
    return toLayer(mapX, mapY, LINE_OFFSET_X);
}

PlatNetwork::LayerLine PlatNetwork::layerLine(int line, double offsetX) const {
    const PlatLineRecord& r = recordOf(world_, line);
    return {toLayer(r.x1, r.y1, offsetX), toLayer(r.x2, r.y2, offsetX)};
}

PlatPoint PlatNetwork::lineStart(int line) const {
    assert(isPresent(line));
    return lines_[line].start;
}

PlatPoint PlatNetwork::lineEnd(int line) const {
    assert(isPresent(line));
    return lines_[line].end;
}

float PlatNetwork::lineLength(int line) const {
    assert(isPresent(line));
    return lengths_[line];
}

// Finds the foot of the perpendicular from the point to the line. For the line from (0, 0) to (10,
// 10) and the point (10, 0), m is 1 and c is 0, so the foot is (5, 5). A foot beyond the ends is
// not moved to the nearest end but gives NO_POINT: the point (30, 0) would have its foot at (15,
// 15).
PlatPoint PlatNetwork::countClosestPoint(float x1, float y1, float x2, float y2, float px,
                                         float py) {
    const float minX = std::min(x1, x2);
    const float maxX = std::max(x1, x2);
    const float minY = std::min(y1, y2);
    const float maxY = std::max(y1, y2);
    // Already the answer for a vertical line, whose slope would divide by zero below.
    PlatPoint foot{x1, py};
    if (x1 != x2) {
        const float m = (y1 - y2) / (x1 - x2);
        const float c = y1 - m * x1;
        foot.x = (m * py + px - m * c) / (m * m + 1);
        foot.y = m * foot.x + c;
    }
    if (foot.x < minX || foot.x > maxX || foot.y < minY || foot.y > maxY) {
        return NO_POINT;
    }
    return foot;
}

// Tries every present line and keeps the closest. On equal distances the lower line number wins.
// foot is written only when a line is found, so with a result of -1 it keeps its old value.
int PlatNetwork::nearestLine(float x, float y, PlatPoint* foot) const {
    float best = NO_DISTANCE;
    int nearest = -1;
    for (int line = 0; line < LINES_PER_WORLD; ++line) {
        if (!present_[line]) {
            continue;
        }
        const LayerLine& l = lines_[line];
        const PlatPoint q = countClosestPoint(l.start.x, l.start.y, l.end.x, l.end.y, x, y);
        if (q.x == -1) {
            continue;
        }
        const float d = distanceBetween(q, {x, y});
        if (d < best) {
            best = d;
            nearest = line;
            if (foot != nullptr) {
                *foot = q;
            }
        }
    }
    return nearest;
}

int PlatNetwork::getStandLine(float x, float y) const {
    return nearestLine(x, y, nullptr);
}

// Also stores the foot in targetPoint, where the walk will end. getStandLine does the same search
// without touching it.
int PlatNetwork::getTargetLine(float x, float y) {
    return nearestLine(x, y, &targetPoint);
}

bool PlatNetwork::haveCommontPoint(int a, int b) const {
    return isPresent(a) && isPresent(b) && meets_[a][b];
}

// Returns the end that belongs to a, which can differ from b's by up to MEETING_DISTANCE, so
// swapping the arguments may move the point slightly. If both ends of a meet b, the start is
// taken.
PlatPoint PlatNetwork::getCommonPoint(int a, int b) const {
    if (!isPresent(a) || !isPresent(b)) {
        return NO_POINT;
    }
    const LayerLine la = layerLine(a, JUNCTION_OFFSET_X);
    const LayerLine lb = layerLine(b, JUNCTION_OFFSET_X);
    if (endsMeet(la.start, lb.start) || endsMeet(la.start, lb.end)) {
        return la.start;
    }
    if (endsMeet(la.end, lb.start) || endsMeet(la.end, lb.end)) {
        return la.end;
    }
    return NO_POINT;
}

} // namespace platformer
