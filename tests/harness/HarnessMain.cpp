#include "harness/HostJvm.h"

#include <gtest/gtest.h>

// The main of every harness suite; GAMES_HOST_CLASSPATH names the host jar the suite runs
// against.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    HostJvm::setClassPath(GAMES_HOST_CLASSPATH);
    return RUN_ALL_TESTS();
}
