// Playing the coin game: the shuffle, press and lift, the drop and its target rule, the sounds
// of a swap, locked pictures, the rewards, one finger at a time and cancelled touches.
#include "coins/CoinTestSupport.h"
#include "games/coins/CoinTables.h"
#include "games/coins/GameCoin.h"
#include "games/coins/GameCoinItem.h"
#include "harness/NodeQueries.h"
#include "platform/engine/Engine.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using CoinPlay = CoinTest;
using Effects = std::vector<std::string>;

void expectNear(engine::Vec2 actual, engine::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

class CoinPlaying : public CoinTest {
  protected:
    void SetUp() override {
        startCoins();
        play();
    }
    // The picture standing on place p.
    [[nodiscard]] int occupantOf(int p) const {
        // The reverse of placeOf, found by asking each picture in turn. The result is -1 when no
        // picture stands on the place.
        for (int i = 0; i < kPictures; ++i) {
            if (placeOf(i) == p) {
                return i;
            }
        }
        return -1;
    }
    // Sends picture `index` home by a swap with whatever stands there.
    void sendHome(int index) {
        dragToPlace(index, index);
        ASSERT_EQ(placeOf(index), index);
        // Gives the put-down animation time to finish, then drops the sounds of the swap so that
        // the test hears just its own.
        game.seconds(0.5);
        forgetSounds();
    }
};

TEST_F(CoinPlaying, everyNewGameStartsOnARowOfTheTableWithNoPictureAtHome) {
    std::set<int> rows;
    // The loop counter hides the fixture's game inside this loop; the helpers called here still
    // reach the fixture's one.
    for (int game = 0; game < 40; ++game) {
        const int row = arrangementRow();
        ASSERT_NE(row, -1) << "game " << game;
        rows.insert(row);
        for (int i = 0; i < kPictures; ++i) {
            EXPECT_NE(placeOf(i), i) << "picture " << i + 1 << " starts at home";
        }
        // Reset comes after the checks, so the arrangement dealt by play() in SetUp is examined as
        // the first of the forty.
        coinLayer().reset();
    }
    EXPECT_EQ(rows.size(), 5u) << "some start arrangements never came";
}

TEST_F(CoinPlaying, holdingAPictureLiftsItWithThePickUpSoundAndItsCentreFollowsTheFinger) {
    GameCoinItem& picture = item(0);
    const engine::Vec2 start = picture.position();
    game.touchDown(0, worldCentre(picture));
    // The press raises the picture to 300 at once, but the sound waits for the hold: there is none
    // after 0.15 seconds and one after 0.25.
    game.seconds(0.15);
    EXPECT_EQ(takeEffects(), Effects{});
    EXPECT_EQ(picture.zOrder(), 300);
    game.seconds(0.1);
    EXPECT_EQ(takeEffects(), Effects{kPickUpSound});
    // Lifting alone moves nothing; the first move after it brings the picture's centre under the
    // finger.
    EXPECT_EQ(picture.position(), start);
    game.touchMove(0, {640, 400});
    expectNear(worldCentre(picture), {640, 400});
    game.seconds(0.5);
    EXPECT_EQ(picture.frameName(), "frame1_7.png");
    game.touchUp(0, {640, 400});
}

TEST_F(CoinPlaying, movingTwoPointsLiftsWithoutTheSoundAndThePictureMovesFromTheNextMove) {
    GameCoinItem& picture = item(1);
    const engine::Vec2 start = picture.position();
    const engine::Vec2 centre = worldCentre(picture);
    game.touchDown(0, centre);
    game.frames(1);
    game.touchMove(0, {centre.x + 1.5f, centre.y});
    game.frames(1);
    // An empty frame name stands for the framed picture, which comes from a file and not from the
    // sprite-frame cache. A move of 1.5 points is therefore not yet a lift.
    EXPECT_EQ(picture.frameName(), "");
    game.touchMove(0, {centre.x + 2, centre.y});
    // The move that reaches two points only starts the lift. The next one shifts the picture by
    // the whole way from the press, 30 points and not 28.
    EXPECT_EQ(picture.position(), start);
    game.frames(1);
    EXPECT_EQ(picture.frameName(), "frame2_1.png");
    game.touchMove(0, {centre.x + 30, centre.y});
    expectNear(picture.position(), {start.x + 30, start.y});
    // Waits past the time at which a held press would sound, to show that a lift by moving stays
    // silent for good.
    game.seconds(0.5);
    EXPECT_EQ(takeEffects(), Effects{});
}

TEST_F(CoinPlaying, aShortTapPlaysTheStoryAndItsSound) {
    GameCoinItem& picture = item(2);
    game.tap(worldCentre(picture));
    EXPECT_EQ(takeEffects(), Effects{storySound(3)});
    game.seconds(2);
    // Two seconds at twelve frames a second are 24 steps, from frame 1 to frame 25.
    EXPECT_EQ(picture.frameName(), "coin3_25.png");
    EXPECT_NE(placeOf(2), -1);
}

TEST_F(CoinPlaying, droppingNearItsOwnStartOrOnNothingReturnsThePictureWithTheWrongSound) {
    const int start = placeOf(0);
    const engine::Vec2 from = item(0).position();
    // Moved a little: its own empty start is the nearest place, and it is never a target.
    drag(0, {worldCentre(item(0)).x + 40, worldCentre(item(0)).y - 30});
    EXPECT_EQ(item(0).position(), from);
    // No pick-up sound is expected because the drag lifts by moving. The held press further down
    // lifts by time, so it is heard before the wrong sound.
    EXPECT_EQ(takeEffects(), (Effects{kWrongSound}));
    // Held and let go without moving: no place is nearer than the start itself.
    game.touchDown(0, worldCentre(item(0)));
    game.seconds(0.3);
    game.touchUp(0, worldCentre(item(0)));
    game.frames(1);
    EXPECT_EQ(placeOf(0), start);
    EXPECT_EQ(takeEffects(), (Effects{kPickUpSound, kWrongSound}));
    // Once the put-down animation has run out, the framed picture is back and the frame name is
    // empty again.
    game.seconds(0.4);
    EXPECT_EQ(item(0).frameName(), "");
}

TEST_F(CoinPlaying, droppingOnALockedPictureReturnsItWithTheWrongSound) {
    // Row 0: pictures 1 and 2 go home in one swap; picture 5 stands on place 3, the place
    // nearest to place 0, so no other place is nearer to the drop than its own start.
    arrangeRow(0);
    sendHome(0);
    ASSERT_FALSE(item(0).movable);
    const int other = 4;
    ASSERT_EQ(placeOf(other), 3);
    const engine::Vec2 from = item(other).position();
    // The drop hits place 0 exactly, yet the locked picture there does not count as a target, so
    // the dragged one goes back to place 3.
    dragToPlace(other, 0);
    EXPECT_EQ(item(other).position(), from);
    EXPECT_EQ(placeOf(0), 0);
    EXPECT_EQ(takeEffects(), (Effects{kWrongSound}));
}

TEST_F(CoinPlaying, aLockedPictureIsNotLiftedButItsTapPlaysTheStory) {
    sendHome(3);
    GameCoinItem& locked = item(3);
    const engine::Vec2 centre = worldCentre(locked);
    game.touchDown(0, centre);
    // Longer than it takes to lift a movable picture, followed by a clear move: a locked picture
    // must neither follow the finger nor take the release for a tap.
    game.seconds(0.5);
    game.touchMove(0, {centre.x + 60, centre.y + 60});
    game.frames(1);
    game.touchUp(0, {centre.x + 60, centre.y + 60});
    game.frames(1);
    EXPECT_EQ(placeOf(3), 3);
    EXPECT_EQ(takeEffects(), Effects{});
    // Held for most of a second, it is still a tap.
    game.touchDown(0, centre);
    // Time does not turn a press on a locked picture into a lift, so letting go without having
    // moved still plays the story.
    game.seconds(0.9);
    game.touchUp(0, centre);
    EXPECT_EQ(takeEffects(), Effects{storySound(4)});
    game.frames(1);
    EXPECT_EQ(locked.frameName(), "coin4_1.png");
    EXPECT_EQ(placeOf(3), 3);
}

// Arrangement row, the picture dragged, the place it is dropped on, what is heard.
struct SwapCase {
    const char* name;
    int row;
    int dragged;
    int place;
    Effects effects;
    // How many pictures are at home after the swap.
    int placed;
};

class CoinSwap : public CoinPlaying, public testing::WithParamInterface<SwapCase> {};

TEST_P(CoinSwap, aSwapPlaysTheCorrectSoundPerPlacementOrTheMissSound) {
    const SwapCase& swap = GetParam();
    arrangeRow(swap.row);
    // Both are read before the drag, because the swap changes who stands where: the target ends up
    // on the place the dragged picture came from.
    const int target = occupantOf(swap.place);
    const int from = placeOf(swap.dragged);
    dragToPlace(swap.dragged, swap.place);
    EXPECT_EQ(placeOf(swap.dragged), swap.place);
    EXPECT_EQ(placeOf(target), from);
    EXPECT_EQ(takeEffects(), swap.effects);
    EXPECT_EQ(coinLayer().homeCount(), swap.placed);
    // A picture is locked exactly when it has landed on the place with its own index. In the case
    // "both", picture 0 goes from place 1 to 0 and picture 1 from 0 to 1, so both lock and two
    // correct sounds are heard.
    EXPECT_EQ(item(swap.dragged).movable, swap.dragged != swap.place);
    EXPECT_EQ(item(target).movable, target != from);
}

// In "none", picture 0 goes to place 4 and the one from there to place 1, so neither is at home
// and the miss sound is played.
INSTANTIATE_TEST_SUITE_P(Swaps, CoinSwap,
                         testing::Values(
                             // Row 0: picture 1 stands on place 1 and picture 2 on place 0.
                             SwapCase{"none", 0, 0, 4, {kMissSound}, 0},
                             SwapCase{"draggedHome", 0, 2, 2, {kCorrectSound}, 1},
                             // Row 1: picture 5 stands on place 2, picture 1 on place 4.
                             SwapCase{"targetHome", 1, 0, 2, {kCorrectSound}, 1},
                             SwapCase{"both", 0, 0, 0, {kCorrectSound, kCorrectSound}, 2}),
                         [](const testing::TestParamInfo<SwapCase>& info) {
                             return std::string(info.param.name);
                         });

struct NearestCase {
    const char* name;
    // Design points the dropped corner lies above the midpoint of places 0 and 3.
    float above;
    // The index of the place that should win.
    int chosen;
};

class CoinNearest : public CoinPlaying, public testing::WithParamInterface<NearestCase> {};

TEST_P(CoinNearest, theTargetIsTheNearestOccupiedPlace) {
    // Row 0: picture 3 starts on place 4, far from places 0 and 3.
    arrangeRow(0);
    const engine::Vec2 p0 = coinLayer().place(0);
    const engine::Vec2 p3 = coinLayer().place(3);
    const engine::Size box = item(2).boundingBox().size;
    // Places are top left corners, so the distance is measured from the picture's top left corner.
    // Place 3 lies above place 0, and a single point off the midpoint decides between them.
    const engine::Vec2 corner{(p0.x + p3.x) / 2, (p0.y + p3.y) / 2 + GetParam().above};
    // The drag leads the picture's centre, so the wanted corner is turned into a centre by half
    // the width to the right and half the height down.
    drag(2, {corner.x + box.width / 2, corner.y - box.height / 2});
    EXPECT_EQ(placeOf(2), GetParam().chosen);
    // The game logs the place it chose, which tells the choice itself apart from a swap that
    // happens to look right.
    EXPECT_EQ(game.countLogLines("minid: " + std::to_string(GetParam().chosen)), 1u);
}

INSTANTIATE_TEST_SUITE_P(Drops, CoinNearest,
                         testing::Values(NearestCase{"nearerToTheUpperPlace", 1, 3},
                                         NearestCase{"nearerToTheLowerPlace", -1, 0}),
                         [](const testing::TestParamInfo<NearestCase>& info) {
                             return std::string(info.param.name);
                         });

// The reach of a drop is design points: the same drop on the design window and on one twice
// as large, where it lies more than 1000 window points from every place, finds the same place.
TEST_F(CoinPlay, theReachOfADropIsMeasuredInDesignPoints) {
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{2560, 1600}}) {
        SCOPED_TRACE(width);
        startCoins(width, height);
        play();
        // Row 0: picture 2 starts on place 0, at the far left.
        arrangeRow(0);
        ASSERT_EQ(placeOf(1), 0);
        const float scale = static_cast<float>(width) / 1280;
        const engine::Vec2 corner = coinLayer().letterboxPoint(1030, 200);
        float nearestDistance = 1e9f;
        int nearest = -1;
        for (int p = 0; p < kPictures; ++p) {
            const engine::Vec2 place = coinLayer().place(p);
            const float d = std::hypot(place.x - corner.x, place.y - corner.y);
            if (d < nearestDistance) {
                nearestDistance = d;
                nearest = p;
            }
        }
        ASSERT_GT(nearestDistance / scale, 500);
        const engine::Size box = item(1).boundingBox().size;
        drag(1, {corner.x + box.width / 2, corner.y - box.height / 2});
        EXPECT_EQ(placeOf(1), nearest);
    }
}

