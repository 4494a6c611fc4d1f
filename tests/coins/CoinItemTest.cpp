// One coin-game picture: its looks, the exact home test, the cloud puff and which looks stop
// a running story.
#include "coins/CoinTestSupport.h"
#include "games/coins/GameCoin.h"
#include "games/coins/GameCoinItem.h"
#include "harness/NodeQueries.h"
#include "platform/engine/Engine.h"
#include "platform/resources/SpriteFrame.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <functional>
#include <string>

namespace {

using CoinItem = CoinTest;

// Counts what a picture reports.
struct Recorder : GameCoinDelegate {
    int homes = 0;
    int storyEnds = 0;
    void nextLevel() override { ++homes; }
    void onAnimationItemEnd() override { ++storyEnds; }
};

// The picture shows its framed-picture file, whole.
bool showsFramedPicture(const GameCoinItem& picture) {
    const std::string file = "coins/frames/sframe" + std::to_string(picture.id) + ".png";
    const engine::SpriteFrame* frame = picture.spriteFrame();
    // The null test comes first, so a picture without a frame gives false instead of a crash. The
    // rectangle must start at (0, 0) and match the content size, which rules out a cut-out of a
    // larger texture.
    return frame != nullptr &&
           frame->texture() == engine::Engine::current().textureCache().find(file) &&
           frame->rect().origin == (engine::Vec2{0, 0}) &&
           frame->rect().size == picture.contentSize();
}

class CoinItemLooks : public CoinTest {
  protected:
    void SetUp() override {
        startCoins();
        play();
        picture = &item(0);
        // From here on homes and story ends reach the recorder and not the board, so nothing on
        // the board reacts to them.
        picture->delegate = &recorder;
    }
    // The recorder is destroyed before the base fixture, so the picture must point back to the
    // board by then.
    void TearDown() override { picture->delegate = &coinLayer(); }

