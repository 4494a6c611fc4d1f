/*
 * Finds the roads between two lines of a platform world by a depth-first search, and answers the
 * geometric questions that go with it. The constructor tabulates which lines may follow each line,
 * findRoadsBetween fills `roads` through the recursive findRoad, and countShortestRoad and
 * foundRoads read that list, so they belong after a search. Each geometric question goes from a
 * line record through start and end to scaled layer points, and two points count as joined when
 * they are less than 10 apart.
 */
#pragma once

#include "SettingsInTurn.h"
#include "games/platformer/PlatNetworkTables.h"
#include "games/platformer/PlatRoadSearch.h"

#include <cassert>
#include <cmath>
#include <memory>
#include <vector>

namespace platformer {

// The network's queries and the road search in their plainest form, as a yardstick for the fast
// ones: roads are shared, reference-counted lists of line numbers, a call's first continuation
// appends to the road it was given (which may already be stored among the found roads), and every
// query reads the line records and converts their ends afresh (the search's own questions once,
// when the model is made). Nothing here is shared with the game's code but the tables.
class LiteralRoadSearch {
  public:
    using List = std::shared_ptr<std::vector<int>>;

    // `setting.world` counts from 1. World and scale are fixed for the object's life, which the
    // table depends on.
    explicit LiteralRoadSearch(const PlatSetting& setting)
        : world_(setting.world), sx_(setting.sx), sy_(setting.sy) {
        // The search asks the same questions many times over; measuring them afresh in every
        // call would only make the model too slow to run on every pair of lines.
        for (int line = 0; line < LINES_PER_WORLD; ++line) {
            // The column is previous + 1, so that "no previous line" (-1) lands in column 0.
            // Absent lines keep empty entries.
            for (int previous = -1; present(line) && previous < LINES_PER_WORLD; ++previous) {
                nextLinesOf_[line][previous + 1] = measureNextLines(line, previous);
            }
        }
    }

    int targetLine = -1;
    // The entries share ownership with the search, so a list is only final once findRoadsBetween
    // has returned.
    std::vector<List> roads;

    void findRoadsBetween(int standLine, int target) {
        targetLine = target;
        roads.clear();
        const List road = newList();
        road->push_back(standLine);
        findRoad(road);
    }

    // The found roads as they read now, after the search.
    [[nodiscard]] std::vector<PlatRoad> foundRoads() const {
        // Copies the contents, so the result survives the next search, which clears `roads`.
        std::vector<PlatRoad> found;
        for (const List& road : roads) {
            found.push_back(*road);
        }
        return found;
    }

    [[nodiscard]] std::vector<int> findNextLines(int line, int previous) const {
        return measureNextLines(line, previous);
    }

    [[nodiscard]] int countShortestRoad() const {
        // Also the upper limit: a road of 10000 or more is not chosen, and with no shorter one the
        // result is -1.
        float best = 10000;
        int shortest = -1;
        for (std::size_t k = 0; k < roads.size(); ++k) {
            float total = 0;
            // Starts at 1 because the stand line does not count. The other lines count in full,
            // even the target line, and a road of one line has length 0.
            for (std::size_t i = 1; i < roads[k]->size(); ++i) {
                const int line = (*roads[k])[i];
                total += distance(start(line, 110), end(line, 110));
            }
            // The strict comparison gives equal lengths to the road found first.
            if (total < best) {
                best = total;
                shortest = static_cast<int>(k);
            }
        }
        return shortest;
    }

    [[nodiscard]] bool haveCommontPoint(int a, int b) const {
        if (!present(a) || !present(b)) {
            return false;
        }
        return near(start(a, 110), start(b, 110)) || near(start(a, 110), end(b, 110)) ||
               near(end(a, 110), start(b, 110)) || near(end(a, 110), end(b, 110));
    }

    // Returns an end of `a`, not a point between the two, so swapping the arguments can move the
    // result by up to 10 points. The start of `a` wins if both of its ends touch `b`.
    [[nodiscard]] PlatPoint getCommonPoint(int a, int b) const {
        if (!present(a) || !present(b)) {
            return NO_POINT;
        }
        // Both lines use the offset 105 here, so whether they meet comes out as with 110 apart
        // from rounding; the returned point lies 5 * sx further left.
        const PlatPoint aStart = start(a, 105);
        const PlatPoint aEnd = end(a, 105);
        if (near(aStart, start(b, 105)) || near(aStart, end(b, 105))) {
            return aStart;
        }
        if (near(aEnd, start(b, 105)) || near(aEnd, end(b, 105))) {
            return aEnd;
        }
        return NO_POINT;
    }

    // getStandLine, and getTargetLine with its foot in `foot` (left alone for -1).
    int nearestLine(float x, float y, PlatPoint& foot) const {
        float best = 10000;
        int nearest = -1;
        for (int line = 0; line < LINES_PER_WORLD; ++line) {
            if (!present(line)) {
                continue;
            }
            const PlatPoint a = start(line, 110);
            const PlatPoint b = end(line, 110);
            const PlatPoint q = closestPoint(a.x, a.y, b.x, b.y, x, y);
            // The point projects beyond the line's ends, so this line is no candidate, however
            // near one of its ends may be.
            if (q.x == -1) {
                continue;
            }
            const float d = distance(q, {x, y});
            // On equal distance the lower line number stays. `foot` changes together with
            // `nearest`, so the two belong to the same line.
            if (d < best) {
                best = d;
                nearest = line;
                foot = q;
            }
        }
        return nearest;
    }

