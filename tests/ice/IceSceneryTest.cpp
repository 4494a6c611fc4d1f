// The living scenery of the ice floe game: the penguins' moods, the fish's jumps and the dog's
// eyes.
#include "games/ice/Fish.h"
#include "games/ice/IceTables.h"
#include "games/ice/Penguin.h"
#include "ice/IceTestSupport.h"
#include "platform/scene/Sprite.h"

#include <string>

namespace {

using IceScenery = IceTest;

// Running the droop into a cheer shows that a new mood replaces the old one: the penguin has a
// single running action throughout, and the frame jumps from the cheer range straight to 81.
TEST_F(IceScenery, ADroopCutsACheerAndThePenguinIdlesWhenItEnds) {
    startIce();
    startLevel(1);
    Penguin* first = penguins().at(0);
    EXPECT_LE(frameNumber(first->frameName(), "penguin1_"), 79);
    first->goHappy();
    game.frames(1);
    EXPECT_EQ(first->frameName(), "penguin1_116.png");
    game.seconds(0.5);
    EXPECT_GT(frameNumber(first->frameName(), "penguin1_"), 116);
    first->goSad();
    game.frames(1);
    EXPECT_EQ(first->frameName(), "penguin1_81.png");
    EXPECT_EQ(first->numberOfRunningActions(), 1u);
    // The droop has 34 frames from 81, about 1.42 s at 24 a second. Stopping 0.1 s short lands
    // near frame 112, and the 0.2 s that follow cross the end into the idle range up to 79.
    game.seconds(34.0 / 24 - 0.1);
    EXPECT_GE(frameNumber(first->frameName(), "penguin1_"), 110);
    game.seconds(0.2);
    EXPECT_LE(frameNumber(first->frameName(), "penguin1_"), 79);
    EXPECT_EQ(first->numberOfRunningActions(), 1u);

    // The second penguin's ranges differ: a cheer from 114 to 159.
    Penguin* second = penguins().at(1);
    second->goHappy();
    // 114 to 159 is 46 frames. Stopping 0.03 s before their end still falls within the last one,
    // so the exact name can be compared.
    game.seconds(46.0 / 24 - 0.03);
    EXPECT_EQ(second->frameName(), "penguin2_159.png");
    game.seconds(0.1);
    EXPECT_LE(frameNumber(second->frameName(), "penguin2_"), 79);
}

TEST_F(IceScenery, NoFishJumpsBeforeFiveSecondsThenOneAtItsLevelsPlaces) {
    startIce(1280, 800, 7);
    startLevel(3);
    game.seconds(4.9);
    for (Fish* one : fish()) {
        EXPECT_FALSE(one->isVisible());
    }
    game.seconds(0.2);
    int jumping = 0;
    for (Fish* one : fish()) {
        if (!one->isVisible()) {
            continue;
        }
        ++jumping;
        EXPECT_EQ(one->numberOfRunningActions(), 1u);
        bool atAPlace = false;
        for (int r = 0; r < ice::FISH_JUMP_PLACES; ++r) {
            // The table is flat, with FISH_JUMP_PLACES entries for each level, so level 3 starts
            // at index 2 * FISH_JUMP_PLACES.
            const ice::JumpPoint p = ice::fishJumpPoints[2 * ice::FISH_JUMP_PLACES + r];
            // Table places are scaled by 0.588 and 0.505 for the 1280 by 800 window, and y is
            // turned over because the scene counts it upwards.
            atAPlace = atAPlace ||
                       (one->position() == engine::Vec2{static_cast<float>(p.x * 0.588),
                                                        static_cast<float>(800 - p.y * 0.505)});
        }
        EXPECT_TRUE(atAPlace) << one->position().x << " " << one->position().y;
    }
    EXPECT_EQ(jumping, 1);
}

TEST_F(IceScenery, AJumpIsNotStoppedByTheNextAndLeavesTheFishOnItsLastFrame) {
    startIce();
    startLevel(1);
    Fish* orange = fish().at(0);
    orange->goJump();
    game.seconds(4);
    orange->goJump();
    EXPECT_EQ(orange->numberOfRunningActions(), 2u);
    // A jump takes 142 frames, about 5.92 s. The first ends here at roughly 6.02 s, while the one
    // begun at 4 s runs on to about 9.92 s.
    game.seconds(142.0 / 24 - 4 + 0.1);
    EXPECT_EQ(orange->numberOfRunningActions(), 1u);
    game.seconds(4);
    EXPECT_EQ(orange->numberOfRunningActions(), 0u);
    EXPECT_EQ(orange->frameName(), "fish_orange_142.png");
    EXPECT_TRUE(orange->isVisible());
}

TEST_F(IceScenery, TheDogsEyesLookAboutForever) {
    startIce();
    startLevel(1);
    auto eyes = game.findByFrame("rusty_eyes_1.png");
    ASSERT_EQ(eyes.size(), 1u);
    engine::Sprite* dogEyes = eyes.front();
    EXPECT_EQ(dogEyes->position(), (engine::Vec2{70, 765}));
    EXPECT_EQ(dogEyes->anchorPoint(), (engine::Vec2{0, 1}));
    // One second is 24 frame steps from frame 1, hence frame 25.
    game.seconds(1);
    EXPECT_EQ(dogEyes->frameName(), "rusty_eyes_25.png");
    // 130 frames at 24 a second, then from the first again.
    game.seconds(130.0 / 24 - 1 + 0.02);
    EXPECT_EQ(dogEyes->frameName(), "rusty_eyes_1.png");
}

} // namespace
