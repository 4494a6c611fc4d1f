/*
 * Holds engine::shortestFloatText and engine::parseDecimalFloat to the standard library's to_chars
 * and from_chars. One pool of sample floats feeds both comparisons: first the texts are compared,
 * then the reference texts, some with more characters behind them, are parsed and compared by
 * value and length used. A last test lists inputs that must give no result.
 */
#include "platform/base/FloatText.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

// Without a precision to_chars writes the shortest text that reads back as the same float. It
// writes no terminator, so the string ends at result.ptr.
std::string charconvText(float value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// Finite floats of every magnitude, as their bit patterns fall, and the screen-sized values
// the scene dump and the atlases are full of.
std::vector<float> sampleFloats() {
    std::vector<float> values = {
        0.0f,     -0.0f,   1.0f,  0.5f,         640.0f,      1280.0f,       0.1f,
        1.0f / 3, 1e-7f,   1e10f, 123456789.0f, 16777216.0f, 3.4028235e38f, 1.17549435e-38f,
        2.0f,     1024.0f, 0.05f, 1e-3f,        -99.875f};
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    while (values.size() < 200000) {
        const float value = std::bit_cast<float>(bits(random));
        // Patterns with all exponent bits set are infinities or NaN; they are dropped and do not
        // count towards the 200000.
        if (std::isfinite(value)) {
            values.push_back(value);
        }
    }
    // Eighths from -375 to 375 are exact in binary, while most of the tenths are rounded.
    for (int i = -3000; i <= 3000; ++i) {
        values.push_back(static_cast<float>(i) / 8.0f);
        values.push_back(static_cast<float>(i) * 0.1f);
    }
    return values;
}

TEST(FloatText, shortestTextIsThatOfCharconv) {
    for (const float value : sampleFloats()) {
        ASSERT_EQ(engine::shortestFloatText(value), charconvText(value))
            << "bits " << std::bit_cast<std::uint32_t>(value);
    }
}

TEST(FloatText, parsedValueAndLengthAreThoseOfCharconv) {
    // The length shows where the number ends: "2e+" uses 1 character, "1.5e+3x" uses 6.
    std::vector<std::string> texts = {"0",    "-0",  "12",   "-3.5",    ".25",
                                      "5.",   "1e2", "1E-3", "2e",      "2e+",
                                      "7.5}", "1,2", "0001", "1.5e+3x", "123456789012"};
    for (const float value : sampleFloats()) {
        // Zeros are skipped here too; "0" and "-0" above stand for them.
        if (std::fabs(value) > 1e-30f) {
            texts.push_back(charconvText(value));
            texts.push_back(charconvText(value) + "}");
            texts.push_back(charconvText(value) + ",2");
        }
    }
    for (const std::string& text : texts) {
        float expected = 0;
        const auto [stop, error] =
            std::from_chars(text.data(), text.data() + text.size(), expected);
        const auto parsed = engine::parseDecimalFloat(text);
        ASSERT_TRUE(parsed) << text;
        ASSERT_EQ(error, std::errc()) << text;
        EXPECT_EQ(parsed->value, expected) << text;
        EXPECT_EQ(parsed->length, static_cast<std::size_t>(stop - text.data())) << text;
    }
}

// from_chars accepts "inf" and "nan", so here the parser differs from it on purpose. "1e39" lies
// above the largest float, about 3.4e38.
TEST(FloatText, refusesWhatIsNoDecimalNumber) {
    for (const char* text :
         {"", "-", ".", "-.", "+1", " 1", "e5", "inf", "nan", "}", "1e39", "1e-71"}) {
        EXPECT_FALSE(engine::parseDecimalFloat(text)) << '"' << text << '"';
    }
}

} // namespace
