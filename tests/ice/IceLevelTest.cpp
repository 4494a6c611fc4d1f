// Building an ice floe level: where floes and numbers go on windows of different proportions,
// the level table's counts, and what a level starts from.
#include "games/ice/Fish.h"
#include "games/ice/GameIce.h"
#include "games/ice/IceFloe.h"
#include "games/ice/IceTables.h"
#include "games/ice/Penguin.h"
#include "harness/NodeQueries.h"
#include "ice/IceTestSupport.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

#include <string>

namespace {

using IceLevel = IceTest;

// What one floe and its number should look like. The same index serves both lists, since number i
// belongs to floe i. `floe` is the floe's top left corner (anchor 0, 1) and `number` is the centre
// of the label, both with y growing upwards.
struct Placement {
    int index;
    engine::Vec2 floe;
    engine::Vec2 number;
    bool mirrored;
};

// A window size with the values expected on it. The scale is the smaller of width / 1280 and
// height / 800: 1024x768 gives 0.8 and 0.96, so 0.8, and the font size 50 becomes 40.
struct Window {
    int width;
    int height;
    float scale; // smin
    float fontSize;
    std::vector<Placement> placements;
};

TEST_F(IceLevel, LevelOneFloesAndNumbersOnWindowsOfDifferentProportions) {
    const Window windows[] = {
        // Floe 0: type 1 at -36 538 goes to (50 - 21.168, 800 - 271.69); its number 0.588 x 300
        // right and 0.505 x 202 down. Floe 3: the mirrored type 3 at 414 508, its number
        // 0.588 x 297 right and 0.505 x 220 down.
        {1280,
         800,
         1,
         50,
         {{0, {28.832f, 528.31f}, {205.232f, 426.3f}, false},
          {3, {293.432f, 543.46f}, {468.068f, 432.36f}, true}}},
        // sx 0.8, sy 0.96: the margin and the number's offset follow smin, as the floe does.
        {1024,
         768,
         0.8f,
         40,
         {{0, {23.0656f, 507.1776f}, {164.1856f, 425.5696f}, false},
          {3, {234.7456f, 521.7216f}, {374.4544f, 432.8416f}, true}}},
    };
    // Floe positions stretch with each axis, but the number's offset uses the smaller scale. On
    // 1024x768 floe 0 has y 528.31 x 0.96 = 507.1776, and its number lies 0.8 x 102.01 = 81.608
    // lower, at 425.5696.
    for (const Window& window : windows) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        startIce(window.width, window.height);
        startLevel(1);
        const auto floes = levelFloes();
        const auto numbers = numberLabels();
        // The counts are asserted, not just expected, because the fixed indices below, up to
        // floes[13], would otherwise read past the end.
        ASSERT_EQ(floes.size(), 14u);
        ASSERT_EQ(numbers.size(), 10u);
        for (const Placement& p : window.placements) {
            IceFloe* floe = floes.at(p.index);
            EXPECT_FLOAT_EQ(floe->position().x, p.floe.x) << p.index;
            EXPECT_FLOAT_EQ(floe->position().y, p.floe.y) << p.index;
            EXPECT_EQ(floe->getPos(), floe->position());
            EXPECT_EQ(floe->anchorPoint(), (engine::Vec2{0, 1}));
            EXPECT_FLOAT_EQ(floe->scale(), window.scale);
            EXPECT_EQ(floe->isFlipX(), p.mirrored);
            engine::Label* number = numbers.at(p.index);
            // Labels count from 1 while indices count from 0, so floe 3 carries "4".
            EXPECT_EQ(number->text(), std::to_string(p.index + 1));
            EXPECT_NEAR(number->position().x, p.number.x, 1e-3) << p.index;
            EXPECT_NEAR(number->position().y, p.number.y, 1e-3) << p.index;
            EXPECT_FLOAT_EQ(number->fontSize(), window.fontSize);
            EXPECT_EQ(number->color(), (engine::Color3{255, 180, 0}));
            EXPECT_EQ(number->anchorPoint(), (engine::Vec2{0.5f, 0.5f}));
        }
        // The number is a separate node one step above its floe, so it is drawn over it.
        EXPECT_EQ(floes[0]->zOrder(), 200);
        EXPECT_EQ(numbers[0]->zOrder(), 201);
        // Entries 10 to 13 are plain floes: no number, no hit area.
        for (int i = 10; i < 14; ++i) {
            EXPECT_FALSE(floes[i]->isExercise()) << i;
            EXPECT_EQ(floes[i]->killingArea(), IceFloe::HitArea{}) << i;
        }
    }
}

