// One ice floe: its frame names, its hit rectangle by type and direction, and its states.
#include "games/ice/IceFloe.h"

#include "games/ice/IceFrameNames.h"
#include "ice/IceTestSupport.h"
#include "platform/base/Ref.h"
#include "platform/scene/Scene.h"

#include <set>
#include <string>

namespace {

// Adds single floes to a running game, so that a floe's states can be checked without the rules of
// a level. The game must have been started first, because makeFloe needs a running scene.
class IceFloeTest : public IceTest {
  protected:
    // A floe of `type` placed at `corner` on the running game's window, on the stage.
    IceFloe* makeFloe(int type, int direction, engine::Vec2 corner = {100, 500}) {
        engine::Ref<IceFloe> floe = IceFloe::create(IceFloe::creationFrame(type));
        // The anchor is the top left corner, so `corner` is where the floe's picture starts, and
        // it extends right and down from there.
        floe->setAnchorPoint({0, 1});
        floe->initialize(0, corner, direction, type);
        game.runningScene()->addChild(floe.get());
        // The local Ref ends here, so the returned pointer relies on the scene holding the floe as
        // its child.
        return floe.get();
    }
};

// The number is padded with zeros to four digits: 49 becomes 0049 and 537 becomes 0537. The 5 or 6
// before it belongs to the prefix.
TEST(IceFrameNames, FourDigitsBehindThePrefix) {
    struct Case {
        const char* prefix;
        int number;
        const char* name;
    };
    const Case cases[] = {
        {"anim_CS6", 49, "anim_CS60049.png"},  {"anim_CS6", 99, "anim_CS60099.png"},
        {"anim_CS6", 100, "anim_CS60100.png"}, {"anim_CS5", 181, "anim_CS50181.png"},
        {"anim_CS6", 537, "anim_CS60537.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ice::floeFrameName(c.prefix, c.number), c.name);
    }
}

// Each row places a floe with its top left corner at 100,500. Types 4 and 5 expect the empty area
// whatever their direction.
TEST_F(IceFloeTest, HitRectangleByTypeAndDirection) {
    struct Case {
        int width;
        int height;
        int type;
        int direction;
        IceFloe::HitArea area;
    };
    // The offsets from the corner grow with the scale. For type 2 mirrored they are 130.536 right
    // and 63.63 down, giving 230.536 and 436.37; at scale 2 the left edge is 100 + 261.072 =
    // 361.072 and the top 500 - 127.26 = 372.74.
    const Case cases[] = {
        {1280, 800, 2, -1, {230.536, 436.37, 157.584, 81.81}},
        {1280, 800, 1, 1, {217.6, 452.53, 171.696, 115.14}},
        {1280, 800, 2, 1, {221.128, 443.44, 162.288, 90.9}},
        {1280, 800, 3, 1, {211.72, 434.35, 183.456, 106.05}},
        {1280, 800, 1, -1, {230.536, 451.52, 157.584, 115.14}},
        {1280, 800, 3, -1, {218.776, 436.37, 179.928, 108.07}},
        {1280, 800, 4, 1, {}},
        {1280, 800, 5, -1, {}},
        // The rectangle follows the smaller scale factor (here 2 of 2 x 2.5).
        {2560, 2000, 2, -1, {361.072, 372.74, 315.168, 163.62}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " type " << c.type
                                        << " direction " << c.direction);
        // The rows for 1280 share one game and must stand before any other size, since a game that
        // is already running is not restarted for them.
        if (!game.isStarted() || c.width != 1280) {
            startIce(c.width, c.height);
        }
        const IceFloe::HitArea area = makeFloe(c.type, c.direction)->killingArea();
        EXPECT_NEAR(area.left, c.area.left, 1e-9);
        EXPECT_NEAR(area.top, c.area.top, 1e-9);
        EXPECT_NEAR(area.width, c.area.width, 1e-9);
        EXPECT_NEAR(area.height, c.area.height, 1e-9);
    }
}

// The top is the upper edge and y grows upwards, so this area spans x from 10 to 60 and y from 60
// to 100, all four limits excluded.
TEST(IceFloeHitArea, EdgesAreOutside) {
    const IceFloe::HitArea area{10, 100, 50, 40};
    EXPECT_TRUE(area.contains({11, 99}));
    EXPECT_TRUE(area.contains({59, 61}));
    EXPECT_FALSE(area.contains({10, 80}));
    EXPECT_FALSE(area.contains({60, 80}));
    EXPECT_FALSE(area.contains({30, 100}));
    EXPECT_FALSE(area.contains({30, 60}));
    // An empty area contains nothing, not even its own corner, which is how a floe without a hit
    // area stays untouchable.
    EXPECT_FALSE(IceFloe::HitArea{}.contains({0, 0}));
}

TEST_F(IceFloeTest, APlainFloeOnlyIdles) {
    startIce();
    IceFloe* plain = makeFloe(4, 1);
    EXPECT_EQ(plain->frameName(), "anim_CS50445.png");
    EXPECT_FALSE(plain->isExercise());
    plain->goIdle();
    game.frames(1);
    // Calls the three state changes in turn on the same floe. A plain floe has to ignore them all:
    // still one idle action, neither disabled nor correct, and fully opaque.
    for (auto go : {&IceFloe::goTouch, &IceFloe::goCorrect, &IceFloe::goWrong}) {
        (plain->*go)();
        game.seconds(0.5);
        EXPECT_TRUE(isFloeFrame(plain->frameName(), "anim_CS5", 445, 473)) << plain->frameName();
        EXPECT_EQ(plain->numberOfRunningActions(), 1u);
        EXPECT_FALSE(plain->getDisabled());
        EXPECT_FALSE(plain->getCorrect());
        EXPECT_EQ(plain->opacity(), 255);
    }
    EXPECT_EQ(plain->killingArea(), IceFloe::HitArea{});
}

TEST_F(IceFloeTest, IdleRunsItsTypesFramesAtAPaceDrawnAtEveryCall) {
    startIce();
    IceFloe* floe = makeFloe(2, 1);
    // A set keeps distinct counts only, so its size tells whether the pace varied.
    std::set<int> framesToThirdPicture;
    for (int call = 0; call < 12; ++call) {
        floe->goIdle();
        int frames = 0;
        // Steps before it looks, because the floe may still show picture 183 from the round
        // before.
        do {
            game.frames(1);
            ++frames;
        } while (floe->frameName() != "anim_CS50183.png" && frames < 30);
        // 12 to 23 pictures a second: the third shows after 2/23 to 2/12 s.
        EXPECT_GE(frames, 5);
        EXPECT_LE(frames, 11);
        framesToThirdPicture.insert(frames);
    }
    // A pace drawn once and kept would give the same count in all twelve rounds.
    EXPECT_GT(framesToThirdPicture.size(), 1u);

    IceFloe* type1 = makeFloe(1, 1);
    type1->goIdle();
    game.seconds(0.3);
    EXPECT_TRUE(isFloeFrame(type1->frameName(), "anim_CS6", 49, 77)) << type1->frameName();
}

TEST_F(IceFloeTest, CorrectRestsOnItsLastFrameDisabled) {
    startIce();
    IceFloe* floe = makeFloe(1, 1);
    floe->goTouch();
    game.seconds(0.2);
    EXPECT_TRUE(isFloeFrame(floe->frameName(), "anim_CS6", 79, 111)) << floe->frameName();
    // The flags are set by the call itself, before any frame has run; the pictures follow with the
    // next frame.
    floe->goCorrect();
    EXPECT_TRUE(floe->getDisabled());
    EXPECT_TRUE(floe->getCorrect());
    game.frames(1);
    EXPECT_EQ(floe->frameName(), "anim_CS60113.png");
    // Pictures 113 to 130 are 18, at 24 a second 0.75 s; the extra half second shows that the last
    // one stays.
    game.seconds(18.0 / 24 + 0.5);
    EXPECT_EQ(floe->frameName(), "anim_CS60130.png");
    // No action is left, so the floe does not slip back into its idle.
    EXPECT_EQ(floe->numberOfRunningActions(), 0u);
    EXPECT_EQ(floe->opacity(), 255);
    EXPECT_TRUE(floe->isVisible());
}

TEST_F(IceFloeTest, WrongAfterCorrectSinksThenFadesAndResetBringsItBack) {
    startIce();
    IceFloe* floe = makeFloe(3, -1);
    EXPECT_TRUE(floe->isFlipX());
    floe->goCorrect();
    // One second outlasts the 0.75 s of the correct pictures, so the wrong state starts from a
    // floe at rest.
    game.seconds(1);
    floe->goWrong();
    game.frames(1);
    EXPECT_EQ(floe->frameName(), "anim_CS60396.png");
    // Pictures 396 to 442 are 47, at 24 a second about 1.96 s. The fade starts only after them, so
    // the opacity is still high here.
    game.seconds(47.0 / 24);
    EXPECT_EQ(floe->frameName(), "anim_CS60442.png");
    EXPECT_GT(floe->opacity(), 200);
    // The fade takes half a second: after 0.25 s the opacity is about half of 255, and 0.3 s later
    // it has reached 0.
    game.seconds(0.25);
    EXPECT_NEAR(floe->opacity(), 128, 20);
    game.seconds(0.3);
    EXPECT_EQ(floe->opacity(), 0);
    game.seconds(2);
    EXPECT_EQ(floe->opacity(), 0);
    EXPECT_TRUE(floe->getDisabled());

    // Undoes what both states left behind: the opacity, the visibility and the two flags.
    floe->reset();
    EXPECT_EQ(floe->opacity(), 255);
    EXPECT_TRUE(floe->isVisible());
    EXPECT_FALSE(floe->getDisabled());
    EXPECT_FALSE(floe->getCorrect());
}

TEST_F(IceFloeTest, BlinkRunsBesideTheIdleAndEndsShown) {
    startIce();
    IceFloe* floe = makeFloe(1, 1);
    floe->goIdle();
    floe->goBlink();
    // The idle and the blink are separate actions, so the pictures go on changing while the floe
    // flashes.
    EXPECT_EQ(floe->numberOfRunningActions(), 2u);
    int hiddenFrames = 0;
    for (int i = 0; i < 85; ++i) {
        game.frames(1);
        hiddenFrames += floe->isVisible() ? 0 : 1;
    }
    EXPECT_GT(hiddenFrames, 20);
    // By now the blink has run out by itself. It must leave the floe visible, whichever half of a
    // flash it ended on.
    game.seconds(0.2);
    EXPECT_TRUE(floe->isVisible());
    EXPECT_EQ(floe->numberOfRunningActions(), 1u);
    // A state change stops the blink, and the floe is shown.
    floe->goBlink();
    game.seconds(0.1);
    floe->goTouch();
    EXPECT_TRUE(floe->isVisible());
    EXPECT_EQ(floe->numberOfRunningActions(), 1u);
}

TEST_F(IceFloeTest, EveryStateOfEveryLookFindsItsFrames) {
    startIce();
    std::vector<IceFloe*> floes;
    // Covers all five types, the even ones mirrored.
    for (int type = 1; type <= 5; ++type) {
        floes.push_back(makeFloe(type, type % 2 == 0 ? -1 : 1));
    }
    // Each state runs through all its frames: idle at its slowest pace, the others at 24 a
    // second.
    const struct {
        void (IceFloe::*go)();
        double seconds;
    } states[] = {
        {&IceFloe::goIdle, 29.0 / 12 + 0.1},
        {&IceFloe::goTouch, 33.0 / 24 + 0.1},
        {&IceFloe::goCorrect, 18.0 / 24 + 0.1},
        {&IceFloe::goWrong, 47.0 / 24 + 0.1},
    };
    for (const auto& state : states) {
        for (IceFloe* floe : floes) {
            (floe->*state.go)();
        }
        game.seconds(state.seconds);
    }
    // A frame that cannot be found leaves a warning, so an empty list means that all the pictures
    // asked for were there.
    EXPECT_EQ(missingAssetWarnings(), std::vector<std::string>{});
}

} // namespace
