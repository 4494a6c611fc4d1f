/*
 * Runs the roads command inside the test process through runRoads, with string streams for its
 * output, and checks the status, the listing and the error text. Status 0 goes with a finished
 * run, 1 with a picture that can't be written and 2 with refused arguments. The picture tests let
 * the command write a PNG, load it again and compare single pixels with the colours expected
 * there. They find those pixels through a PlatNetwork of the same world and scale, since one layer
 * point is one pixel, with y turned over.
 */
#include "games/platformer/PlatNetwork.h"
#include "tools/roads/NetworkPicture.h"
#include "tools/roads/RoadsCommand.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace roads {
namespace {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// The arguments are views, so their text must outlive the call. Literals do, and so does
// file.c_str() while the test's path variable is alive and unchanged.
ToolRun runWith(std::vector<std::string_view> args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = runRoads(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(RoadsToolTest, listsTheRoadsInSearchOrderWithTheChosenOne) {
    const ToolRun run = runWith({"--world", "1", "--from", "5", "--to", "9"});
    EXPECT_EQ(run.status, 0);
    // The whole text is compared, which fixes the order of the roads and the rounding too. The
    // chosen number counts from 0: road 1, at 825.8, is the shortest of the five.
    EXPECT_EQ(run.out, "road 0: 5 3 1 4 9 length 1059.8\n"
                       "road 1: 5 6 7 8 9 length 825.8\n"
                       "road 2: 5 6 10 13 16 19 20 21 17 11 8 9 length 1851.2\n"
                       "road 3: 5 6 10 13 16 19 23 26 24 21 17 11 8 9 length 2083.1\n"
                       "road 4: 5 6 10 14 11 8 9 length 1053.5\n"
                       "chosen: 1\n");
    EXPECT_EQ(run.err, "");
}

TEST(RoadsToolTest, theScaleStretchesEveryLength) {
    const ToolRun run = runWith({"--world", "1", "--from", "5", "--to", "9", "--scale", "2"});
    EXPECT_EQ(run.status, 0);
    // Not twice the printed 825.8, which would be 1651.6: lengths are rounded only when printed.
    // The unscaled length is about 825.76, which doubles to about 1651.5.
    EXPECT_NE(run.out.find("road 1: 5 6 7 8 9 length 1651.5\n"), std::string::npos);
}

// Finding no road is an ordinary answer, not an error, so the status stays 0.
TEST(RoadsToolTest, aLineToItselfHasNoRoad) {
    const ToolRun run = runWith({"--world", "2", "--from", "3", "--to", "3"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "chosen: none\n");
}

TEST(RoadsToolTest, allListsEveryOrderedPairOfDistinctLines) {
    const ToolRun run = runWith({"--world", "1", "--all"});
    ASSERT_EQ(run.status, 0);
    std::istringstream lines(run.out);
    std::vector<std::string> headers;
    for (std::string line; std::getline(lines, line);) {
        // The space after the word matters little here, but the prefix does: road and chosen lines
        // start differently, so only the pair headers are collected.
        if (line.starts_with("from ")) {
            headers.push_back(line);
        }
    }
    // World 1 has lines 0 to 27.
    ASSERT_EQ(headers.size(), 28U * 27U);
    EXPECT_EQ(headers.front(), "from 0 to 1");
    EXPECT_EQ(headers.back(), "from 27 to 26");
    EXPECT_NE(run.out.find("from 5 to 9\nroad 0: 5 3 1 4 9 length 1059.8\n"), std::string::npos);
}

TEST(RoadsToolTest, badArgumentsShowTheUsageAndExitWithStatusTwo) {
    const std::vector<std::vector<std::string_view>> cases = {
        {},
        {"--world", "1"},
        {"--world", "1", "--from", "0", "--to", "27", "--colour", "red"},
        {"--world", "1", "--from", "0", "--to"},
        {"--world", "0", "--from", "0", "--to", "1"},
        {"--world", "4", "--all"},
        {"--world", "one", "--all"},
        {"--world", "1", "--from", "0", "--to", "28"},
        {"--world", "1", "--from", "-1", "--to", "3"},
        {"--world", "1", "--from", "0x1", "--to", "3"},
        {"--world", "1", "--from", "0"},
        {"--world", "1", "--all", "--from", "0", "--to", "1"},
        {"--world", "1", "--png", "network.png", "--to", "1"},
        {"--world", "1", "--all", "--scale", "0"},
        {"--world", "1", "--all", "--scale", "big"},
    };
    for (const auto& args : cases) {
        std::string line;
        for (const std::string_view arg : args) {
            line += std::string(arg) + ' ';
        }
        SCOPED_TRACE(line);
        const ToolRun run = runWith(args);
        EXPECT_EQ(run.status, 2);
        // Arguments must be refused before anything is listed, so a script reading the output
        // never gets part of an answer.
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("roads: "));
        EXPECT_NE(run.err.find("usage: roads --world W --from A --to B [--scale S]"),
                  std::string::npos);
    }
}

// Gives each picture test a folder named after the process, so test processes running side by side
// don't overwrite each other's files. Tests within one process share the name, but the folder is
// removed after each of them.
class RoadsPictureTest : public testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("roads_picture_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    // Runs even when an ASSERT has ended the test early, so no pictures are left behind.
    void TearDown() override { std::filesystem::remove_all(folder); }

    struct SurfaceFree {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

    // Returns null if the file can't be read. The conversion makes a new surface with a fixed
    // 32-bit layout, whatever format the PNG was stored in; colourAt depends on that layout.
    Picture load(const std::filesystem::path& file) {
        const Picture loaded(IMG_Load(file.c_str()));
        if (!loaded) {
            return nullptr;
        }
        return Picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }

    // The colour at a layer point (y up) of a picture of the screen.
    static PictureColour colourAt(const SDL_Surface& picture, platformer::PlatPoint at) {
        const int x = static_cast<int>(at.x);
        // Rows are stored from the top down, so in a picture 800 high y 0 is row 799. Nothing
        // checks the range: the point must lie inside the picture.
        const int y = picture.h - 1 - static_cast<int>(at.y);
        // The pitch is in bytes and may include padding, so the row is found by bytes before the
        // pointer is read as 32-bit pixels.
        const auto* row = static_cast<const std::uint8_t*>(picture.pixels) + y * picture.pitch;
        const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
        // Red, green and blue are the low three bytes from high to low; each cast cuts off the
        // bits above its own, and alpha is dropped.
        return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                static_cast<std::uint8_t>(pixel)};
    }

    // A quarter of the way along a line, away from the number at its middle.
    static platformer::PlatPoint quarterOf(const platformer::PlatNetwork& network, int line) {
        const platformer::PlatPoint a = network.lineStart(line);
        const platformer::PlatPoint b = network.lineEnd(line);
        return {a.x + (b.x - a.x) / 4, a.y + (b.y - a.y) / 4};
    }

    std::filesystem::path folder;
};

TEST_F(RoadsPictureTest, drawsEachKindOfLineInItsColourAndTheChosenRoadOverThem) {
    const std::filesystem::path file = folder / "world3.png";
    const ToolRun run =
        runWith({"--world", "3", "--png", file.c_str(), "--from", "13", "--to", "14"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Picture picture = load(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, 1280);
    EXPECT_EQ(picture->h, 800);
    // Must have the scale the command used, here its default, or the points would miss the drawn
    // lines.
    const platformer::PlatNetwork network(3);
    struct Case {
        int line;
        PictureColour colour;
    };
    const Case cases[] = {
        {1, FLOOR_COLOUR},
        {5, PIPE_COLOUR},
        {17, SLOPE_FALLING_LEFT_COLOUR},
        {27, SLOPE_FALLING_RIGHT_COLOUR},
        // The road 13, 12, 19, 24, 25, 20, 14.
        {19, ROAD_COLOUR},
        {25, ROAD_COLOUR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(colourAt(*picture, quarterOf(network, c.line)), c.colour);
    }
}

TEST_F(RoadsPictureTest, thePictureHasTheSizeOfTheScaledScreen) {
    const std::filesystem::path file = folder / "small.png";
    ASSERT_EQ(runWith({"--world", "1", "--png", file.c_str(), "--scale", "0.5"}).status, 0);
    const Picture picture = load(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, 640);
    EXPECT_EQ(picture->h, 400);
    const platformer::PlatNetwork network(1, 0.5f, 0.5f);
    EXPECT_EQ(colourAt(*picture, quarterOf(network, 27)), FLOOR_COLOUR);
}

TEST_F(RoadsPictureTest, aPictureThatCannotBeWrittenExitsWithStatusOne) {
    // The folder "missing" is never created, so the arguments are valid and only the writing
    // fails: status 1, not 2.
    const std::filesystem::path file = folder / "missing" / "world1.png";
    const ToolRun run = runWith({"--world", "1", "--png", file.c_str()});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("roads: cannot write "));
}

} // namespace
} // namespace roads
