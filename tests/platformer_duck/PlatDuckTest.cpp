/*
 * Drives ducks through standing, walking, tube rides, the kill, the closing hop and the blink, on
 * a real engine stepped by hand at 60 frames a second. The tests set a phase and a direction, call
 * iterate for each step of movement and draw frames to let animations run. They then read the
 * duck's state, the calls made to its listener and the audio engine's journal. Reading the journal
 * empties it, so each count covers only what happened since the previous read. Movement and
 * animation are separate: drawing frames does not take walking steps, and iterate does not advance
 * a strip.
 */
#include "games/platformer/actors/PlatDuck.h"

#include "platform/audio/AudioEngine.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/engine/Engine.h"
#include "platform/resources/SpriteFrame.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/Texture.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

#include <SDL.h>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace platformer {
namespace {

// Three colours to a row, in the order blue, green, red. The first row doubles as a table from
// colour number to walk strip in makeDuck, so it must stay first and in this order.
constexpr const char* FAMILIES[] = {
    "01_blue_walk_anim00",       "02_green_walk_anim00",       "03_red_walk_anim00",
    "07_blue_walk_down2_anim00", "08_green_walk_down2_anim00", "09_red_walk_down2_anim00",
    "04_blue_walk_down_anim00",  "05_green_walk_down_anim00",  "06_red_walk_down_anim00",
    "10_blue_tube_down_anim00",  "11_green_tube_down_anim00",  "12_red_tube_down_anim00",
    "13_blue_tube_anim00",       "14_green_tube_anim00",       "15_red_tube_anim00"};
constexpr const char* FOOTSTEPS = "platformers/sounds/Duck_Feet_Loop.mp3";
constexpr const char* SLIDE_DOWN = "platformers/sounds/Slide_Down.mp3";
constexpr const char* SLIDE_UP = "platformers/sounds/Slide_Up.mp3";

std::string frameName(const char* family, int frame) {
    char name[128];
    // The family already ends in two zeros and the number is padded to two digits, so frame 5 of
    // the blue walk is 01_blue_walk_anim0005.png and frame 12 is 01_blue_walk_anim0012.png.
    std::snprintf(name, sizeof name, frame < 10 ? "%s0%d.png" : "%s%d.png", family, frame);
    return name;
}

// Counts the calls a duck makes to its listener, so that a test can check that a report came
// exactly once or not at all.
struct RecordingListener : PlatDelegate {
    int killed = 0;
    int cancelled = 0;
    int piping = 0;
    void killingFase2() override { ++killed; }
    void cancelTarget() override { ++cancelled; }
    void willPipe() override { ++piping; }
};

// A running engine with a scene, every duck frame as a small stand-in picture, and one duck.
class PlatDuckTest : public ::testing::Test {
  protected:
    // The engine has to be running before its frame cache can be filled, and the scene has to be
    // running before drawn frames can advance a duck's actions.
    PlatDuckTest() {
        engine::Engine::start(engine::EngineConfig{});
        auto& frames = engine::Engine::current().spriteFrameCache();
        auto* texture = engine::Texture::createFromSurface(
            SDL_CreateRGBSurfaceWithFormat(0, 40, 50, 32, SDL_PIXELFORMAT_RGBA32));
        for (const char* family : FAMILIES) {
            // The longest strip, the slope walk, has 33 frames. The shorter families get names
            // they never use, which does no harm. All the frames share one texture, so the tests
            // tell them apart by name alone.
            for (int frame = 1; frame <= 33; ++frame) {
                frames.addSpriteFrame(engine::SpriteFrame::createWithTexture(texture),
                                      frameName(family, frame));
            }
        }
        scene = engine::Scene::create();
        director().runWithScene(scene);
    }
    // GoogleTest builds a new fixture for each test, so each one starts with a fresh engine, cache
    // and journal.
    ~PlatDuckTest() override { engine::Engine::shutdown(); }

    static engine::Director& director() { return engine::Engine::current().director(); }

