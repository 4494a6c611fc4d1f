#pragma once

#include <ostream>

namespace platformer {
class PlatRoadSearch;
}

namespace roads {

// Search the roads from line `from` to line `to` with the search's world and scale and print
// them in search order as "road K: lines... length X", then "chosen: K" or "chosen: none".
void printRoads(platformer::PlatRoadSearch& search, int from, int to, std::ostream& out);

// printRoads for every ordered pair of distinct present lines, each block headed "from A to B".
void printAllRoads(platformer::PlatRoadSearch& search, std::ostream& out);

} // namespace roads
