// The values a "for" range gives, out to the ends of the whole numbers.

#include "Manifest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Parses the text straight from memory; "ranges.txt" is just the name handed to the parser. The
// paths come back in the manifest's order, which the tests compare too.
std::vector<std::string> fontPaths(const std::string& text) {
    assetgen::Manifest manifest;
    assetgen::parseManifestText(text, "ranges.txt", manifest);
    std::vector<std::string> paths;
    for (const assetgen::FontEntry& font : manifest.fonts) {
        paths.push_back(font.path);
    }
    return paths;
}

// Stepping an int past 2147483647 would overflow, so the last value must end the loop.
TEST(ManifestRange, ReachesTheEndsOfTheWholeNumbers) {
    EXPECT_EQ(fontPaths("font f{n}.ttf for n 2147483646..2147483647\n"
                        "font g{n}.ttf for n -2147483648..-2147483647\n"),
              (std::vector<std::string>{"f2147483646.ttf", "f2147483647.ttf", "g-2147483648.ttf",
                                        "g-2147483647.ttf"}));
}

// The width is a minimum: 9 becomes 009 and 10 becomes 010.
TEST(ManifestRange, PadsToTheWidthAsked) {
    EXPECT_EQ(fontPaths("font f{n:03}.ttf for n 9..10\nfont g{n:010}.ttf for n 7..7\n"),
              (std::vector<std::string>{"f009.ttf", "f010.ttf", "g0000000007.ttf"}));
}

} // namespace