    // The colour becomes the duck's tag. The start is in window points and is not multiplied by sx
    // and sy here, so a test on a scaled window passes a start it has already scaled. The duck
    // joins the scene because its actions advance only there.
    PlatDuck* makeDuck(int colour, engine::Vec2 start, float sx = 1, float sy = 1) {
        PlatDuck* duck = PlatDuck::create(frameName(FAMILIES[colour], 1).c_str());
        duck->setTag(colour);
        duck->setListener(&listener);
        duck->initialize(start, sx, sy);
        scene->addChild(duck);
        return duck;
    }
    void runSeconds(float seconds) {
        // Adding a half rounds to the nearest whole frame. Without it, a product that falls just
        // under a whole number in float arithmetic would lose a frame.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) {
            director().drawFrame(1.0f / 60);
        }
    }
    // How often each effect was started since the journal was last read; reads it.
    static std::map<std::string, int> effectsPlayed() {
        std::map<std::string, int> played;
        for (const auto& entry : engine::Engine::current().audio().takeJournal()) {
            // The comparison adds 1 for a start and 0 for other calls, so stopping an effect does
            // not count as playing it.
            played[entry.path] += entry.call == "playEffect";
        }
        return played;
    }
    // This empties the whole journal, so slide sounds recorded before the call can no longer be
    // counted afterwards.
    static int footstepsPlayed() { return effectsPlayed()[FOOTSTEPS]; }
    // Let a tube ride (or any other animation) run to its end.
    void finishRide() { runSeconds(1.2f); }

    engine::Scene* scene = nullptr;
    RecordingListener listener;
};

TEST_F(PlatDuckTest, AFrameThatIsNotInTheCacheMakesNoDuck) {
    EXPECT_EQ(PlatDuck::create("no_such_duck.png"), nullptr);
    EXPECT_NE(PlatDuck::create("01_blue_walk_anim0001.png"), nullptr);
}

TEST_F(PlatDuckTest, ResetPutsTheDuckAtItsStartStanding) {
    PlatDuck* duck = makeDuck(0, {300, 200});
    duck->setFase(PHASE_FLOOR);
    duck->setD(2, 0);
    // One step moves the duck off its start, so the position check below proves that reset brings
    // it back.
    duck->iterate();
    duck->reset();
    EXPECT_EQ(duck->position(), (engine::Vec2{300, 200}));
    EXPECT_EQ(duck->getFase(), PHASE_STANDING);
    EXPECT_EQ(duck->getD(), (engine::Vec2{0, 0}));
    // -1 means no step limit is in force; a limited walk counts down from 50.
    EXPECT_EQ(duck->getStepsLeft(), -1);
}

TEST_F(PlatDuckTest, AskingForThePhaseItHasLeavesTheWalkAlone) {
    PlatDuck* duck = makeDuck(0, {300, 200});
    duck->setFase(PHASE_FLOOR);
    EXPECT_EQ(footstepsPlayed(), 1);
    // A quarter of a second is about six frames of the walk, which takes the strip away from its
    // beginning before the same phase is asked for again.
    runSeconds(0.25f);
    const std::string frameBefore = duck->frameName();

    duck->setFase(PHASE_FLOOR);

    EXPECT_EQ(footstepsPlayed(), 0);
    EXPECT_EQ(duck->numberOfRunningActions(), 1u);
    EXPECT_EQ(duck->frameName(), frameBefore);
    EXPECT_TRUE(duck->isWalking());
}

TEST_F(PlatDuckTest, ChangingThePhaseStopsTheOldFootstepsFirst) {
    PlatDuck* duck = makeDuck(0, {300, 200});
    duck->setFase(PHASE_FLOOR);
    // The last journal entry is the start of the floor walk's footsteps, and its handle identifies
    // that sound. Taking the journal here also leaves the next read with only the calls of the
    // phase change.
    const unsigned floorSteps = engine::Engine::current().audio().takeJournal().back().handle;

    duck->setFase(PHASE_PIPE);

    const auto calls = engine::Engine::current().audio().takeJournal();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].call, "stopEffect");
    EXPECT_EQ(calls[0].handle, floorSteps);
    EXPECT_EQ(calls[1].call, "playEffect");
    EXPECT_EQ(calls[1].path, FOOTSTEPS);
    // The ride into a tube stops the pipe's footsteps and plays none.
    duck->goPipeDown();
    const auto rideCalls = engine::Engine::current().audio().takeJournal();
    ASSERT_EQ(rideCalls.size(), 2u);
    EXPECT_EQ(rideCalls[0].call, "stopEffect");
    EXPECT_EQ(rideCalls[0].handle, calls[1].handle);
    EXPECT_EQ(rideCalls[1].path, SLIDE_DOWN);
    EXPECT_FALSE(duck->isWalking());
}

