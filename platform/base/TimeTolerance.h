#pragma once

namespace engine {

// Frame steps arrive as floats (1/60 s is not exact), so time is accumulated in double and a
// duration counts as reached within this many seconds; otherwise a 1 s action could end one
// frame late after sixty steps.
inline constexpr double kTimeTolerance = 1e-6;

[[nodiscard]] constexpr bool hasReached(double elapsed, double duration) {
    return elapsed + kTimeTolerance >= duration;
}

} // namespace engine
