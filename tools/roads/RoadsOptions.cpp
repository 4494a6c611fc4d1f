/*
 * Turns the command line into a `RoadsOptions` in two stages. The loop reads the options one by
 * one and checks each value by itself; the checks after it judge the combination, once the order
 * in which options were given no longer matters. The first problem found ends the parsing with its
 * reason in `error`.
 */
#include "tools/roads/RoadsOptions.h"

#include "games/platformer/PlatNetwork.h"

#include <charconv>
#include <cmath>

namespace roads {

// The header's extern declaration gives this constant external linkage; a const at namespace scope
// would otherwise be private to its source file.
const char* const ROADS_USAGE =
    "usage: roads --world W --from A --to B [--scale S]\n"
    "       roads --world W --all [--scale S]\n"
    "       roads --world W --png FILE [--from A --to B] [--scale S]\n"
    "\n"
    "Lists every road the platformer's road search finds from line A to line B of world W\n"
    "(1 to 3), one a line in the order the search found them, numbered K from 0:\n"
    "  road K: A ... B length X\n"
    "where X is the road's length in layer points (its first line, the one the duck stands on,\n"
    "not counted), followed by the road the game walks: \"chosen: K\", or \"chosen: none\".\n"
    "(With A equal to B the search finds nothing: the game walks along the line without one.)\n"
    "  --all        the same for every ordered pair of distinct lines, each headed \"from A to "
    "B\"\n"
    "  --png FILE   draw the world's floors, pipes and slopes with their numbers into a PNG\n"
    "               picture of the 1280 x 800 screen times S, with the chosen road from A to B\n"
    "  --scale S    the layer's scale factors sx = sy = S (default 1)\n"
    "Argument errors exit with status 2.\n";

namespace {

// Accepts the text only if all of it is one number. For "12x" from_chars stops at the x, so `end`
// falls short and nothing is returned; empty text, a leading space or plus sign, and a value too
// large for the type fail as well.
template <typename Number> std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// A line that was not given passes, so the caller can check both optionals without asking first.
bool checkLine(const std::optional<int>& line, int world, std::string& error) {
    if (line && !platformer::PlatNetwork(world).isPresent(*line)) {
        error =
            "line " + std::to_string(*line) + " is not a line of world " + std::to_string(world);
        return false;
    }
    return true;
}

} // namespace

std::optional<RoadsOptions> parseRoadsOptions(std::span<const std::string_view> args,
                                              std::string& error) {
    RoadsOptions options;
    // Tells a missing --world from an explicit "--world 0", which gets the message about worlds
    // that do not exist.
    bool worldGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view option = args[i];
        // Help skips the remaining arguments and all later checks, so no world is needed. A
        // mistake before it is still reported first.
        if (option == "--help") {
            options.help = true;
            return options;
        }
        if (option == "--all") {
            options.all = true;
            continue;
        }
        if (option != "--world" && option != "--from" && option != "--to" && option != "--scale" &&
            option != "--png") {
            error = "unknown option " + std::string(option);
            return std::nullopt;
        }
        if (i + 1 == args.size()) {
            error = std::string(option) + " needs a value";
            return std::nullopt;
        }
        // Takes the next argument whatever it looks like, and the loop's own step then moves past
        // it: "--world --help" fails as a bad number. A repeated option keeps its last value.
        const std::string_view value = args[++i];
        if (option == "--png") {
            options.png = std::string(value);
            continue;
        }
        if (option == "--scale") {
            const std::optional<float> scale = parseNumber<float>(value);
            // from_chars also reads "inf" and "nan", and a NaN would pass the comparison with 0,
            // hence the isfinite test.
            if (!scale || !std::isfinite(*scale) || *scale <= 0) {
                error = "--scale needs a positive number, not " + std::string(value);
                return std::nullopt;
            }
            options.scale = *scale;
            continue;
        }
        const std::optional<int> number = parseNumber<int>(value);
        if (!number) {
            error = std::string(option) + " needs a whole number, not " + std::string(value);
            return std::nullopt;
        }
        if (option == "--world") {
            options.world = *number;
            worldGiven = true;
        } else if (option == "--from") {
            options.from = number;
        } else {
            options.to = number;
        }
    }
    if (!worldGiven) {
        error = "--world is missing";
        return std::nullopt;
    }
    // Must come before `checkLine`, which builds the network of this world.
    if (options.world < 1 || options.world > 3) {
        error = "world " + std::to_string(options.world) + " does not exist (1 to 3)";
        return std::nullopt;
    }
    if (options.all && (options.from || options.to || options.png)) {
        error = "--all takes no --from, --to or --png";
        return std::nullopt;
    }
    if (!options.all && !options.png && !(options.from && options.to)) {
        error = "give --from and --to, or --all, or --png";
        return std::nullopt;
    }
    // Reached with only one of the two lines when --png is given; without --png the check above
    // has already refused that.
    if (options.from.has_value() != options.to.has_value()) {
        error = "--from and --to go together";
        return std::nullopt;
    }
    if (!checkLine(options.from, options.world, error) ||
        !checkLine(options.to, options.world, error)) {
        return std::nullopt;
    }
    return options;
}

} // namespace roads