// A drop nearest a picture at home goes back with the wrong-place sound; it never swaps with
// a third picture farther away.
TEST_F(CoinPlaying, aDropOnAPictureAtHomeGoesBackToItsStart) {
    // Row 0: picture 3 stands on place 4; dragged home to place 2, it swaps with picture 4.
    arrangeRow(0);
    dragToPlace(2, 2);
    ASSERT_FALSE(item(2).movable);
    forgetSounds();
    const int dragged = occupantOf(3);
    const engine::Vec2 start = item(dragged).position();
    const std::array<int, 5> before = arrangement();
    dragToPlace(dragged, 2);
    EXPECT_EQ(item(dragged).position(), start);
    EXPECT_EQ(arrangement(), before);
    EXPECT_EQ(takeEffects(), (Effects{kWrongSound}));
    EXPECT_EQ(game.countLogLines("minid: -1"), 1u);
}

TEST_F(CoinPlaying, placementsPopInTheRewardsWithTheirWords) {
    // What one placement brings: the word, its design x, and which of the sprites showing the
    // reward frame pops in.
    struct Step {
        const char* word;
        float wordX;
        const char* reward;
        int rewardIndex;
    };
    const Step steps[] = {{"OK.png", 418, "coin.png", 0},
                          {"FLOT.png", 411, "coin.png", 1},
                          {"SUPER.png", 408, "coin.png", 2}};
    arrangeRow(2);
    // Row 2: the pictures go round in one ring, so three swaps place one each.
    int placed = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.word);
        // Takes the first picture that is not at home. Each swap closes one place of the ring,
        // from five down to two after the third, so there is still one to find on each pass.
        int misplaced = 0;
        while (placeOf(misplaced) == misplaced) {
            ++misplaced;
        }
        dragToPlace(misplaced, misplaced);
        ASSERT_EQ(coinLayer().homeCount(), ++placed);
        engine::Sprite* word = game.findByFrame(step.word).at(0);
        EXPECT_TRUE(isShown(*word));
        EXPECT_EQ(word->position(), coinLayer().letterboxPoint(step.wordX, 387));
        engine::Sprite* reward = game.findByFrame(step.reward).at(step.rewardIndex);
        EXPECT_TRUE(isShown(*reward));
        // The pop-in: from a tenth, over 0.72, 0.48 and 0.72 to 0.6.
        EXPECT_NEAR(reward->scale(), 0.1f, 0.06f);
        // The samples are taken where the scale turns: 0.72 after 0.2 seconds and 0.48 after 0.4.
        // The tolerances allow for frames that do not fall exactly on these moments.
        game.seconds(0.2);
        EXPECT_NEAR(reward->scale(), 0.72f, 0.04f);
        game.seconds(0.2);
        EXPECT_NEAR(reward->scale(), 0.48f, 0.04f);
        game.seconds(0.4);
        // By now the pop-in is over and the scale rests, so it can be compared without slack. At
        // the design window size 0.6 needs no further factor.
        EXPECT_FLOAT_EQ(reward->scale(), 0.6f);
        // Drawn over the pictures, lifted ones too.
        EXPECT_GT(reward->zOrder(), 300);
    }
}

