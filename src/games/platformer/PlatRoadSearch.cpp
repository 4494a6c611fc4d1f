/*
 * Finds roads by depth-first recursion over linesAfter and picks the shortest. The walking order
 * sits in one shared buffer, overwritten at each depth, while a separate set of held lines decides
 * which candidates are skipped. A road is copied out only when it reaches the target, so the
 * target must be set before a search starts.
 */
#include "games/platformer/PlatRoadSearch.h"

#include <algorithm>

namespace platformer {

namespace {

constexpr float NO_LENGTH = 10000;

} // namespace

void PlatRoadSearch::findRoadsBetween(int standLine, int target) {
    targetLine = target;
    roads.clear();
    findRoad(PlatRoad{standLine});
}

void PlatRoadSearch::findRoad(const PlatRoad& road) {
    if (road.empty()) {
        return;
    }
    // Every line appended is one the road does not hold yet.
    path_.assign(road.size() + LINES_PER_WORLD, -1);
    // The buffer is not resized during the recursion, which keeps the spans into it valid.
    std::copy(road.begin(), road.end(), path_.begin());
    PlatLineSet lines;
    for (const int line : road) {
        // Setting a bit outside 0 to 40 would throw, and absent lines never come up as candidates.
        if (isPresent(line)) {
            lines.set(line);
        }
    }
    findRoad(road.size(), lines);
}

void PlatRoadSearch::findRoad(std::size_t length, PlatLineSet& lines) {
    const std::span<const int> road = std::span(path_).first(length);
    const int last = road.back();
    const int previous = length > 1 ? road[length - 2] : -1;
    const std::span<const int> next = linesAfter(last, previous);
    // Only the outermost call can get here with no continuation, since dead ends and the target
    // are not searched further.
    if (next.empty() && last == targetLine) {
        roads.push_back(createcopy(road));
    }
    // Must be taken before the first continuation grows `lines`. From road 3 with candidates 7 and
    // 8, 7 grows the set in place; 8 restarts from {3}, unless the search below 7 already added 8.
    const PlatLineSet linesAtStart = lines;
    bool used = false;
    for (const int candidate : next) {
        if (inTab(lines, candidate)) {
            continue;
        }
        // A search from a line that nothing follows would find nothing, so it is not started.
        const bool deadEnd = candidate != targetLine && linesAfter(candidate, last).empty();
        path_[length] = candidate;
        if (!used) {
            used = true;
            lines.set(candidate);
            if (candidate == targetLine) {
                roads.push_back(createcopy(std::span(path_).first(length + 1)));
            } else if (!deadEnd) {
                findRoad(length + 1, lines);
            }
        } else if (candidate == targetLine) {
            roads.push_back(createcopy(std::span(path_).first(length + 1)));
        } else if (!deadEnd) {
            PlatLineSet copy = linesAtStart;
            copy.set(candidate);
            findRoad(length + 1, copy);
        }
    }
}

// Returns a copy, which outlives a change of world or scale.
std::vector<int> PlatRoadSearch::findNextLines(int line, int previous) const {
    const std::span<const int> next = linesAfter(line, previous);
    return {next.begin(), next.end()};
}

PlatRoad PlatRoadSearch::createcopy(std::span<const int> lines) {
    return {lines.begin(), lines.end()};
}

bool PlatRoadSearch::inTab(const PlatLineSet& lines, int line) {
    return lines.test(line);
}

float PlatRoadSearch::roadLength(const PlatRoad& road) const {
    float total = 0;
    // A road of one line measures 0.
    for (std::size_t i = 1; i < road.size(); ++i) {
        total += lineLength(road[i]);
    }
    return total;
}

int PlatRoadSearch::countShortestRoad(const std::vector<PlatRoad>& found) const {
    float best = NO_LENGTH;
    int shortest = -1;
    for (std::size_t k = 0; k < found.size(); ++k) {
        const float total = roadLength(found[k]);
        if (total < best) {
            best = total;
            shortest = static_cast<int>(k);
        }
    }
    return shortest;
}

} // namespace platformer