    GameCoinItem* picture = nullptr;
    Recorder recorder;
};

TEST_F(CoinItemLooks, framedPictureHasTheSizeOfTheFirstStoryFrame) {
    EXPECT_TRUE(showsFramedPicture(*picture));
    EXPECT_EQ(picture->contentSize(), (engine::Size{240, 240}));
    EXPECT_TRUE(picture->movable);
}

TEST_F(CoinItemLooks, storyPlaysItsFramesAtTwelveASecondAndReportsItsEnd) {
    picture->playStory();
    game.frames(1);
    EXPECT_EQ(picture->frameName(), "coin1_1.png");
    game.seconds(3);
    // Twelve frames a second for 3 s is 36 steps on from frame 1, so frame 37. Another 3 s would
    // reach 73, but the story has 72 frames and ends after 6 s.
    EXPECT_EQ(picture->frameName(), "coin1_37.png");
    game.seconds(3);
    EXPECT_EQ(picture->frameName(), "coin1_72.png");
    EXPECT_EQ(recorder.storyEnds, 1);
    // The last story frame stays until another look replaces it.
    game.seconds(1);
    EXPECT_EQ(picture->frameName(), "coin1_72.png");
}

TEST_F(CoinItemLooks, anEndedStoryGivesWayToTheFramedPictureOnceLiftedAndPutDown) {
    picture->playStory();
    // The story takes 6 s, so 6.2 s is past its end. Lifting then runs up to frame1_7, and putting
    // down starts from that same frame.
    game.seconds(6.2);
    picture->takeCoin();
    game.seconds(0.5);
    EXPECT_EQ(picture->frameName(), "frame1_7.png");
    picture->putCoin();
    game.frames(1);
    EXPECT_EQ(picture->frameName(), "frame1_7.png");
    game.seconds(0.4);
    EXPECT_TRUE(showsFramedPicture(*picture));
}

struct CutCase {
    const char* name;
    std::function<void(GameCoinItem&)> look;
    int storyEnds;
};

class CoinStoryCut : public CoinItemLooks, public testing::WithParamInterface<CutCase> {};

// The story has 5 s left when the look comes, and one restarted then needs 6 s, so waiting 7 s
// covers both. For playStory the one end is that of the second run: had the first gone on too, the
// count would be 2.
TEST_P(CoinStoryCut, onlyPutCoinLetsARunningStoryEnd) {
    picture->playStory();
    game.seconds(1);
    GetParam().look(*picture);
    game.seconds(7);
    EXPECT_EQ(recorder.storyEnds, GetParam().storyEnds);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, CoinStoryCut,
    testing::Values(CutCase{"takeCoin", [](GameCoinItem& p) { p.takeCoin(); }, 0},
                    CutCase{"playStory", [](GameCoinItem& p) { p.playStory(); }, 1},
                    CutCase{"showFirstFrame", [](GameCoinItem& p) { p.showFirstFrame(); }, 0},
                    CutCase{"reset", [](GameCoinItem& p) { p.reset(); }, 0},
                    CutCase{"putCoin", [](GameCoinItem& p) { p.putCoin(); }, 1}),
    [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

TEST_F(CoinItemLooks, checkOnePointAwayFromHomeDoesNothing) {
    const engine::Vec2 home = picture->homePosition;
    // Home is compared without tolerance, so one point off on a single axis already leaves the
    // picture movable and the delegate uncalled.
    for (engine::Vec2 near : {engine::Vec2{home.x + 1, home.y}, engine::Vec2{home.x, home.y - 1}}) {
        picture->setPosition(near);
        picture->check();
        EXPECT_TRUE(picture->movable);
        EXPECT_EQ(recorder.homes, 0);
        EXPECT_FALSE(picture->clouds->isVisible());
    }
}

TEST_F(CoinItemLooks, checkAtHomeLocksThePictureAndPuffsTheCloudAboveEveryPicture) {
    picture->setPosition(picture->homePosition);
    picture->check();
    EXPECT_FALSE(picture->movable);
    EXPECT_EQ(recorder.homes, 1);

    engine::Sprite* clouds = picture->clouds;
    EXPECT_TRUE(isShown(*clouds));
    // The cloud is a child of the board and not of the picture, so its z order competes directly
    // with the pictures'. Its 700 also clears the 300 of a lifted picture.
    EXPECT_EQ(clouds->parent(), &coinLayer());
    EXPECT_EQ(clouds->anchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_EQ(clouds->position(),
              (engine::Vec2{picture->homePosition.x - 75, picture->homePosition.y + 125}));
    for (int i = 0; i < kPictures; ++i) {
        EXPECT_GT(clouds->zOrder(), item(i).zOrder());
    }
    EXPECT_EQ(clouds->zOrder(), 700);
    game.frames(1);
    EXPECT_EQ(clouds->frameName(), "clouds1.png");
    // 20 frames at 1/12 s, then the last frame stays.
    game.seconds(2);
    EXPECT_EQ(clouds->frameName(), "clouds20.png");
    EXPECT_TRUE(clouds->isVisible());
    // Twenty frames take about 1.67 s, so after 2 s the puff has run out, and no action is left to
    // loop it.
    EXPECT_EQ(clouds->numberOfRunningActions(), 0u);
}

TEST_F(CoinItemLooks, resetUnlocksAndFramesButLeavesTheCloud) {
    picture->setPosition(picture->homePosition);
    picture->check();
    game.seconds(2);
    // Another look is shown first, so the framed picture seen below can only come from reset().
    picture->showFirstFrame();
    EXPECT_EQ(picture->frameName(), "coin1_1.png");
    picture->reset();
    EXPECT_TRUE(picture->movable);
    EXPECT_TRUE(showsFramedPicture(*picture));
    EXPECT_TRUE(picture->clouds->isVisible());
    EXPECT_EQ(picture->clouds->frameName(), "clouds20.png");
}

TEST_F(CoinItem, cloudPuffScalesWithTheLetterbox) {
    startCoins(1920, 1080);
    play();
    GameCoinItem& picture = item(2);
    picture.setPosition(picture.homePosition);
    picture.check();
    // The scale is the smaller of 1920/1280 = 1.5 and 1080/800 = 1.35. The cloud's offsets grow
    // with it, 75 to 101.25 and 125 to 168.75.
    EXPECT_FLOAT_EQ(picture.clouds->scale(), 1.35f);
    EXPECT_NEAR(picture.clouds->position().x, picture.homePosition.x - 75 * 1.35f, 1e-3);
    EXPECT_NEAR(picture.clouds->position().y, picture.homePosition.y + 125 * 1.35f, 1e-3);
}

} // namespace
