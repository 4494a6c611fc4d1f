#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace roads {

// What the command line of `roads` asks for. Exactly one of three requests: the roads between
// two lines (from and to), the roads between every ordered pair of lines (all), or a picture of
// the network (png, with the chosen road when from and to are given).
struct RoadsOptions {
    int world = 0;
    std::optional<int> from;
    std::optional<int> to;
    bool all = false;
    std::optional<std::string> png;
    float scale = 1;
    bool help = false;
};

// The usage text, shown for --help and after every argument error.
extern const char* const ROADS_USAGE;

// The options of `args` (without the program name), or nothing with the reason in `error`.
// Line numbers are checked against the lines present in the chosen world.
[[nodiscard]] std::optional<RoadsOptions> parseRoadsOptions(std::span<const std::string_view> args,
                                                            std::string& error);

} // namespace roads
