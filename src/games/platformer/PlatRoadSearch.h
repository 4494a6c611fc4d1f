#pragma once

#include "games/platformer/PlatNetwork.h"

#include <bitset>
#include <span>
#include <vector>

namespace platformer {

// A road: line numbers in walking order, from the line the duck stands on to the target line.
using PlatRoad = std::vector<int>;
// The lines a road holds.
using PlatLineSet = std::bitset<LINES_PER_WORLD>;

// The exhaustive search for every road between two lines of the network, depth first.
//
// Which roads are found, and in what order, depends on how the search shares its roads. The
// first continuation of a call extends the call's road itself, and what it appends is never taken
// back: lines added by dead ends deeper down stay in the road. Every later continuation extends a
// copy of the road as the call found it, and a candidate is skipped when the road in its present,
// possibly grown, state already holds it.
//
// A shared road is only ever read again for that skip test, and for storing it when the line just
// appended is the target; at that moment every call still holding it has already spent its first
// continuation, so nothing is appended to a stored road afterwards. The search therefore keeps
// a road as two parts: the set of lines it holds, which the first continuation grows in place and
// every copy starts afresh from the set the call found, and the walking order of the road being
// extended right now, one line per depth of the search, from which a road is copied when it
// reaches the target. No road list needs shared ownership, and only found roads are allocated.
class PlatRoadSearch : public PlatNetwork {
  public:
    using PlatNetwork::PlatNetwork;

    // The line the roads are to reach, or -1.
    int targetLine = -1;
    // Every road the last search found, in the order they were found.
    std::vector<PlatRoad> roads;

    // Replace `roads` with every road from standLine to targetLine; sets targetLine.
    void findRoadsBetween(int standLine, int targetLine);
    // Extend `road` in every possible way, appending each extension that reaches targetLine to
    // roads. `road` itself is left as it is.
    void findRoad(const PlatRoad& road);
    // The lines that continue a road ending with `line` whose line before is `previous` (-1 for
    // none): linesAfter(line, previous).
    [[nodiscard]] std::vector<int> findNextLines(int line, int previous) const;
    // A new road holding `lines`.
    [[nodiscard]] static PlatRoad createcopy(std::span<const int> lines);
    // Whether a road holding `lines` holds `line`.
    [[nodiscard]] static bool inTab(const PlatLineSet& lines, int line);
    // The road's length in layer points: its lines counted whole from the second on, since the
    // duck already stands on the first.
    [[nodiscard]] float roadLength(const PlatRoad& road) const;
    // The position of the shortest of `found` (the earlier on equal lengths), or -1 when none
    // measures under 10000 layer points.
    [[nodiscard]] int countShortestRoad(const std::vector<PlatRoad>& found) const;

  private:
    // The recursion of findRoad on the road path_[0, length) holding `lines`.
    void findRoad(std::size_t length, PlatLineSet& lines);

    // The walking order of the road being extended.
    std::vector<int> path_;
};

} // namespace platformer
