// The coin game's assets as the game loads them: every frame, picture and sound it names, with
// five pictures a child tells apart and stories that visibly move.
#include "coins/CoinTestSupport.h"
#include "games/coins/CoinTables.h"
#include "platform/engine/Engine.h"
#include "platform/resources/SpriteFrame.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/Texture.h"
#include "platform/resources/TextureCache.h"

#include <SDL.h>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// Checks the coin game's pictures and sounds against a running game, in two tests that share one
// fixture. Frames come by name from the engine's sprite frame cache and framed pictures from its
// texture cache, while sounds are only looked for as files in the asset tree. The first test asks
// whether each name resolves, with story lengths taken from the game's own table. The second reads
// pixels straight from the SDL surfaces behind the textures and compares colours, between pictures
// and within each story. The game has to be started before any lookup, which the fixture does
// ahead of each test.
engine::Color4 pixelOf(const engine::Texture& texture, int x, int y) {
    SDL_Surface* surface = texture.surface();
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    std::uint32_t value = 0;
    // Rows are pitch bytes apart, which can be more than width times pixel size. Copying the bytes
    // avoids an unaligned read, and as value starts at zero, a pixel of fewer than four bytes
    // leaves the rest clear.
    std::memcpy(&value, pixels + y * surface->pitch + x * surface->format->BytesPerPixel,
                surface->format->BytesPerPixel);
    engine::Color4 color;
    SDL_GetRGBA(value, surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

// Here x and y count from the corner of the frame's rectangle, so its origin is added to reach the
// pixel in the shared sheet. This holds only for frames stored unrotated.
engine::Color4 pixelOf(const engine::SpriteFrame& frame, int x, int y) {
    const engine::Vec2 origin = frame.rect().origin;
    return pixelOf(*frame.texture(), static_cast<int>(origin.x) + x,
                   static_cast<int>(origin.y) + y);
}

// Runs from 0 to 765 and ignores alpha. For example, (200,40,40) and (40,40,200) are 160 + 0 + 160
// = 320 apart.
int channelDistance(engine::Color4 a, engine::Color4 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class CoinAssetTree : public CoinTest {
  protected:
    void SetUp() override { startCoins(); }
    engine::SpriteFrame* frame(const std::string& name) {
        return game.engine().spriteFrameCache().spriteFrameByName(name);
    }
};

TEST_F(CoinAssetTree, holdsEveryFramePictureAndSoundTheGameNames) {
    // Set-up asked for none that is missing (the probes past each story's end below warn).
    EXPECT_EQ(missingAssetWarnings(), std::vector<std::string>{});
    for (int id = 1; id <= kPictures; ++id) {
        SCOPED_TRACE(id);
        const std::string stem = "coin" + std::to_string(id) + "_";
        // Picture ids start at 1 and the table at 0, hence the id - 1.
        const int frames = coins::storyFrameCounts[id - 1];
        for (int n = 1; n <= frames; ++n) {
            EXPECT_NE(frame(stem + std::to_string(n) + ".png"), nullptr) << n;
        }
        // The name after the last must be absent, so a table entry that is too small fails as well
        // as one that is too large: with a count of 30, frame 31 must not exist.
        EXPECT_EQ(frame(stem + std::to_string(frames + 1) + ".png"), nullptr);
        for (int n = 1; n <= 7; ++n) {
            EXPECT_NE(frame("frame" + std::to_string(id) + "_" + std::to_string(n) + ".png"),
                      nullptr);
        }
        // The framed picture has the size of the first story frame.
        engine::Texture* framed = game.engine().textureCache().addImage(
            "coins/frames/sframe" + std::to_string(id) + ".png");
        // The original size is the one before trimming, so transparent borders cut from the stored
        // frame do not upset the comparison.
        const engine::Size first = frame(stem + "1.png")->originalSize();
        EXPECT_EQ(framed->width(), static_cast<int>(first.width));
        EXPECT_EQ(framed->height(), static_cast<int>(first.height));
        EXPECT_TRUE(std::filesystem::is_regular_file(
            std::string(GAMES_ASSET_DIR) + "/coins/sounds/Coin" + std::to_string(id) + ".mp3"));
    }
    for (int n = 1; n <= 20; ++n) {
        EXPECT_NE(frame("clouds" + std::to_string(n) + ".png"), nullptr) << n;
    }
    for (int n = 1; n <= 15; ++n) {
        EXPECT_NE(frame("star" + std::to_string(n) + ".png"), nullptr) << n;
    }
    for (const char* name :
         {"coin.png", "head.png", "OK.png", "FLOT.png", "SUPER.png", "PERFEKT.png"}) {
        EXPECT_NE(frame(name), nullptr) << name;
    }
    for (const char* sound :
         {"Pick_up_coin.mp3", "Miss_hole.mp3", "Place_coin_correct.mp3", "Place_coin_wrong.mp3",
          "Succes.mp3", "Coin_intro_speak.mp3", "Background_coins_loop.mp3"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string(GAMES_ASSET_DIR) +
                                                     "/coins/sounds/" + sound))
            << sound;
    }
}

TEST_F(CoinAssetTree, theFivePicturesDifferAtAGlanceAndTheirStoriesMove) {
    // The mean colour of each framed picture, far from every other.
    engine::Color4 means[kPictures];
    for (int id = 1; id <= kPictures; ++id) {
        const engine::Texture* framed = game.engine().textureCache().addImage(
            "coins/frames/sframe" + std::to_string(id) + ".png");
        long sum[3] = {};
        long count = 0;
        // Every fourth pixel in both directions is enough for a mean: a 400x300 picture gives 100
        // x 75 = 7500 samples.
        for (int y = 0; y < framed->height(); y += 4) {
            for (int x = 0; x < framed->width(); x += 4) {
                const engine::Color4 c = pixelOf(*framed, x, y);
                sum[0] += c.r;
                sum[1] += c.g;
                sum[2] += c.b;
                ++count;
            }
        }
        means[id - 1] = {static_cast<std::uint8_t>(sum[0] / count),
                         static_cast<std::uint8_t>(sum[1] / count),
                         static_cast<std::uint8_t>(sum[2] / count), 255};
    }
    for (int a = 0; a < kPictures; ++a) {
        // Starting at a + 1 compares each pair once and no picture with itself.
        for (int b = a + 1; b < kPictures; ++b) {
            EXPECT_GT(channelDistance(means[a], means[b]), 60) << a + 1 << " and " << b + 1;
        }
    }
    // Halfway through, a story looks clearly unlike its first frame.
    for (int id = 1; id <= kPictures; ++id) {
        const std::string stem = "coin" + std::to_string(id) + "_";
        const engine::SpriteFrame* first = frame(stem + "1.png");
        // The division rounds down, so a story of 31 frames is judged by frame 15.
        const engine::SpriteFrame* middle =
            frame(stem + std::to_string(coins::storyFrameCounts[id - 1] / 2) + ".png");
        // A rotated frame lies turned in its sheet, so the same x and y would no longer mean the
        // same spot in both frames.
        ASSERT_FALSE(first->isRotated() || middle->isRotated());
        int changed = 0;
        int total = 0;
        const int w = static_cast<int>(first->rect().size.width);
        const int h = static_cast<int>(first->rect().size.height);
        for (int y = 0; y < h; y += 2) {
            for (int x = 0; x < w; x += 2) {
                changed += channelDistance(pixelOf(*first, x, y), pixelOf(*middle, x, y)) > 90;
                ++total;
            }
        }
        // Whole-number form of "more than 4 percent": of 5000 sampled pixels, 200 changed gives
        // 20000 against 20000 and fails, while 201 passes.
        EXPECT_GT(changed * 100, total * 4) << "picture " << id << " barely moves";
    }
}

} // namespace