TEST_F(PlatDuckTest, EachPhaseShowsItsOwnFamilyAtItsFrameTime) {
    struct Case {
        int phase;
        const char* frameAfterAWhile;
    };
    // 1/24 s a frame: 1.3 s in, 31 frames have passed, so the floor walk (11 frames) shows its
    // frame 10, the pipe walk (24 frames) its frame 8 and the slope walk (33 frames) its frame 32.
    const Case cases[] = {{PHASE_FLOOR, "01_blue_walk_anim0010.png"},
                          {PHASE_PIPE, "07_blue_walk_down2_anim0008.png"},
                          {PHASE_SLOPE_LEFT, "04_blue_walk_down_anim0032.png"},
                          {PHASE_SLOPE_RIGHT, "04_blue_walk_down_anim0032.png"}};
    for (const Case& c : cases) {
        PlatDuck* duck = makeDuck(0, {300, 200});
        duck->setFase(c.phase);
        // The time is 31.2 strip frames, clear of a boundary. The strips loop, so the floor walk
        // is at 31 mod 11 = 9, its tenth frame, and the pipe walk at 31 mod 24 = 7, its eighth.
        runSeconds(1.3f);
        EXPECT_EQ(duck->frameName(), c.frameAfterAWhile) << "phase " << c.phase;
        EXPECT_TRUE(duck->isWalking());
        // The duck leaves the scene so that the next case runs with its own duck alone.
        duck->removeFromParent();
    }
}

TEST_F(PlatDuckTest, OnlyTheBlueDuckPlaysFootsteps) {
    for (int colour = 0; colour < 3; ++colour) {
        PlatDuck* duck = makeDuck(colour, {300, 200});
        duck->setFase(PHASE_FLOOR);
        duck->refreshSound();
        // The blue duck starts its footsteps twice, once on entering the floor phase and once more
        // for refreshSound.
        EXPECT_EQ(footstepsPlayed(), colour == 0 ? 2 : 0) << "colour " << colour;
    }
}

TEST_F(PlatDuckTest, AStandingDuckRefreshesNoFootsteps) {
    PlatDuck* duck = makeDuck(0, {300, 200});
    duck->setFase(PHASE_FLOOR);
    duck->setFase(PHASE_STANDING);
    EXPECT_EQ(duck->frameName(), "01_blue_walk_anim0005.png");
    // This read shows the one start from the floor walk and clears the journal, so the next count
    // covers refreshSound alone.
    EXPECT_EQ(footstepsPlayed(), 1);
    duck->refreshSound();
    EXPECT_EQ(footstepsPlayed(), 0);
}

TEST_F(PlatDuckTest, FacingFollowsTheSlopeOrTheDirection) {
    struct Case {
        int phase;
        float dx;
        bool mirrored;
    };
    // A slope decides the side by itself, even against the direction: the left slope mirrors the
    // duck with dx 3. In the other phases a negative dx mirrors it and zero does not. One duck
    // goes through all the cases, so each must also undo the facing left by the one before.
    const Case cases[] = {{PHASE_SLOPE_LEFT, 3, true}, {PHASE_SLOPE_RIGHT, -3, false},
                          {PHASE_FLOOR, -0.5f, true},  {PHASE_FLOOR, 0, false},
                          {PHASE_PIPE, 2, false},      {PHASE_STANDING, -1, true}};
    PlatDuck* duck = makeDuck(0, {300, 200});
    for (const Case& c : cases) {
        duck->setFase(c.phase);
        duck->setD(c.dx, 1);
        EXPECT_EQ(duck->isFlipX(), c.mirrored) << "phase " << c.phase << " dx " << c.dx;
    }
}

