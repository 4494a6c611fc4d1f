#include "platform/base/Random.h"

#include "platform/base/Current.h"

namespace engine {

// A permuted congruential generator (PCG32, XSH RR output): small, fast and with no visible
// patterns in the low bits, which the games take modulo small numbers.
namespace {

constexpr std::uint64_t multiplier = 6364136223846793005ULL;
constexpr std::uint64_t increment = 1442695040888963407ULL;

} // namespace

void Random::setSeed(std::uint32_t seed) {
    state_ = 0;
    (void)next();
    state_ += seed;
    (void)next();
}

std::uint32_t Random::next() {
    const std::uint64_t old = state_;
    state_ = old * multiplier + increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    return (xorShifted >> rotation) | (xorShifted << ((32U - rotation) & 31U));
}

std::uint32_t random32() {
    return Current<Random>::get().next();
}

} // namespace engine