  private:
    // Drops a perpendicular from (px, py) onto the line. For the line (0, 0) to (10, 10) and the
    // point (10, 0), m is 1 and c is 0, which gives the foot (5, 5). A foot outside the line's
    // bounding box yields NO_POINT.
    static PlatPoint closestPoint(float x1, float y1, float x2, float y2, float px, float py) {
        const float minX = x1 < x2 ? x1 : x2;
        const float maxX = x1 < x2 ? x2 : x1;
        const float minY = y1 < y2 ? y1 : y2;
        const float maxY = y1 < y2 ? y2 : y1;
        float qx = x1;
        float qy = py;
        // A vertical line has no slope to divide by; its foot keeps the line's x and the point's
        // y, as set above.
        if (x1 != x2) {
            const float m = (y1 - y2) / (x1 - x2);
            const float c = y1 - m * x1;
            qx = (m * py + px - m * c) / (m * m + 1);
            qy = m * qx + c;
        }
        if (qx < minX || qx > maxX || qy < minY || qy > maxY) {
            return NO_POINT;
        }
        return {qx, qy};
    }

    static List newList() { return std::make_shared<std::vector<int>>(); }

    static List createcopy(const List& list) { return std::make_shared<std::vector<int>>(*list); }

    static bool inTab(const List& list, int value) {
        for (const int line : *list) {
            if (line == value) {
                return true;
            }
        }
        return false;
    }

    // Extends `road` by each line that may follow its last one, storing it on reaching the target.
    // The list must not be empty, and the caller's own list is changed.
    void findRoad(const List& road) {
        const int last = road->back();
        assert(present(last) && "the model searches between present lines only");
        const int previous = road->size() > 1 ? (*road)[road->size() - 2] : -1;
        // Taken before anything is appended, because the first continuation changes `road` itself
        // and the later ones must branch from the original.
        const List base = createcopy(road);
        const std::vector<int>& next = nextLinesOf_[last][previous + 1];
        // The search does not descend into the target, so this applies only when the stand line is
        // the target and has no neighbours.
        if (next.empty() && last == targetLine) {
            roads.push_back(road);
        }
        bool used = false;
        for (const int candidate : next) {
            // `road` is read as it stands now. After the first continuation it also holds the
            // lines appended further down, so a later candidate among those is passed over.
            if (inTab(road, candidate)) {
                continue;
            }
            if (!used) {
                road->push_back(candidate);
                if (candidate == targetLine) {
                    roads.push_back(road);
                } else {
                    findRoad(road);
                }
                used = true;
            } else {
                const List copy = createcopy(base);
                copy->push_back(candidate);
                if (candidate == targetLine) {
                    roads.push_back(copy);
                } else {
                    findRoad(copy);
                }
            }
        }
    }

    [[nodiscard]] std::vector<int> measureNextLines(int line, int previous) const {
        assert(present(line));
        std::vector<int> next;
        // The order matters to the search: neighbours at the start come before those at the end,
        // each group by rising line number. A line that touches twice is listed twice.
        for (const PlatPoint lineEnd : {start(line, 110), end(line, 110)}) {
            for (int j = 0; j < LINES_PER_WORLD; ++j) {
                if (!present(j) || j == line) {
                    continue;
                }
                // At the junction just crossed, the lines also touch the previous line, so they
                // are left out and the road moves on to the far end. The previous line shares its
                // ends with itself and drops out too.
                const bool turnsBack = previous != -1 && haveCommontPoint(previous, j);
                if (near(lineEnd, start(j, 110)) && !turnsBack) {
                    next.push_back(j);
                }
                if (near(lineEnd, end(j, 110)) && !turnsBack) {
                    next.push_back(j);
                }
            }
        }
        return next;
    }

    [[nodiscard]] const PlatLineRecord& record(int line) const {
        return _nodes[(world_ - 1) * LINES_PER_WORLD + line];
    }
    [[nodiscard]] bool present(int line) const {
        // The range is tested before the record is read, so -1 may be passed for "no line". An x1
        // of -1 marks an unused record.
        return line >= 0 && line < LINES_PER_WORLD && record(line).x1 != -1;
    }
    // Scales a record's point and turns its y axis over, as the records count downwards: at scale
    // 1 and offset 110, (100, 768) becomes (214, 0). The sum is done in double and rounded to
    // float once.
    [[nodiscard]] PlatPoint layer(float x, float y, double offsetX) const {
        return {static_cast<float>(offsetX * sx_ + 1.04 * sx_ * x),
                static_cast<float>(1.04 * sy_ * (768.0 - y))};
    }
    [[nodiscard]] PlatPoint start(int line, double offsetX) const {
        return layer(record(line).x1, record(line).y1, offsetX);
    }
    [[nodiscard]] PlatPoint end(int line, double offsetX) const {
        return layer(record(line).x2, record(line).y2, offsetX);
    }
    static float distance(PlatPoint a, PlatPoint b) {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        return std::sqrt(dx * dx + dy * dy);
    }
    // The 10 points are measured after scaling, so a larger scale makes the test stricter in the
    // records' own units.
    static bool near(PlatPoint a, PlatPoint b) { return distance(a, b) < 10; }

    int world_;
    float sx_;
    float sy_;
    std::vector<int> nextLinesOf_[LINES_PER_WORLD][LINES_PER_WORLD + 1];
};

} // namespace platformer