TEST_F(CoinPlaying, aSecondTouchWhileOneIsActiveSelectsNothing) {
    const int first = 0;
    const int second = 1;
    const engine::Vec2 secondStart = item(second).position();
    game.touchDown(0, worldCentre(item(first)));
    game.touchDown(1, worldCentre(item(second)));
    game.seconds(0.3);
    EXPECT_EQ(takeEffects(), Effects{kPickUpSound});
    // 207 is the z order at rest, so the second picture was not even pressed.
    EXPECT_EQ(item(second).zOrder(), 207);
    // The other finger neither moves nor drops the lifted picture.
    game.touchMove(1, {640, 700});
    game.touchUp(1, {640, 700});
    EXPECT_EQ(item(second).position(), secondStart);
    // Lifting the second finger must not free the touch that the first one holds; that happens
    // with the first finger's own release.
    EXPECT_TRUE(coinLayer().isTouchActive());
    game.touchMove(0, {640, 400});
    expectNear(worldCentre(item(first)), {640, 400});
    game.touchUp(0, {640, 400});
    EXPECT_FALSE(coinLayer().isTouchActive());
}

TEST_F(CoinPlaying, aCancelledTouchPutsALiftedPictureBackAndFreesTheTouch) {
    GameCoinItem& picture = item(0);
    const engine::Vec2 start = picture.position();
    game.touchDown(0, worldCentre(picture));
    game.seconds(0.3);
    game.touchMove(0, {640, 400});
    game.touchCancel(0, {640, 400});
    EXPECT_FALSE(coinLayer().isTouchActive());
    // The position is restored at once, while the look still has to run back through the lifted
    // frames before the framed picture returns.
    EXPECT_EQ(picture.position(), start);
    game.frames(1);
    EXPECT_EQ(picture.frameName(), "frame1_7.png");
    game.seconds(0.4);
    EXPECT_EQ(picture.frameName(), "");
    forgetSounds();
    // The next touch is taken: a tap plays the story.
    game.tap(worldCentre(item(1)));
    EXPECT_EQ(takeEffects(), Effects{storySound(2)});
}

