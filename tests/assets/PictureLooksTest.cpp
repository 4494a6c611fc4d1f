// Pictures that must tell a child something at a glance, painted from the shipped manifest: the
// end screen's frog after a pass and after a loss, martians whole when fully up (antennae and
// horns included), and the platformer's intro card with its ducks.

#include "Manifest.h"
#include "Paint.h"
#include "PictureKinds.h"
#include "TextRenderer.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using assetgen::Color;
using assetgen::Image;

class PictureLooks : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        manifest = new assetgen::Manifest(assetgen::loadManifest(ASSETGEN_MANIFEST_DIR));
        ASSERT_EQ(TTF_Init(), 0);
        text = new assetgen::TextRenderer(GAMES_FONT_FILE);
    }
    static void TearDownTestSuite() {
        delete text;
        delete manifest;
        TTF_Quit();
    }

    // The picture file of the manifest, painted; fails the test when the manifest has none.
    static Image picture(const std::string& path) {
        for (const assetgen::PictureEntry& entry : manifest->pictures) {
            if (entry.path == path) {
                return assetgen::paint(entry.drawing, entry.path, *text);
            }
        }
        ADD_FAILURE() << "no picture " << path;
        return {};
    }

    static assetgen::Manifest* manifest;
    static assetgen::TextRenderer* text;
};

assetgen::Manifest* PictureLooks::manifest = nullptr;
assetgen::TextRenderer* PictureLooks::text = nullptr;

int colourDistance(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
}

TEST_F(PictureLooks, TheFrogAfterALossDiffersAtAGlanceFromTheOneAfterAPass) {
    const Image cheering = picture("games_common/endscreen_hopper.png");
    const Image downhearted = picture("games_common/endscreen_hopper_failed.png");
    ASSERT_EQ(cheering.width(), downhearted.width());
    ASSERT_EQ(cheering.height(), downhearted.height());
    int differing = 0;
    for (int y = 0; y < cheering.height(); ++y) {
        for (int x = 0; x < cheering.width(); ++x) {
            differing += colourDistance(cheering.pixel(x, y), downhearted.pixel(x, y)) > 120;
        }
    }
    // Arms, mouth, eyes and the body's height: far more than a detail.
    EXPECT_GT(differing, cheering.width() * cheering.height() / 6);
}

// A fully risen martian (frames 9 to 35 of its strip, and the intro card) has nothing on the
// picture's top row: its antennae or horns end inside, not cut off flat at the edge.
TEST_F(PictureLooks, AFullyRisenMartianKeepsItsAntennaeInsideThePicture) {
    std::vector<std::pair<std::string, assetgen::Drawing>> martians;
    for (const assetgen::PictureEntry& entry : manifest->pictures) {
        if (entry.drawing.kind->name == "martian") {
            martians.emplace_back(entry.path, entry.drawing);
        }
    }
    for (const assetgen::AtlasEntry& atlas : manifest->atlases) {
        for (const assetgen::FrameEntry& frame : atlas.frames) {
            const int step =
                frame.drawing.kind->name == "martian" ? frame.drawing.params.integer("frame") : 0;
            if (step == 20) {
                martians.emplace_back(frame.name, frame.drawing);
            }
        }
    }
    ASSERT_GE(martians.size(), 3u);
    for (const auto& [name, drawing] : martians) {
        const Image image = assetgen::paint(drawing, name, *text);
        int topRow = 0;
        for (int x = 0; x < image.width(); ++x) {
            topRow += image.pixel(x, 0).a > 8;
        }
        EXPECT_EQ(topRow, 0) << name;
    }
}

TEST_F(PictureLooks, ThePlatformerIntroCardShowsTheThreeDucks) {
    const Image card = picture("platformers/startGame_content_platform.png");
    // The ducks of the game's atlases, blue, green and red, each a body's worth of its colour.
    for (const Color duck : {Color{70, 140, 240}, Color{80, 190, 80}, Color{230, 70, 60}}) {
        int duckPixels = 0;
        for (int y = 0; y < card.height(); ++y) {
            for (int x = 0; x < card.width(); ++x) {
                duckPixels += colourDistance(card.pixel(x, y), duck) < 20;
            }
        }
        EXPECT_GT(duckPixels, card.width() * card.height() / 250)
            << int(duck.r) << "," << int(duck.g) << "," << int(duck.b);
    }
}

} // namespace
