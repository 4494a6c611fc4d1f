// The main of a game's benchmark: the harness's Java VM finds the host's classes in the jar
// the build made, then the registered benchmarks run.
#include "harness/HostJvm.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    HostJvm::setClassPath(GAMES_HOST_CLASSPATH);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