TEST_F(PlatDuckTest, TubesTakeAMirroredDuckAtTheirMouthsOnly) {
    struct Case {
        const char* what;
        float sx, sy;
        bool tubesAllowed;
        engine::Vec2 start; // in design points, scaled by sx and sy
        float dx;
        int phaseAfterStep;
    };
    // The step counts towards the mouth: from 226 a step of -2 reaches 224 and enters, while from
    // 228 it reaches only 226 and walks on. The height may be a little off, as 406 and 412 still
    // enter at the lower mouth, but 415 does not.
    const Case cases[] = {
        {"lower mouth, walking left", 1, 1, true, {226, 410}, -2, PHASE_TUBE_DOWN},
        {"upper mouth, walking left", 1, 1, true, {231, 184}, -2, PHASE_TUBE_UP},
        {"lower mouth on a larger window", 1.6f, 1.6f, true, {226, 412}, -2, PHASE_TUBE_DOWN},
        {"lower mouth on a wide window", 2, 1, true, {226, 406}, -2, PHASE_TUBE_DOWN},
        {"upper mouth on a tall window", 1, 2, true, {231, 181}, -2, PHASE_TUBE_UP},
        {"walking right past the mouth", 1, 1, true, {220, 410}, 2, PHASE_FLOOR},
        {"five points above the floor", 1, 1, true, {226, 415}, -2, PHASE_FLOOR},
        {"six points above the floor on a wide window", 2, 1, true, {226, 416}, -2, PHASE_FLOOR},
        {"still right of the mouth", 1, 1, true, {228, 410}, -2, PHASE_FLOOR},
        {"a world without tubes", 1, 1, false, {226, 410}, -2, PHASE_FLOOR},
    };
    for (const Case& c : cases) {
        // Copying a fresh listener over the old one zeroes the counts in place, so the ducks can
        // keep pointing to the same object.
        RecordingListener fresh;
        listener = fresh;
        PlatDuck* duck = makeDuck(0, {c.start.x * c.sx, c.start.y * c.sy}, c.sx, c.sy);
        duck->setIsPipe(c.tubesAllowed);
        duck->setFase(PHASE_FLOOR);
        // The step is scaled with the window, so it is 2 design points across in every case.
        duck->setD(c.dx * c.sx, 0);
        duck->iterate();
        EXPECT_EQ(duck->getFase(), c.phaseAfterStep) << c.what;
        EXPECT_EQ(listener.piping, c.phaseAfterStep == PHASE_FLOOR ? 0 : 1) << c.what;
        EXPECT_EQ(duck->getPiping(), c.phaseAfterStep != PHASE_FLOOR) << c.what;
        duck->removeFromParent();
    }
}

TEST_F(PlatDuckTest, ATubeRideDownEndsInALimitedWalkToTheRight) {
    const float sx = 1.5f;
    const float sy = 1.25f;
    PlatDuck* duck = makeDuck(0, {226 * sx, 410 * sy}, sx, sy);
    duck->setIsPipe(true);
    duck->setFase(PHASE_FLOOR);
    duck->setD(-2 * sx, 0);
    // The step takes the duck from 226 to 224 design points, where the ride begins at once, within
    // the same call.
    duck->iterate();
    ASSERT_EQ(duck->getFase(), PHASE_TUBE_DOWN);
    // The game marks every duck when one enters a tube.
    duck->setWillPiping();
    // The ride's first picture is drawn 187 points lower, unmirrored.
    EXPECT_FLOAT_EQ(duck->getY(), (410 - 187) * sy);
    EXPECT_FLOAT_EQ(duck->getX(), 224 * sx);
    EXPECT_FALSE(duck->isFlipX());
    EXPECT_TRUE(duck->getPiping());
    EXPECT_EQ(duck->frameName(), "10_blue_tube_down_anim0005.png");

    // Frames 5 to 17 at 1/12 s: 13 frames, a little over a second.
    runSeconds(1.0f);
    // 13 frames at 1/12 s last about 1.083 s, so the ride is still on after 1.0 s and over after
    // 1.1 s.
    EXPECT_EQ(duck->getFase(), PHASE_TUBE_DOWN);
    runSeconds(0.1f);
    ASSERT_EQ(duck->getFase(), PHASE_FLOOR);
    // The ride ends at a fixed point beside the upper mouth, not at a distance from where the duck
    // went in.
    EXPECT_EQ(duck->position(), (engine::Vec2{253 * sx, 184 * sy}));
    EXPECT_EQ(duck->getD(), (engine::Vec2{2 * sx, 0}));
    EXPECT_EQ(duck->getStepsLeft(), 50);
    EXPECT_FALSE(duck->getPiping());
    EXPECT_FALSE(duck->isWillPiping());
    EXPECT_FALSE(duck->isFlipX());
    EXPECT_TRUE(duck->isWalking());

    // A new direction is ignored during the limited walk.
    duck->setD(-7, 3);
    EXPECT_EQ(duck->getD(), (engine::Vec2{2 * sx, 0}));
    // Of the 50 steps, 49 move the duck: 49 * 2 design points take it from 253 to 351. The
    // fiftieth call stands it still where it is and reports to the listener.
    for (int step = 0; step < 49; ++step) {
        duck->iterate();
    }
    EXPECT_FLOAT_EQ(duck->getX(), (253 + 49 * 2) * sx);
    EXPECT_EQ(listener.cancelled, 0);
    // Set again after the ride cleared it, so the check below shows that standing clears the mark
    // as well.
    duck->setWillPiping();
    duck->iterate();
    EXPECT_FLOAT_EQ(duck->getX(), (253 + 49 * 2) * sx);
    EXPECT_EQ(duck->getFase(), PHASE_STANDING);
    EXPECT_EQ(listener.cancelled, 1);
    EXPECT_EQ(duck->frameName(), "01_blue_walk_anim0005.png");
    EXPECT_FALSE(duck->isWillPiping());
    // Standing lifts the limit, so the next road steers the duck again.
    duck->setD(-1, 0);
    EXPECT_EQ(duck->getD(), (engine::Vec2{-1, 0}));
}

