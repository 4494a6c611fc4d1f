// The martian on its own: its frames, its flags and a tap while it rises or sinks.
#include "games/mars/GameMars.h"
#include "games/mars/GameMarsItem.h"
#include "mars/MarsTestSupport.h"

namespace {

using MarsItem = MarsTest;

// One animation frame at 24 a second, in seconds. It is not the harness's own frame step.
constexpr double kFrame = 1.0 / 24;

TEST_F(MarsItem, isHiddenOnItsLastFrameAfterSetUpAndPopsUpOnShow) {
    startMars(640, 400);
    startLevel(1);
    GameMarsItem* martian = marsLayer().getItems()->at(3);
    EXPECT_FALSE(martian->isVisible());
    EXPECT_FALSE(martian->getShowed());
    EXPECT_EQ(martian->frameName(), "lev1_mars_anim_040044.png");

    martian->show(1.5F);
    EXPECT_TRUE(martian->isVisible());
    EXPECT_TRUE(martian->getShowed());
    EXPECT_EQ(martian->getStartTime(), 1.5F);
    game.frames(1);
    EXPECT_EQ(martian->frameName(), "lev1_mars_anim_040001.png");
    // Eight frame times and a little more bring the martian to frame 8, where it stays up until it
    // is hidden.
    game.seconds(8 * kFrame + 0.05);
    EXPECT_EQ(martian->frameName(), "lev1_mars_anim_040008.png");

    martian->hide();
    EXPECT_TRUE(martian->getToHide());
    // Four frame times into the sinking, the martian still occupies its place. After ten in all it
    // has been released and is back on its resting frame.
    game.seconds(4 * kFrame);
    EXPECT_TRUE(martian->getShowed()) << "a sinking martian still counts as shown";
    game.seconds(6 * kFrame);
    EXPECT_FALSE(martian->getShowed());
    EXPECT_FALSE(martian->isVisible());
    EXPECT_EQ(martian->frameName(), "lev1_mars_anim_040044.png");
}

TEST_F(MarsItem, aTapWhileRisingOrSinkingHidesItAtOnceForGood) {
    startMars(640, 400);
    startLevel(1);
    GameMarsItem* martian = marsLayer().getItems()->at(5);
    for (const bool sinking : {false, true}) {
        SCOPED_TRACE(sinking ? "sinking" : "rising");
        martian->show(0);
        game.frames(2);
        if (sinking) {
            // 0.4 s is 9.6 animation frames, enough to finish the rise, so this round cuts a real
            // sinking and not a rise.
            game.seconds(0.4);
            martian->hide();
            game.frames(2);
        }
        martian->hideFast();
        EXPECT_FALSE(martian->isVisible());
        EXPECT_FALSE(martian->getShowed());
        EXPECT_FALSE(martian->getToHide());
        // Twelve animation frames pass, time enough for an animation that survived the tap to
        // bring the martian back into view.
        game.seconds(0.5);
        EXPECT_FALSE(martian->isVisible());
        EXPECT_EQ(martian->frameName(), "lev1_mars_anim_060044.png");
    }
    // Shown again straight after a tap, it stays up: the cut-off animation cannot hide it.
    martian->show(0);
    game.frames(3);
    // The order matters here: a sinking is under way when the tap cuts it, and the martian is
    // shown in that same frame. Had the old sinking kept running, it would hide the martian within
    // the following second.
    martian->hide();
    game.frames(2);
    martian->hideFast();
    martian->show(0);
    game.seconds(1);
    EXPECT_TRUE(martian->isVisible());
    EXPECT_TRUE(martian->getShowed());
}

TEST_F(MarsItem, idleLoopPlaysItsStripThenRests) {
    startMars(640, 400);
    startLevel(1);
    GameMarsItem* martian = marsLayer().getItems()->at(0);
    // Clears whatever is already running, so that only the idle loop sets the frame.
    martian->stopAllActions();
    martian->animateForEver();
    // Half a frame extra keeps the check away from a frame change: 20 full steps from frame 1 give
    // frame 21.
    game.seconds(20.5 * kFrame);
    EXPECT_EQ(martian->frameName(), "lev1_mars_anim_010021.png");
    // In all 64.5 frames and a second, about 3.69 s, have passed. The strip ended at 1.83 s and
    // its rest lasts until about 6.83 s, so the last frame stands still.
    game.seconds(44 * kFrame + 1);
    EXPECT_EQ(martian->frameName(), "lev1_mars_anim_010044.png");
    // The round takes 44 frames and 5 seconds' rest; 1.6 frames into the next one.
    game.seconds(3.22);
    EXPECT_EQ(martian->frameName(), "lev1_mars_anim_010002.png") << "the loop starts again";
}

} // namespace
