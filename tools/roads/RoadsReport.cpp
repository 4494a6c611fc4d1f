/*
 * Prints search results as text. `printRoads` searches one pair and reads the outcome from the
 * search object's own `roads`, so each pair is printed before the next is searched.
 */
#include "tools/roads/RoadsReport.h"

#include "games/platformer/PlatNetworkTables.h"
#include "games/platformer/PlatRoadSearch.h"

#include <iomanip>

namespace roads {

void printRoads(platformer::PlatRoadSearch& search, int from, int to, std::ostream& out) {
    search.findRoadsBetween(from, to);
    for (std::size_t k = 0; k < search.roads.size(); ++k) {
        const platformer::PlatRoad& road = search.roads[k];
        out << "road " << k << ":";
        for (const int line : road) {
            out << ' ' << line;
        }
        // One decimal place: a length of 12.34 prints as 12.3. `fixed` and the precision stay set
        // on the caller's stream.
        out << " length " << std::fixed << std::setprecision(1) << search.roadLength(road) << '\n';
    }
    // The result is an index into the same `roads`, so "chosen: 1" means the line headed "road 1".
    const int chosen = search.countShortestRoad(search.roads);
    out << "chosen: ";
    if (chosen == -1) {
        out << "none\n";
    } else {
        out << chosen << '\n';
    }
}

void printAllRoads(platformer::PlatRoadSearch& search, std::ostream& out) {
    for (int from = 0; from < platformer::LINES_PER_WORLD; ++from) {
        for (int to = 0; to < platformer::LINES_PER_WORLD; ++to) {
            // Three present lines give six blocks, since both directions are searched.
            if (from == to || !search.isPresent(from) || !search.isPresent(to)) {
                continue;
            }
            out << "from " << from << " to " << to << '\n';
            printRoads(search, from, to, out);
        }
    }
}

} // namespace roads