TEST_F(CoinPlaying, aCancelledPressPlaysNoStory) {
    game.touchDown(0, worldCentre(item(2)));
    // Two frames are shorter than a hold, so a normal release here would count as a tap and start
    // the story.
    game.frames(2);
    game.touchCancel(0, worldCentre(item(2)));
    game.seconds(0.5);
    EXPECT_EQ(takeEffects(), Effects{});
    EXPECT_FALSE(coinLayer().isTouchActive());
}

TEST_F(CoinPlaying, leavingTheSceneStopsTheStorySoundAndTheMusic) {
    game.tap(worldCentre(item(0)));
    // Zero serves as "not found", which the assertion below relies on.
    unsigned story = 0;
    for (const auto& entry : game.takeAudioJournal()) {
        // Keeps the handle of this very sound, so that the stop found later can be tied to the
        // story and not to some other effect.
        if (entry.call == "playEffect" && entry.path == storySound(1)) {
            story = entry.handle;
        }
    }
    ASSERT_NE(story, 0u);
    // An empty scene takes over, which makes the coin layer leave and release what it holds.
    game.runScene(engine::Scene::create());
    bool storyStopped = false;
    bool musicStopped = false;
    for (const auto& entry : game.takeAudioJournal()) {
        storyStopped = storyStopped || (entry.call == "stopEffect" && entry.handle == story);
        musicStopped = musicStopped || entry.call == "stopMusic";
    }
    EXPECT_TRUE(storyStopped);
    EXPECT_TRUE(musicStopped);
    EXPECT_EQ(game.engine().spriteFrameCache().size(), 0u);
    // Runs on for longer than the 6-second story, so that a callback left over from the old scene
    // would have its chance to fire within the test.
    game.seconds(7);
}

