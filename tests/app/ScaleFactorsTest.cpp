/*
 * Checks ScaleFactors::forWindow for windows of the design size, larger, portrait and smaller.
 * Each case lists the window size and both axis scales, followed by the smaller and the larger of
 * the two.
 */
#include "screens/ScaleFactors.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct ScaleFactorsCase {
    engine::Size window;
    // Scales are relative to 1280x800. For 800x1280 that gives 800 / 1280 = 0.625 and 1280 / 800 =
    // 1.6, which are also the minimum and maximum.
    ScaleFactors expected;
};

class ScaleFactorsTest : public testing::TestWithParam<ScaleFactorsCase> {};

TEST_P(ScaleFactorsTest, MapTheDesignScreenOntoTheWindow) {
    const ScaleFactorsCase& c = GetParam();
    const ScaleFactors factors = ScaleFactors::forWindow(c.window);
    EXPECT_EQ(factors.winSize, c.expected.winSize);
    EXPECT_FLOAT_EQ(factors.scaleX, c.expected.scaleX);
    EXPECT_FLOAT_EQ(factors.scaleY, c.expected.scaleY);
    EXPECT_FLOAT_EQ(factors.scaleMin, c.expected.scaleMin);
    EXPECT_FLOAT_EQ(factors.scaleMax, c.expected.scaleMax);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ScaleFactorsTest,
    testing::Values(ScaleFactorsCase{{1280, 800}, {{1280, 800}, 1, 1, 1, 1}},
                    ScaleFactorsCase{{2048, 1536}, {{2048, 1536}, 1.6f, 1.92f, 1.6f, 1.92f}},
                    // Portrait: the height grows more than the width.
                    ScaleFactorsCase{{800, 1280}, {{800, 1280}, 0.625f, 1.6f, 0.625f, 1.6f}},
                    ScaleFactorsCase{{640, 400}, {{640, 400}, 0.5f, 0.5f, 0.5f, 0.5f}}),
    [](const testing::TestParamInfo<ScaleFactorsCase>& info) {
        // Printed as a floating-point number, the width would bring a decimal point, which
        // GoogleTest refuses in a test name.
        return std::to_string(static_cast<int>(info.param.window.width)) + "x" +
               std::to_string(static_cast<int>(info.param.window.height));
    });

} // namespace
