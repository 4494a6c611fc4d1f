#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace roads {

// The `roads` program: run the request of `args` (without the program name), writing results to
// `out` and complaints to `err`. Returns the exit status: 0 done, 1 the picture could not be
// written, 2 bad arguments (with the usage on `err`).
[[nodiscard]] int runRoads(std::span<const std::string_view> args, std::ostream& out,
                           std::ostream& err);

} // namespace roads