TEST_F(IceLevel, EveryLevelHasItsNumberedFloesFirstAndTheLastThresholdOfThem) {
    startIce();
    // All floes of each level, plain ones included: level 1 has 14, of which 10 are numbered.
    const int floeCounts[ice::LEVEL_COUNT] = {14, 15, 16, 17, 18, 19, 20, 20, 18, 19, 20, 21};
    // The levels follow one another in a single run, so floes left over from the level before
    // would also upset these counts.
    for (int level = 1; level <= ice::LEVEL_COUNT; ++level) {
        SCOPED_TRACE(level);
        startLevel(level);
        const auto floes = levelFloes();
        const auto numbers = numberLabels();
        EXPECT_EQ(static_cast<int>(floes.size()), floeCounts[level - 1]);
        const int numbered = ice::feedbackThresholds[level - 1][ice::FEEDBACK_STEPS - 1];
        ASSERT_EQ(static_cast<int>(numbers.size()), numbered);
        // Ids follow the list order and the plain floes come last: in level 1 indices 0 to 9 are
        // exercises and 10 to 13 are not.
        for (int i = 0; i < static_cast<int>(floes.size()); ++i) {
            EXPECT_EQ(floes[i]->getId(), i);
            EXPECT_EQ(floes[i]->isExercise(), i < numbered) << i;
        }
        EXPECT_EQ(numbers.back()->text(), std::to_string(numbered));
    }
    // Level 12 fills all 21 places, every one numbered.
    EXPECT_EQ(levelFloes().size(), 21u);
    EXPECT_EQ(numberLabels().size(), 21u);
}

TEST_F(IceLevel, ALevelStartsIdlingWithTheFirstFloeBlinkingAndRewardsHidden) {
    startIce();
    startLevel(2);
    const auto floes = levelFloes();
    // Every floe runs one action; the first has a second one, the blinking that marks it as the
    // floe to tap.
    EXPECT_EQ(floes[0]->numberOfRunningActions(), 2u);
    for (std::size_t i = 1; i < floes.size(); ++i) {
        EXPECT_EQ(floes[i]->numberOfRunningActions(), 1u) << i;
    }
    game.seconds(0.5);
    // Idle frames, no longer the still creation frames.
    EXPECT_TRUE(isFloeFrame(floes[0]->frameName(), "anim_CS6", 49, 77)) << floes[0]->frameName();
    EXPECT_TRUE(isFloeFrame(floes[1]->frameName(), "anim_CS5", 181, 209)) << floes[1]->frameName();
    for (engine::Sprite* star : rewardStars()) {
        EXPECT_FALSE(star->isVisible());
    }
    // The loop above would also pass on an empty list, so the number of stars is checked as well.
    EXPECT_EQ(rewardStars().size(), 3u);
    EXPECT_FALSE(head()->isVisible());
    EXPECT_FALSE(feedbackWord()->isVisible());
    EXPECT_EQ(feedbackWord()->frameName(), "text4.png");
    for (Fish* one : fish()) {
        EXPECT_FALSE(one->isVisible());
    }
    // Asserted because the two lines below index the list.
    ASSERT_EQ(penguins().size(), 2u);
    EXPECT_EQ(penguins()[0]->position(), (engine::Vec2{830, 205}));
    EXPECT_EQ(penguins()[1]->position(), (engine::Vec2{960, 220}));
    EXPECT_EQ(game.findByFile("ice/icegame_background.jpg").size(), 1u);
}

TEST_F(IceLevel, PlayingALevelAgainRebuildsIt) {
    startIce();
    startLevel(1);
    // Makes some progress first, so that the second start has correct floes to reset.
    tapInOrder(2);
    // Selects the level on the layer directly while it is still being played, without passing
    // through an end screen.
    iceLayer().onLevelSelect(1);
    game.frames(1);
    // Nodes surviving from the first round would show here as larger counts, for instance 28 floes
    // instead of 14.
    EXPECT_EQ(levelFloes().size(), 14u);
    EXPECT_EQ(penguins().size(), 2u);
    EXPECT_EQ(fish().size(), 2u);
    EXPECT_EQ(rewardStars().size(), 3u);
    for (IceFloe* floe : levelFloes()) {
        EXPECT_FALSE(floe->getCorrect());
    }
    // The first floe is the one to tap again.
    forgetSounds();
    // With the earlier sounds forgotten, the list must hold exactly the one effect of this tap.
    tapFloe(0);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kTapSound});
}

} // namespace
