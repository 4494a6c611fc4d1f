#pragma once

#include <cstdint>

namespace engine {

// The random source of the games: 32-bit unsigned values from a seedable generator, so a
// seeded run is reproducible.
class Random {
  public:
    explicit Random(std::uint32_t seed = 1) { setSeed(seed); }
    void setSeed(std::uint32_t seed);
    [[nodiscard]] std::uint32_t next();

  private:
    std::uint64_t state_ = 0;
};

// The running engine's random source.
[[nodiscard]] std::uint32_t random32();

} // namespace engine
