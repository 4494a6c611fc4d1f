#pragma once

#include <cstdint>
#include <string_view>

namespace assetgen {

// Every varied detail (bubble places, plant heights, sound pitches) is derived from the asset's
// name, so a name always gives the same bytes and two names rarely sound or look alike.
constexpr std::uint32_t seedFromName(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// A small xorshift generator: fixed arithmetic, so its sequence is the same on every platform.
class SeededRandom {
  public:
    explicit SeededRandom(std::uint32_t seed) : state(seed == 0 ? 0x9e3779b9u : seed) {}

    std::uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }

    // A value in [low, high).
    double between(double low, double high) { return low + (high - low) * (next() / 4294967296.0); }

  private:
    std::uint32_t state;
};

} // namespace assetgen
