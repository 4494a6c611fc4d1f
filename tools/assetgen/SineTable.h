#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace assetgen {

// sin(2π·cycles) from a table with linear interpolation: long music is millions of partials, and
// the table is several times faster than std::sin at an error far below a 16-bit sample's step.
class SineTable {
  public:
    SineTable() {
        for (std::size_t i = 0; i <= SIZE; ++i) {
            values[i] = std::sin(2 * std::numbers::pi * static_cast<double>(i) / SIZE);
        }
    }

    // `cycles` is a phase in turns; only its fractional part counts.
    [[nodiscard]] double operator()(double cycles) const {
        const double at = (cycles - std::floor(cycles)) * SIZE;
        const auto i = static_cast<std::size_t>(at);
        const double t = at - static_cast<double>(i);
        return values[i] + (values[i + 1] - values[i]) * t;
    }

  private:
    static constexpr std::size_t SIZE = 4096;
    std::array<double, SIZE + 1> values{};
};

// The one table, made on first use.
[[nodiscard]] inline const SineTable& sineTable() {
    static const SineTable table;
    return table;
}

} // namespace assetgen
