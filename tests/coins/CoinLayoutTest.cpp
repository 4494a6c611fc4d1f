// The coin game's board on windows of several shapes: one uniform scale, the design area
// centred, the pictures at home until play starts, the screens above the board.
#include "coins/CoinTestSupport.h"
#include "games/coins/CoinTables.h"
#include "games/coins/GameCoin.h"
#include "games/coins/GameCoinItem.h"
#include "harness/NodeQueries.h"
#include "harness/ScreenPixels.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using CoinLayout = CoinTest;

// A window and the letterbox expected in it. smin is the smaller of area width / 1280 and area
// height / 800, and each offset is half of what the scaled design area leaves free on its axis.
struct WindowCase {
    int width;
    int height;
    float smin;
    float offsetX;
    float offsetY;
};

std::string caseName(const testing::TestParamInfo<WindowCase>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class CoinLetterbox : public CoinTest, public testing::WithParamInterface<WindowCase> {};

void expectNear(engine::Vec2 actual, engine::Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

TEST_P(CoinLetterbox, designAreaIsCentredAndScaledUniformly) {
    const WindowCase& window = GetParam();
    startCoins(window.width, window.height);
    const float s = window.smin;
    // Maps a design point, with y counted upward, to the area the game is drawn in. At 1920 x 1080
    // the head's (944, 680) becomes (944 * 1.35 + 96, 680 * 1.35) = (1370.4, 918).
    const auto at = [&](float x, float y) {
        return engine::Vec2{x * s + window.offsetX, y * s + window.offsetY};
    };

    engine::Sprite* background = game.findByFile("coins/coin_background.jpg").at(0);
    EXPECT_EQ(background->anchorPoint(), (engine::Vec2{0, 0}));
    expectNear(background->position(), {window.offsetX, window.offsetY}, "background");
    EXPECT_FLOAT_EQ(background->scaleX(), s);
    EXPECT_FLOAT_EQ(background->scaleY(), s);
    // The board fills the design area exactly, centred in the area the game is drawn in.
    const engine::Rect board = background->boundingBox();
    // The area can be smaller than the window, so it is asked for here and not taken from the
    // case. The two edges add up to the full width or height only when the board is centred: at
    // 1920 x 1080 they are 96 and 1824.
    const engine::Size area = game.engine().director().winSize();
    EXPECT_NEAR(board.minX() + board.maxX(), area.width, 1e-2);
    EXPECT_NEAR(board.minY() + board.maxY(), area.height, 1e-2);

    for (int i = 0; i < kPictures; ++i) {
        SCOPED_TRACE(i);
        GameCoinItem& picture = item(i);
        // The table counts y from the top and the scene from the bottom, hence 800 - y: a table y
        // of 0 is the upper edge of the board.
        const engine::Vec2 home = at(coins::arr[i].x, 800 - coins::arr[i].y);
        expectNear(picture.position(), home, "picture");
        expectNear(picture.homePosition, home, "home");
        EXPECT_FLOAT_EQ(picture.scaleX(), coins::PICTURE_SCALE * s);
        EXPECT_FLOAT_EQ(picture.scaleY(), coins::PICTURE_SCALE * s);
        // The anchor is the upper left corner, so position, homePosition and the places of the
        // board all name that corner and not the centre.
        EXPECT_EQ(picture.anchorPoint(), (engine::Vec2{0, 1}));
        // Every picture lies inside the board.
        const engine::Rect box = picture.boundingBox();
        EXPECT_GE(box.minX(), board.minX());
        EXPECT_LE(box.maxX(), board.maxX() + 1e-3);
        EXPECT_GE(box.minY(), board.minY() - 1e-3);
        EXPECT_LE(box.maxY(), board.maxY() + 1e-3);
    }

    engine::Sprite* head = game.findByFrame("head.png").at(0);
    expectNear(head->position(), at(944, 680), "head");
    const auto coinSprites = game.findByFrame("coin.png");
    // The coins are told apart only by their order in the result, so the test stops here unless
    // there are exactly three to index.
    ASSERT_EQ(coinSprites.size(), 3u);
    const float coinX[] = {741, 800, 857};
    for (int i = 0; i < 3; ++i) {
        expectNear(coinSprites[i]->position(), at(coinX[i], 675), "coin");
        EXPECT_FLOAT_EQ(coinSprites[i]->scale(), 0.6f * s);
    }
    engine::Sprite* word = game.findByFrame("PERFEKT.png").at(0);
    // This is where the word waits before play. A placement moves it: the completing drop shows it
    // at design point (400, 387).
    expectNear(word->position(), at(630, 757), "feedback word");
    EXPECT_EQ(word->anchorPoint(), (engine::Vec2{0, 0.5f}));
    EXPECT_FLOAT_EQ(word->scale(), 0.8f * s);
    // Matches on the start of the frame name, so it finds the stars whatever follows "star". Nodes
    // that are not sprites give a null cast and are passed over before the name is read.
    const auto stars = findNodes(game.runningScene(), [](const engine::Node& n) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(&n);
        return sprite != nullptr && sprite->frameName().starts_with("star");
    });
    ASSERT_EQ(stars.size(), 3u);
    expectNear(stars[0]->position(), at(1012, 67), "first star");
    expectNear(stars[1]->position(), at(1156, 48), "second star");
    expectNear(stars[2]->position(), at(1132, 69), "third star");
    EXPECT_FLOAT_EQ(stars[2]->scale(), s);
}

// Worked through for 1024 x 768: the ratios are 0.8 and 0.96, so the scale is 0.8, the board is
// 1024 x 640 and 128 points stay free, 64 below it. In the 800 x 600 area the scale is 0.625, the
// board is 500 high and the offset 50.
INSTANTIATE_TEST_SUITE_P(Windows, CoinLetterbox,
                         testing::Values(WindowCase{1280, 800, 1, 0, 0},
                                         WindowCase{1920, 1080, 1.35f, 96, 0},
                                         WindowCase{1024, 768, 0.8f, 0, 64},
                                         // Drawn in an 800 x 600 area between bars.
                                         WindowCase{800, 1280, 0.625f, 0, 50}),
                         caseName);

TEST_F(CoinLayout, beforePlayEveryPictureStandsAtHomeOnItsFirstStoryFrameUnderTheIntro) {
    startCoins();
    GameCoin& layer = coinLayer();
    EXPECT_TRUE(layer.isVisible());
    EXPECT_TRUE(game.findByClass("GameLevelLayer").empty());
    for (int i = 0; i < kPictures; ++i) {
        char frame[32];
        std::snprintf(frame, sizeof frame, "coin%d_1.png", i + 1);
        EXPECT_EQ(item(i).frameName(), frame);
        // 207 is the z order of a picture at rest. The intro's 1000 lies above that, above a
        // lifted picture's 300 and above a cloud's 700.
        EXPECT_EQ(item(i).zOrder(), 207);
        // The shuffle comes with the start of play, so until then each picture is on the place of
        // its own number.
        EXPECT_EQ(placeOf(i), i);
        EXPECT_FALSE(item(i).clouds->isVisible());
    }
    auto* intro = game.findByClass("StartGameLayer").at(0);
    EXPECT_EQ(intro->zOrder(), 1000);
    EXPECT_TRUE(isShown(*game.findByFile("coins/startGame_content_coin.png").at(0)));
    // Rewards wait hidden.
    EXPECT_FALSE(game.findByFrame("head.png").at(0)->isVisible());
    EXPECT_FALSE(game.findByFrame("PERFEKT.png").at(0)->isVisible());
    for (engine::Sprite* coin : game.findByFrame("coin.png")) {
        EXPECT_FALSE(coin->isVisible());
    }
}

TEST_F(CoinLayout, playStartsAtOnceWithThePlayMusicAndNoLevelScreen) {
    startCoins();
    tapButton("buttons/gameStart_play_normal.png");
    EXPECT_TRUE(game.findByClass("StartGameLayer").empty());
    EXPECT_TRUE(game.findByClass("GameLevelLayer").empty());
    EXPECT_FALSE(endScreenShown());
    EXPECT_EQ(game.engine().audio().currentMusic(), "coins/sounds/Background_coins_loop.mp3");
    EXPECT_TRUE(game.engine().audio().isMusicLooping());
    // No corner back button during play: the device back key is the way out.
    EXPECT_TRUE(game.findByFile("buttons/back_button_normal.png").empty() ||
                !isShown(*game.findByFile("buttons/back_button_normal.png").at(0)));
    // The shuffle is already done when the tap returns: -1 would mean the pictures stand in no row
    // of the table.
    EXPECT_NE(arrangementRow(), -1);
}

// Were the corner back button ever shown, it would leave as the device back key does.
TEST_F(CoinLayout, theCornerButtonsHandlerEndsTheApplicationAsTheBackKeyDoes) {
    startCoins();
    tapButton("buttons/gameStart_play_normal.png");
    // The handler is called directly because no button is in sight to tap. It needs no sender, and
    // the application counts as ended without another frame being run.
    coinLayer().backPressedCallback(nullptr);
    EXPECT_TRUE(game.hasEnded());
}

// Round every place the board shows an outline in the colour of the picture that belongs
// there, which stays in sight whatever picture stands on the place.
TEST_F(CoinLayout, theBoardOutlinesEachPlaceInItsHomePicturesColour) {
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{1024, 768}}) {
        SCOPED_TRACE(width);
        startCoins(width, height);
        play();
        const float s = std::min(width / 1280.0f, height / 800.0f);
        // The screen is read after play has begun, so the outlines are sampled with the wrong
        // pictures standing on the places.
        const ScreenPixels screen(game);
        ASSERT_TRUE(screen.isRead());
        std::vector<engine::Color3> outlines;
        for (int p = 0; p < kPictures; ++p) {
            const engine::Vec2 corner = coinLayer().place(p);
            const float side = item(0).boundingBox().size.height;
            // Samples the outline halfway down the left side: place(p) is the upper left corner,
            // so the point lies half a picture height below it and 12 design points to its left,
            // which is 9.6 pixels at scale 0.8.
            outlines.push_back(screen.at(static_cast<int>(corner.x - 12 * s),
                                         static_cast<int>(corner.y - side / 2)));
        }
        // Distance of two colours as the sum of their channel differences: 0 for equal ones, 400
        // for (200, 0, 0) against (0, 0, 200).
        const auto apart = [](engine::Color3 a, engine::Color3 b) {
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        };
        // A point 20 design points in from the right edge at half height serves as the plain board
        // colour, (1260, 400) on the design window.
        const engine::Color3 board =
            screen.at(static_cast<int>(width - 20 * s), static_cast<int>(height / 2));
        for (int a = 0; a < kPictures; ++a) {
            EXPECT_GT(apart(outlines[a], board), 40) << a;
            // Starting at a + 1 compares each pair once and never an outline with itself, which
            // makes ten pairs for five places.
            for (int b = a + 1; b < kPictures; ++b) {
                EXPECT_GT(apart(outlines[a], outlines[b]), 60) << a << " and " << b;
            }
        }
    }
}

} // namespace