TEST_F(PlatDuckTest, ATubeRideUpComesOutAtTheLowerMouth) {
    PlatDuck* duck = makeDuck(1, {231 * 2.0f, 184 * 1.5f}, 2, 1.5f);
    duck->setIsPipe(true);
    // Entering from the pipe walk instead of the floor walk shows that the ride gives back the
    // phase the duck came in with.
    duck->setFase(PHASE_PIPE);
    duck->setD(-4, 0);
    duck->iterate();
    ASSERT_EQ(duck->getFase(), PHASE_TUBE_UP);
    duck->setWillPiping();
    // The step of -4 takes the duck from 462 to 458. The ride's first picture then moves it 15
    // design points left and 27 up, to 428 and 316.5 in window points.
    EXPECT_EQ(duck->position(), (engine::Vec2{458 - 15 * 2, 276 + 27 * 1.5f}));
    EXPECT_EQ(duck->frameName(), "14_green_tube_anim0007.png");
    EXPECT_FALSE(duck->isFlipX());
    // Frames 7 to 26 at 1/24 s: 20 frames, a little over 0.8 s.
    runSeconds(0.8f);
    // 20 frames at 1/24 s last about 0.833 s, which lies between this check and the one 0.05 s
    // later.
    EXPECT_EQ(duck->getFase(), PHASE_TUBE_UP);
    runSeconds(0.05f);
    EXPECT_EQ(duck->getFase(), PHASE_PIPE);
    EXPECT_EQ(duck->position(), (engine::Vec2{240 * 2, 410 * 1.5f}));
    // The walk out goes right at 2 design points a step, which is 4 on this window, whatever
    // direction the duck came in with.
    EXPECT_EQ(duck->getD(), (engine::Vec2{4, 0}));
    EXPECT_EQ(duck->getStepsLeft(), 50);
    EXPECT_FALSE(duck->getPiping());
    EXPECT_FALSE(duck->isWillPiping());
    EXPECT_FALSE(duck->isFlipX());
}

TEST_F(PlatDuckTest, TheSlideSoundsPlayOncePerDirectionUntilTheDuckStands) {
    PlatDuck* duck = makeDuck(0, {400, 300});
    duck->setFase(PHASE_FLOOR);
    // Every ride ends in the floor walk the duck entered it with, which keeps the marks.
    for (int round = 0; round < 2; ++round) {
        duck->goPipeDown();
        finishRide();
        duck->goPipeUp();
        finishRide();
    }
    std::map<std::string, int> played = effectsPlayed();
    EXPECT_EQ(played[SLIDE_DOWN], 1);
    EXPECT_EQ(played[SLIDE_UP], 1);

    // Standing clears the marks, so each direction may sound once more. The journal was emptied
    // just above, so the counts below belong to this second part alone.
    duck->goStatic();
    duck->setFase(PHASE_FLOOR);
    duck->goPipeDown();
    finishRide();
    duck->goPipeUp();
    played = effectsPlayed();
    EXPECT_EQ(played[SLIDE_DOWN], 1);
    EXPECT_EQ(played[SLIDE_UP], 1);
}

