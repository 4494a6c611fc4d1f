#include "games/platformer/PlatNetworkTables.h"
#include "games/platformer/PlatRoadSearch.h"

#include <benchmark/benchmark.h>

namespace platformer {
namespace {

// Every search a player could start in `search`'s world: each ordered pair of distinct lines.
std::size_t searchEveryPair(PlatRoadSearch& search) {
    std::size_t found = 0;
    for (int from = 0; from < LINES_PER_WORLD; ++from) {
        for (int to = 0; to < LINES_PER_WORLD; ++to) {
            if (from == to || !search.isPresent(from) || !search.isPresent(to)) {
                continue;
            }
            search.findRoadsBetween(from, to);
            found += search.roads.size();
        }
    }
    return found;
}

void everyPairOfOneWorld(benchmark::State& state) {
    PlatRoadSearch search(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(searchEveryPair(search));
    }
}
BENCHMARK(everyPairOfOneWorld)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

// Goal: under 20 ms.
void everyPairOfEveryWorld(benchmark::State& state) {
    PlatRoadSearch worlds[] = {PlatRoadSearch(1), PlatRoadSearch(2), PlatRoadSearch(3)};
    for (auto _ : state) {
        for (PlatRoadSearch& search : worlds) {
            benchmark::DoNotOptimize(searchEveryPair(search));
        }
    }
}
BENCHMARK(everyPairOfEveryWorld)->Unit(benchmark::kMillisecond);

// Goal: under 50 us. Timing every pair of every world puts the searches from lines 27, 31 and 32
// of world 3 (the bottom of the long slope and the floor beside it) on top, all within timing
// noise of each other; this one finds 25 roads.
void slowestPair(benchmark::State& state) {
    PlatRoadSearch search(3);
    for (auto _ : state) {
        search.findRoadsBetween(31, 2);
        benchmark::DoNotOptimize(search.roads.data());
    }
    state.counters["roads"] = static_cast<double>(search.roads.size());
}
BENCHMARK(slowestPair)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace platformer
