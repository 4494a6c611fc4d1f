/*
 * Runs one `roads` request from arguments to exit status. The options are parsed first, and a
 * single search object for the chosen world and scale then serves either the picture or the text
 * report. Errors go to `err` only, so `out` carries nothing but results or the requested usage.
 */
#include "tools/roads/RoadsCommand.h"

#include "games/platformer/PlatRoadSearch.h"
#include "tools/roads/NetworkPicture.h"
#include "tools/roads/RoadsOptions.h"
#include "tools/roads/RoadsReport.h"

#include <iomanip>
#include <sstream>
#include <string>

namespace roads {

namespace {

constexpr int EXIT_OK = 0;
constexpr int EXIT_PICTURE_FAILED = 1;
constexpr int EXIT_BAD_ARGUMENTS = 2;

// The road a picture shows (the chosen one from --from to --to, if any) and its caption.
struct PictureRoad {
    platformer::PlatRoad road;
    std::string caption;
};

// Testing `from` alone is enough because the parser accepts it only together with `to`. Without
// them the road stays empty and the caption names just world and scale.
PictureRoad chooseRoadToDraw(platformer::PlatRoadSearch& search, const RoadsOptions& options) {
    PictureRoad picture;
    std::ostringstream caption;
    caption << "world " << options.world << ", scale " << options.scale;
    if (options.from) {
        search.findRoadsBetween(*options.from, *options.to);
        const int chosen = search.countShortestRoad(search.roads);
        caption << ", from " << *options.from << " to " << *options.to << ": ";
        // -1 means no road was chosen and must not be used as an index.
        if (chosen == -1) {
            caption << "no road";
        } else {
            // Roads are numbered from 0, so the last of three reads "road 2 of 3".
            picture.road = search.roads[chosen];
            caption << "road " << chosen << " of " << search.roads.size() << ", length "
                    << std::fixed << std::setprecision(1) << search.roadLength(picture.road);
        }
    }
    picture.caption = caption.str();
    return picture;
}

} // namespace

int runRoads(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    std::string error;
    const std::optional<RoadsOptions> options = parseRoadsOptions(args, error);
    if (!options) {
        err << "roads: " << error << "\n\n" << ROADS_USAGE;
        return EXIT_BAD_ARGUMENTS;
    }
    if (options->help) {
        out << ROADS_USAGE;
        return EXIT_OK;
    }
    platformer::PlatRoadSearch search(options->world, options->scale, options->scale);
    if (options->png) {
        const PictureRoad picture = chooseRoadToDraw(search, *options);
        if (!drawNetworkPicture(search, picture.road, picture.caption, *options->png, error)) {
            err << "roads: " << error << '\n';
            return EXIT_PICTURE_FAILED;
        }
        return EXIT_OK;
    }
    if (options->all) {
        printAllRoads(search, out);
    } else {
        // Without --png and --all the parser insists on both lines, so both optionals hold a value
        // here.
        printRoads(search, *options->from, *options->to, out);
    }
    return EXIT_OK;
}

} // namespace roads