TEST_F(PlatDuckTest, AFollowerRidesTheTubeFromWhereItStandsAndComesOutWalking) {
    PlatDuck* follower = makeDuck(2, {240, 410});
    // The trail replays the lead duck's ride: first the change to the ride's phase, then the
    // same phase again on every step while the lead duck is in the tube.
    follower->setState(follower->position(), true, PHASE_TUBE_DOWN, false);
    // The change of phase alone starts the ride: the duck drops 187 points from its own height and
    // keeps its x of 240, as no step or mouth check is involved.
    EXPECT_TRUE(follower->getPiping());
    EXPECT_EQ(follower->position(), (engine::Vec2{240, 410 - 187}));
    EXPECT_EQ(effectsPlayed()[SLIDE_DOWN], 1);
    runSeconds(0.5f);
    const std::string frameHalfway = follower->frameName();
    // Repeating the phase must not start the ride again, or the duck would drop another 187 points
    // and the slide would sound twice. The piping flag goes off, but the strip keeps running from
    // where it was.
    follower->setState(follower->position(), true, PHASE_TUBE_DOWN, false);
    EXPECT_FALSE(follower->getPiping());
    EXPECT_EQ(follower->position(), (engine::Vec2{240, 410 - 187}));
    EXPECT_EQ(follower->frameName(), frameHalfway);
    EXPECT_EQ(effectsPlayed()[SLIDE_DOWN], 0);

    finishRide();
    // It never walked into the tube itself, so it has no phase of its own to go back to.
    EXPECT_EQ(follower->getFase(), PHASE_FLOOR);
    EXPECT_TRUE(follower->isWalking());
    EXPECT_EQ(follower->position(), (engine::Vec2{253, 184}));
    EXPECT_FALSE(follower->isFlipX());
}

TEST_F(PlatDuckTest, AKilledDuckTurnsRisesThenFallsAndReports) {
    PlatDuck* duck = makeDuck(2, {400, 300}, 1, 2);
    duck->goRotateAndUp();
    // By now the rise is complete, from 300 to 362, and the listener has heard nothing. The report
    // comes only with the fall, which ends 1000 points lower, at -638.
    runSeconds(0.3f);
    EXPECT_FLOAT_EQ(duck->rotation(), -30);
    EXPECT_FLOAT_EQ(duck->getY(), 300 + 62);
    EXPECT_EQ(duck->frameName(), "03_red_walk_anim0008.png");
    EXPECT_EQ(listener.killed, 0);
    runSeconds(1.0f);
    EXPECT_FLOAT_EQ(duck->getY(), 362 - 1000);
    EXPECT_EQ(listener.killed, 1);
}

TEST_F(PlatDuckTest, TheEndOfALevelHopsTheStandingDuckByUnscaledPoints) {
    // The factors differ from 1 on purpose: a hop scaled by sy would reach 310 rather than 305.
    PlatDuck* duck = makeDuck(0, {400, 300}, 1.5f, 2);
    duck->setFase(PHASE_FLOOR);
    // Called on a walking duck, goEndGame has to stand it still itself before the hop.
    duck->goEndGame();
    EXPECT_EQ(duck->getFase(), PHASE_STANDING);
    runSeconds(0.2f);
    EXPECT_FLOAT_EQ(duck->getY(), 305);
    runSeconds(0.2f);
    EXPECT_FLOAT_EQ(duck->getY(), 300);
}

TEST_F(PlatDuckTest, ABlinkEndsWithTheDuckVisible) {
    PlatDuck* duck = makeDuck(0, {400, 300});
    // A blink cuts a tube ride short: it never reaches the other mouth.
    duck->setFase(PHASE_TUBE_DOWN);
    const engine::Vec2 inTheTube = duck->position();
    // Hidden beforehand, so that the next check proves goBlink shows the duck before the blinking
    // begins.
    duck->setVisible(false);
    duck->goBlink();
    EXPECT_TRUE(duck->isVisible());
    EXPECT_FALSE(duck->getPiping());
    // Each of the five blinks hides the duck for the first half of its 0.2 s.
    runSeconds(0.05f);
    EXPECT_FALSE(duck->isVisible());
    // Five blinks of 0.2 s last one second, and 1.25 s have now passed. That is also longer than
    // the tube ride would have taken, so the unchanged position shows that the ride was dropped
    // and not merely delayed.
    runSeconds(1.2f);
    EXPECT_TRUE(duck->isVisible());
    EXPECT_EQ(duck->numberOfRunningActions(), 0u);
    EXPECT_EQ(duck->position(), inTheTube);
}

} // namespace
} // namespace platformer