TEST_F(CoinPlaying, afterHandingOverToOtherContentTouchesAndTimeFindNothingToDo) {
    game.touchDown(0, worldCentre(item(1)));
    game.frames(2);
    // Called with a finger still down, so the layer has a press pending when its pictures go. From
    // here on the test must not use item().
    coinLayer().clearTextures();
    // Long enough for the pending press to have become a lift with its sound, had it survived.
    game.seconds(0.5);
    game.touchMove(0, {640, 400});
    game.touchUp(0, {640, 400});
    game.tap({640, 400});
    game.seconds(1);
    EXPECT_EQ(takeEffects(), Effects{});
    EXPECT_TRUE(game.findByClass("GameCoinItem").empty());
}

struct BackCase {
    // Whether play has begun when the key is pressed; otherwise the intro is still up.
    const char* name;
    bool playing;
};

class CoinBackKey : public CoinTest, public testing::WithParamInterface<BackCase> {};

TEST_P(CoinBackKey, endsTheApplication) {
    startCoins();
    if (GetParam().playing) {
        play();
    }
    game.back();
    // The end is looked for after one more frame, which gives the key press time to take effect.
    game.frames(1);
    EXPECT_TRUE(game.hasEnded());
}

TEST_F(CoinPlay, theEndScreensBackEndsTheApplication) {
    startCoins();
    play();
    // Brings up the end screen directly, without solving the puzzle and waiting for the finale.
    coinLayer().levelFailed();
    tapButton("buttons/endscreen_back_normal.png");
    game.frames(1);
    EXPECT_TRUE(game.hasEnded());
}

INSTANTIATE_TEST_SUITE_P(Screens, CoinBackKey,
                         testing::Values(BackCase{"intro", false}, BackCase{"play", true}),
                         [](const testing::TestParamInfo<BackCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
