#include "EngineCoreFixture.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/resources/SpriteFrame.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/Texture.h"
#include "platform/scene/Animate.h"
#include "platform/scene/CompositeActions.h"
#include "platform/scene/InstantActions.h"
#include "platform/scene/IntervalActions.h"
#include "platform/scene/Sprite.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace engine::testing {
namespace {

using ActionsTest = EngineCoreTest;

// One table covers timed and instant actions alike. End values are compared with EXPECT_EQ and no
// tolerance, so an action has to land on its target itself and not on the sum of its steps.
TEST_F(ActionsTest, IntervalActionsEndExactlyOnTheirTargetOnTheFrameTheirTimeRunsOut) {
    struct Case {
        const char* name;
        std::function<void(Node&)> setUp;
        // A factory and not a finished action, so that each action is created just before it runs,
        // after setUp has given the node its starting state.
        std::function<Action*()> make;
        // Duration times 60 frames a second, so 0.25 s is 15. Instant actions take 1, because they
        // too wait for the next frame.
        int framesToFinish;
        std::function<void(const Node&)> expectEnd;
    };
    const Case cases[] = {
        {"move to", [](Node& n) { n.setPosition(10, 10); },
         [] {
             return MoveTo::create(1, {100, -50});
         },
         60,
         [](const Node& n) {
             EXPECT_EQ(n.position(), (Vec2{100, -50}));
         }},
        {"move by", [](Node& n) { n.setPosition(1, 2); },
         [] {
             // Relative to the start set above: (1, 2) plus (30, -20) ends at (31, -18) after 0.5
             // s, which is 30 frames. The rotation further down works the same way, from 10 by 450
             // to 460, without being wrapped into one turn.
             return MoveBy::create(0.5f, {30, -20});
         },
         30,
         [](const Node& n) {
             EXPECT_EQ(n.position(), (Vec2{31, -18}));
         }},
        {"scale to", [](Node& n) { n.setScale(0.3f); }, [] { return ScaleTo::create(0.25f, 2); },
         15,
         [](const Node& n) {
             EXPECT_EQ(n.scaleX(), 2);
             EXPECT_EQ(n.scaleY(), 2);
         }},
        {"scale to per axis", [](Node&) {}, [] { return ScaleTo::create(0.25f, 2, 3); }, 15,
         [](const Node& n) {
             EXPECT_EQ(n.scaleX(), 2);
             EXPECT_EQ(n.scaleY(), 3);
         }},
        {"rotate by", [](Node& n) { n.setRotation(10); }, [] { return RotateBy::create(1, 450); },
         60, [](const Node& n) { EXPECT_EQ(n.rotation(), 460); }},
        {"fade to", [](Node&) {}, [] { return FadeTo::create(0.5f, 100); }, 30,
         [](const Node& n) { EXPECT_EQ(n.opacity(), 100); }},
        {"fade out", [](Node&) {}, [] { return FadeTo::fadeOut(0.2f); }, 12,
         [](const Node& n) { EXPECT_EQ(n.opacity(), 0); }},
        {"fade in", [](Node& n) { n.setOpacity(0); }, [] { return FadeTo::fadeIn(0.2f); }, 12,
         [](const Node& n) { EXPECT_EQ(n.opacity(), 255); }},
        {"blink from shown", [](Node&) {}, [] { return Blink::create(1, 3); }, 60,
         [](const Node& n) { EXPECT_TRUE(n.isVisible()); }},
        {"blink from hidden", [](Node& n) { n.setVisible(false); },
         [] { return Blink::create(1, 3); }, 60,
         [](const Node& n) { EXPECT_FALSE(n.isVisible()); }},
        {"delay", [](Node&) {}, [] { return DelayTime::create(0.5f); }, 30, [](const Node&) {}},
        {"ease in-out", [](Node&) {},
         [] {
             // The curve must reach exactly 1 at the end of the time, or the eased move would stop
             // short of (7, 3).
             return EaseInOut::create(MoveTo::create(1, {7, 3}), 2);
         },
         60,
         [](const Node& n) {
             EXPECT_EQ(n.position(), (Vec2{7, 3}));
         }},
        {"hide", [](Node&) {}, [] { return Hide::create(); }, 1,
         [](const Node& n) { EXPECT_FALSE(n.isVisible()); }},
        {"show", [](Node& n) { n.setVisible(false); }, [] { return Show::create(); }, 1,
         [](const Node& n) { EXPECT_TRUE(n.isVisible()); }},
        {"place", [](Node&) {},
         [] {
             return Place::create({4, 5});
         },
         1,
         [](const Node& n) {
             EXPECT_EQ(n.position(), (Vec2{4, 5}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        // Keeps the node alive over the frames below, since nothing else in this test holds it.
        // The release at the end of the loop pairs with this.
        node->retain();
        c.setUp(*node);
        node->runAction(c.make());
        // Stops one frame short of the end. For the instant actions this is runFrames(0), and the
        // check after it shows that runAction alone only files the action and does not carry it
        // out.
        runFrames(c.framesToFinish - 1);
        EXPECT_EQ(node->numberOfRunningActions(), 1U) << "finished a frame early";
        runFrames(1);
        EXPECT_EQ(node->numberOfRunningActions(), 0U) << "still running on its last frame";
        c.expectEnd(*node);
        node->release();
    }
}

TEST_F(ActionsTest, ASequenceHandsLeftOverTimeToTheNextAction) {
    Ref<Node> node = Node::create();
    std::vector<Vec2> atCallBack;
    node->runAction(
        Sequence::create({MoveBy::create(0.1f, {10, 0}), MoveBy::create(0.1f, {0, 10}),
                          CallFunc::create([&] { atCallBack.push_back(node->position()); })}));
    // One step longer than the first move: 0.1 s finishes it at x = 10, and the other 0.05 s is
    // half of the second move, so y is 5.
    director().drawFrame(0.15f);
    EXPECT_EQ(node->position().x, 10);
    EXPECT_NEAR(node->position().y, 5, 1e-4) << "the second move got the 0.05 s the first left";
    EXPECT_TRUE(atCallBack.empty());
    // The total is now 0.3 s against 0.2 s of moves. The second move is finished before the
    // call-back reads the position, which is why it sees exactly (10, 10).
    director().drawFrame(0.15f);
    EXPECT_EQ(atCallBack, (std::vector<Vec2>{{10, 10}})) << "the call-back runs in the same frame";
    EXPECT_EQ(node->numberOfRunningActions(), 0U);
}

TEST_F(ActionsTest, SpawnRunsItsPartsTogetherUntilTheLongestEnds) {
    Ref<Node> node = Node::create();
    node->runAction(Spawn::create({MoveTo::create(1, {60, 0}), FadeTo::create(0.5f, 0),
                                   Sequence::create({DelayTime::create(0.25f), Hide::create()})}));
    // After 0.5 s the fade has just ended, the hide ran at 0.25 s, and the move is halfway at 30
    // of 60 pixels. The spawn still counts as one running action because its longest part needs 1
    // s.
    runFrames(30);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_FALSE(node->isVisible());
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    EXPECT_EQ(node->numberOfRunningActions(), 1U);
    runFrames(30);
    EXPECT_EQ(node->position(), (Vec2{60, 0}));
    EXPECT_EQ(node->numberOfRunningActions(), 0U);
}

TEST_F(ActionsTest, RepeatForeverCarriesLeftOverTimeAcrossCycles) {
    Ref<Node> node = Node::create();
    int cycles = 0;
    node->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { ++cycles; })})));
    // Steps of 0.375 s: a cycle that dropped its left-over would need two steps each.
    for (int i = 0; i < 1000; ++i) {
        // Both 0.375 and 0.5 are exact in binary, so no rounding builds up and the count can be
        // compared exactly.
        director().drawFrame(0.375f);
    }
    // 1000 steps of 0.375 s are 375 s, which hold 750 cycles of 0.5 s. With the left-over dropped
    // there would be one cycle for every two steps, 500 in all.
    EXPECT_EQ(cycles, 750);
}

// A cycle is two fades of 1 s, or 120 frames: opacity is 0 at frame 60 of it and 255 at frame 120.
// Rounding errors that add up over the cycles would shift one of these by a frame and fail an
// exact check.
TEST_F(ActionsTest, RepeatForeverStaysOnTheFrameGridOverManyCycles) {
    Ref<Node> node = Node::create();
    node->runAction(
        RepeatForever::create(Sequence::create({FadeTo::create(1, 0), FadeTo::create(1, 255)})));
    int frame = 0;
    for (const int cycle : {1, 10, 100}) {
        SCOPED_TRACE(cycle);
        // Runs to the middle of the given cycle, counted from the frames already drawn. For cycle
        // 10 that is 1200 - 60 - 120 = 1020 frames, which ends on frame 1140.
        runFrames(120 * cycle - 60 - frame);
        EXPECT_EQ(node->opacity(), 0);
        // One frame before the end of the cycle the fade must still be under way, so a cycle that
        // ends early is caught as well as one that ends late.
        runFrames(59);
        EXPECT_GT(node->opacity(), 0);
        EXPECT_LT(node->opacity(), 255);
        runFrames(1);
        EXPECT_EQ(node->opacity(), 255);
        frame = 120 * cycle;
    }
}

TEST_F(ActionsTest, EaseInOutFollowsItsCurve) {
    struct Case {
        float rate;
        int frame;
        float expectedX;
    };
    // (2t)^rate / 2 before the middle, 1 - (2 - 2t)^rate / 2 after, of a 100-pixel move.
    const Case cases[] = {{2, 15, 12.5f}, {2, 30, 50},     {2, 45, 87.5f},     {2, 60, 100},
                          {3, 15, 6.25f}, {3, 45, 93.75f}, {1, 20, 100.0f / 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rate " << c.rate << " frame " << c.frame);
        Ref<Node> node = Node::create();
        node->runAction(EaseInOut::create(MoveTo::create(1, {100, 0}), c.rate));
        // With a move of 1 s, t is frame / 60. Rate 3 at frame 45 gives t = 0.75, so 1 - 0.5^3 / 2
        // = 0.9375 and x = 93.75. Rate 1 leaves the move linear: frame 20 is a third of the way.
        runFrames(c.frame);
        EXPECT_NEAR(node->position().x, c.expectedX, 1e-3);
    }
}

TEST_F(ActionsTest, BlinkRestoresVisibilityWhenStoppedHalfway) {
    Ref<Node> node = Node::create();
    node->runAction(Blink::create(1, 5));
    // Five blinks in 1 s make slices of 0.2 s, or 12 frames, hidden for the first 6. Frame 5 falls
    // inside that half, so the stop has a hidden node to restore.
    runFrames(5); // first half of the first slice: hidden
    ASSERT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

// Fills the sprite frame cache with f0, f2 and f3, cut from a sheet 40 pixels wide at x = 0, 20
// and 30, and with start.png for a sprite's first picture. The cache is reached in the
// constructor, so the engine has to be running once the base class is constructed.
class AnimateTest : public EngineCoreTest {
  protected:
    AnimateTest() {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, 40, 10, 32, SDL_PIXELFORMAT_RGBA32);
        Texture* sheet = Texture::createFromSurface(surface);
        SpriteFrameCache& cache = Engine::current().spriteFrameCache();
        for (int i : {0, 2, 3}) {
            cache.addSpriteFrame(
                SpriteFrame::create(sheet, {{10.0f * i, 0}, {10, 10}}, false, {}, {10, 10}),
                "f" + std::to_string(i) + ".png");
        }
        // Smaller than the other frames, 4 by 4 against 10 by 10, so that a sprite's content size
        // shows whether it took over the size of the animation's frames.
        cache.addSpriteFrame(SpriteFrame::create(sheet, {{0, 0}, {4, 4}}, false, {}, {4, 4}),
                             "start.png");
    }
};

// The missing name still counts as a slot: four slots of 0.1 s are 0.4 s, or 24 frames. The sprite
// keeps f0 through the empty slot instead of going blank or moving on early.
TEST_F(AnimateTest, MissingFramesKeepTheirTimeAndThePreviousPicture) {
    Ref<Sprite> sprite = Sprite::createWithSpriteFrameName("start.png");
    Animation* animation =
        Animation::createWithFrameNames({"f0.png", "missing.png", "f2.png", "f3.png"}, 0.1f);
    EXPECT_FLOAT_EQ(animation->duration(), 0.4f);
    int calledOnFrame = 0;
    int frame = 0;
    sprite->runAction(Sequence::create(
        {Animate::create(animation), CallFunc::create([&] { calledOnFrame = frame; })}));

    // A slot is 6 frames long, so f0 is due from the start, the missing picture at frame 6, f2 at
    // 12 and f3 at 18. The pairs sit on both sides of these changes, and frame 40 checks that the
    // last picture stays after the animation has ended.
    const std::pair<int, const char*> shown[] = {{1, "f0.png"},  {5, "f0.png"},  {6, "f0.png"},
                                                 {11, "f0.png"}, {12, "f2.png"}, {17, "f2.png"},
                                                 {18, "f3.png"}, {24, "f3.png"}, {40, "f3.png"}};
    for (const auto& [until, name] : shown) {
        while (frame < until) {
            // Counted before drawing, so that a call-back inside drawFrame reads the number of the
            // frame that is running it.
            ++frame;
            director().drawFrame();
        }
        EXPECT_EQ(sprite->frameName(), name) << "frame " << frame;
    }
    EXPECT_EQ(calledOnFrame, 24) << "four slots of 0.1 s, the missing one included";
    EXPECT_EQ(sprite->contentSize(), (Size{10, 10}));
}

// Frame i shows from i/n of the duration on, whatever the length and delay: frames that are not
// due yet are passed over by a comparison, which must never hold a frame back or show it early.
TEST_F(AnimateTest, EveryFrameShowsFromItsShareOfTheDurationAtAnyLength) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    Texture* sheet = Texture::createFromSurface(surface);
    // The delays fall on both sides of the 1/60 s step. At 1/120 s two frames come due in each
    // step, so the animation has to jump over frames as well as hold them.
    const struct {
        int frames;
        float delay;
    } cases[] = {{1, 0.1f},       {2, 1.0f / 60},   {7, 0.05f},
                 {24, 1.0f / 24}, {250, 1.0f / 60}, {1500, 1.0f / 120}};
    for (const auto& [frames, delay] : cases) {
        std::vector<std::string> names;
        for (int i = 0; i < frames; ++i) {
            names.push_back("g" + std::to_string(i) + ".png");
            Engine::current().spriteFrameCache().addSpriteFrame(
                SpriteFrame::create(sheet, {{0, 0}, {4, 4}}, false, {}, {4, 4}), names.back());
        }
        Ref<Sprite> sprite = Sprite::createWithSpriteFrameName("start.png");
        Animation* animation = Animation::createWithFrameNames(names, delay);
        sprite->runAction(Animate::create(animation));
        const double duration = animation->duration();
        const auto step = static_cast<float>(Engine::current().config().fixedStep);
        // The test's own clock, advanced by one step after each drawn frame, from which the due
        // frame is worked out independently of the action.
        double elapsed = 0;
        bool held = true;
        // Stops at the first wrong picture, so one slip does not report a failure for each frame
        // after it. The extra 0.1 s checks that the last frame stays once the time is up.
        while (held && elapsed < duration + 0.1) {
            director().drawFrame();
            elapsed += step;
            // The summed steps may land a hair below the duration. Within this margin the
            // animation counts as ended, and the last frame is due.
            const bool ended = elapsed + 1e-6 >= duration;
            const float t = ended ? 1.0f : static_cast<float>(elapsed / duration);
            // Seven frames of 0.05 s last 0.35 s. After 0.1 s, t * 7 is 2, and the small addition
            // keeps a rounded 1.99999 from becoming frame 1. At t = 1 the product is the number of
            // frames, one past the last index, hence the min.
            const int due = std::min(frames - 1, static_cast<int>(std::floor(t * frames + 1e-4)));
            held = sprite->frameName() == names[static_cast<std::size_t>(due)];
            EXPECT_TRUE(held) << frames << " frames of " << delay << " s at " << elapsed
                              << " s: shows " << sprite->frameName() << ", not frame " << due;
        }
    }
}

TEST_F(AnimateTest, AnAnimationKeepsShowingItsFramesAfterTheCacheLetsThemGo) {
    EventLog warnings;
    // Declared after the log it writes to, so it is destroyed first and never holds a reference to
    // a log that is gone.
    const LogCapture capture(
        [&](const std::string&, const std::string& line) { warnings.push_back(line); });
    Ref<Sprite> sprite = Sprite::createWithSpriteFrameName("start.png");
    sprite->runAction(
        Animate::create(Animation::createWithFrameNames({"f0.png", "f2.png", "f3.png"}, 0.1f)));
    // One frame starts the animation while its frames are still in the cache. At 6 frames a slot,
    // the later checks fall on frame 7, inside f2, and on frame 13, inside f3.
    runFrames(1);
    // Leaving a game empties the cache while its actors may still be animating.
    Engine::current().spriteFrameCache().removeSpriteFrames();
    runFrames(6);
    EXPECT_EQ(sprite->frameName(), "f2.png");
    runFrames(6);
    EXPECT_EQ(sprite->frameName(), "f3.png");
    ASSERT_NE(sprite->spriteFrame(), nullptr);
    // The sprite holds the real f3, cut at x = 30, and not only its name. The empty warning log
    // checks that carrying on without the cache raised no complaint.
    EXPECT_EQ(sprite->spriteFrame()->rect().origin.x, 30);
    EXPECT_EQ(warnings, EventLog{});
}

// A sprite refers to the name its animation holds for the shown frame rather than copying it:
// the name must stay right after the animation has ended and been let go, and a name set later
// replaces it.
TEST_F(AnimateTest, ASpriteKeepsItsFrameNameAfterItsAnimationIsGone) {
    Ref<Sprite> sprite = Sprite::createWithSpriteFrameName("start.png");
    sprite->runAction(
        Animate::create(Animation::createWithFrameNames({"f0.png", "f3.png"}, 0.05f)));
    runFrames(10);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0U);
    Engine::current().autoreleasePool().drain();
    EXPECT_EQ(sprite->frameName(), "f3.png");
    sprite->setSpriteFrame("f2.png");
    EXPECT_EQ(sprite->frameName(), "f2.png");
    sprite->setSpriteFrame(sprite->frameName());
    EXPECT_EQ(sprite->frameName(), "f2.png");
    sprite->setSpriteFrame(Engine::current().spriteFrameCache().spriteFrameByName("f0.png"));
    EXPECT_EQ(sprite->frameName(), "");
}

// A frame animation on a node that is no sprite shows nothing but keeps its time, so what
// follows it in a sequence arrives on the frame it would have with a sprite.
TEST_F(AnimateTest, OnANodeThatIsNoSpriteAnAnimationOnlyKeepsItsTime) {
    EventLog warnings;
    const LogCapture capture(
        [&](const std::string&, const std::string& line) { warnings.push_back(line); });
    Ref<Node> node = Node::create();
    int calledOnFrame = 0;
    int frame = 0;
    node->runAction(Sequence::create(
        {Animate::create(Animation::createWithFrameNames({"f0.png", "f2.png", "f3.png"}, 0.1f)),
         CallFunc::create([&] { calledOnFrame = frame; })}));
    while (frame < 30) {
        ++frame;
        director().drawFrame();
    }
    EXPECT_EQ(calledOnFrame, 18);
    EXPECT_EQ(warnings, (EventLog{"Animate: the target is a Node, not a Sprite; its frames are "
                                  "not shown"}));
}

// An action that runs `onStop` when it is stopped, as an action's clean-up may run game code
// (a blink's restoring of visibility calls the node's setVisible).
class StopHook final : public IntervalActionOf<StopHook> {
  public:
    [[nodiscard]] static StopHook* create(float duration, std::function<void()> onStop) {
        return finishCreate(new StopHook(duration, std::move(onStop)), true);
    }
    void update(float /*t*/) override {}
    void stop() override {
        IntervalAction::stop();
        onStop_();
    }
    [[nodiscard]] Action* clone() const override { return create(duration_, onStop_); }

  private:
    StopHook(float duration, std::function<void()> onStop)
        : IntervalActionOf(duration), onStop_(std::move(onStop)) {}
    std::function<void()> onStop_;
};

// The clean-up of a finished action stops every other action of its node and runs a new one,
// while the frame's step is still walking that node's actions.
TEST_F(ActionsTest, AFinishedActionsCleanUpMayReplaceEveryActionOfItsNode) {
    Ref<Node> node = Node::create();
    node->runAction(DelayTime::create(10));
    node->runAction(DelayTime::create(10));
    node->runAction(StopHook::create(1.0f / 60, [&] {
        node->stopAllActions();
        node->runAction(MoveBy::create(1.0f / 60, {3, 0}));
    }));
    node->runAction(MoveBy::create(10, {600, 0}));
    runFrames(1);
    EXPECT_EQ(node->numberOfRunningActions(), 1U);
    EXPECT_EQ(node->position(), (Vec2{0, 0})) << "the move after the hook stopped unstepped";
    runFrames(1);
    EXPECT_EQ(node->position(), (Vec2{3, 0}));
    EXPECT_EQ(node->numberOfRunningActions(), 0U);
}

// A node holds its first running actions in place and the rest on the heap; stopping some of
// either kind, then all, then running new ones keeps the order and the count right.
TEST_F(ActionsTest, ANodeWithManyActionsStopsAndRunsThemInOrder) {
    Ref<Node> node = Node::create();
    std::vector<int> stepped;
    std::vector<Action*> actions;
    for (int id = 0; id < 5; ++id) {
        actions.push_back(node->runAction(RepeatForever::create(
            Sequence::create({CallFunc::create([&stepped, id] { stepped.push_back(id); }),
                              DelayTime::create(1.0f / 60)}))));
    }
    runFrames(1);
    node->stopAction(actions[0]);
    node->stopAction(actions[3]);
    EXPECT_EQ(node->numberOfRunningActions(), 3U);
    stepped.clear();
    runFrames(1);
    stepped.erase(std::unique(stepped.begin(), stepped.end()), stepped.end());
    EXPECT_EQ(stepped, (std::vector<int>{1, 2, 4}));
    node->stopAllActions();
    EXPECT_EQ(node->numberOfRunningActions(), 0U);
    node->runAction(MoveBy::create(2.0f / 60, {4, 0}));
    stepped.clear();
    runFrames(1);
    EXPECT_EQ(stepped, std::vector<int>{});
    EXPECT_EQ(node->position(), (Vec2{2, 0}));
    EXPECT_EQ(node->numberOfRunningActions(), 1U);
}

// Reentrancy: call-backs that take apart what is running them.

TEST_F(ActionsTest, ANodeMayRemoveItselfFromItsOwnCallBack) {
    ProbeScene* scene = ProbeScene::create(events, "scene");
    director().runWithScene(scene);
    Node* node = Node::create();
    scene->addChild(node);
    int laterParts = 0;
    // Two things must not happen after the removal: the rest of this sequence, and the separate
    // action filed on the same node below. Both would raise laterParts.
    node->runAction(Sequence::create({CallFunc::create([node] { node->removeFromParent(); }),
                                      CallFunc::create([&] { ++laterParts; })}));
    node->runAction(CallFunc::create([&] { ++laterParts; }));
    // The node may be freed once it has left the scene, so from here on only the scene and the
    // counter are read, not the node pointer.
    runFrames(3);
    EXPECT_EQ(scene->childrenCount(), 0U);
    EXPECT_EQ(laterParts, 0) << "nothing of a removed node runs after its removal";
}

// Stopping most nodes' actions leaves the others stepping in the order of their first action,
// and a node that gets actions again joins the back, however the bookkeeping is tidied away.
TEST_F(ActionsTest, NodesStepInTheOrderOfTheirFirstActionAfterOthersStop) {
    std::vector<Ref<Node>> nodes;
    std::vector<int> stepped;
    // The delay of one frame spaces the call-backs out to about one a frame. The id is captured by
    // value, since the action runs long after this call has returned.
    const auto recordEveryFrame = [&stepped](int id) {
        return RepeatForever::create(
            Sequence::create({CallFunc::create([&stepped, id] { stepped.push_back(id); }),
                              DelayTime::create(1.0f / 60)}));
    };
    for (int id = 0; id < 10; ++id) {
        nodes.emplace_back(Node::create());
        nodes.back()->runAction(recordEveryFrame(id));
    }
    runFrames(1);
    // Leaves 1, 7 and 9, with gaps in front of and between them, so closing the gaps has to move
    // entries without changing their order.
    for (int id : {0, 2, 3, 4, 5, 6, 8}) {
        nodes[static_cast<std::size_t>(id)]->stopAllActions();
    }
    // Node 2 had its place before 7 and 9 but gave it up when it was stopped, so it is now
    // expected last.
    nodes[2]->runAction(recordEveryFrame(2));
    stepped.clear();
    runFrames(2);
    // A new repeat may call back twice in its first frame; only the order matters here.
    stepped.erase(std::unique(stepped.begin(), stepped.end()), stepped.end());
    EXPECT_EQ(stepped, (std::vector<int>{1, 7, 9, 2, 1, 7, 9, 2}));
}

TEST_F(ActionsTest, ACallBackMayStopItsOwnActionsAndRunNewOnes) {
    Ref<Node> node = Node::create();
    // The call-back stops the very sequence that is running it. The Place after it must not run,
    // and the far-off (999, 999) would show it if it did.
    node->runAction(Sequence::create({CallFunc::create([&] {
                                          node->stopAllActions();
                                          node->runAction(MoveBy::create(1.0f / 60, {5, 0}));
                                      }),
                                      Place::create({999, 999})}));
    runFrames(1);
    EXPECT_EQ(node->position(), (Vec2{0, 0})) << "the new action starts with the next frame";
    EXPECT_EQ(node->numberOfRunningActions(), 1U);
    // The new move lasts exactly one frame, so this frame carries it all the way to x = 5.
    runFrames(1);
    EXPECT_EQ(node->position(), (Vec2{5, 0}));
}

// A call-back that starts actions on many new nodes grows the list of nodes while a frame walks
// it: the nodes after it still step in this frame, the new ones from the next.
TEST_F(ActionsTest, ACallBackMayRunActionsOnManyNewNodes) {
    std::vector<Ref<Node>> started;
    Ref<Node> first = Node::create();
    Ref<Node> last = Node::create();
    // The nodes are kept in started, because only that vector holds them once this frame is over.
    first->runAction(CallFunc::create([&] {
        for (int i = 0; i < 100; ++i) {
            started.emplace_back(Node::create());
            started.back()->runAction(MoveBy::create(1.0f / 60, {1, 0}));
        }
    }));
    // Filed after the first node's action, so its turn comes after the list has grown. At 2/60 s
    // it covers 1 of its 2 pixels a frame, which shows whether this frame skipped it or stepped it
    // twice.
    last->runAction(MoveBy::create(2.0f / 60, {2, 0}));
    runFrames(1);
    EXPECT_EQ(last->position(), (Vec2{1, 0}));
    ASSERT_EQ(started.size(), 100U);
    EXPECT_EQ(started.back()->position(), (Vec2{0, 0}));
    runFrames(1);
    EXPECT_EQ(last->position(), (Vec2{2, 0}));
    for (const Ref<Node>& node : started) {
        EXPECT_EQ(node->position(), (Vec2{1, 0}));
    }
}

// A sprite whose call-back changes what it is doing stops every action it runs and starts new
// ones, wherever in its composites that call-back sits (the platformer's duck does this when a
// tube ride ends).
TEST_F(AnimateTest, ACallBackDeepInsideCompositesMayStopEveryActionOfItsSprite) {
    using Wrap = std::function<Action*(FiniteTimeAction * callBack, FiniteTimeAction * after)>;
    // Each case puts the call-back 0.1 s after the start, on frame 6, inside a different
    // composite. The second argument comes right after it in the same sequence and must never run.
    const std::pair<const char*, Wrap> cases[] = {
        {"after a frame animation",
         [](FiniteTimeAction* callBack, FiniteTimeAction* after) {
             return Sequence::create(
                 {Animate::create(Animation::createWithFrameNames({"f0.png", "f2.png"}, 0.05f)),
                  callBack, after});
         }},
        {"in a repeated sequence",
         [](FiniteTimeAction* callBack, FiniteTimeAction* after) {
             return RepeatForever::create(
                 Sequence::create({DelayTime::create(0.1f), callBack, after}));
         }},
        {"in a spawn",
         [](FiniteTimeAction* callBack, FiniteTimeAction* after) {
             // The second part would go on climbing at 600 pixels a second if stopping missed it,
             // which the position check at the end would show.
             return Spawn::create({Sequence::create({DelayTime::create(0.1f), callBack, after}),
                                   MoveBy::create(1, {0, 600})});
         }},
        {"in an eased sequence",
         [](FiniteTimeAction* callBack, FiniteTimeAction* after) {
             return EaseInOut::create(Sequence::create({DelayTime::create(0.1f), callBack, after}),
                                      2);
         }},
    };
    for (const auto& [name, wrap] : cases) {
        SCOPED_TRACE(name);
        Ref<Sprite> sprite = Sprite::createWithSpriteFrameName("start.png");
        int laterParts = 0;
        // A value the sprite does not reach by itself, as no action changes x before the
        // call-back. It tells a call-back that never ran from one that ran at x = 0.
        Vec2 atCallBack{-1, -1};
        auto* callBack = CallFunc::create([&] {
            atCallBack = sprite->position();
            sprite->stopAllActions();
            sprite->runAction(MoveBy::create(1.0f / 60, {5, 0}));
            sprite->runAction(RepeatForever::create(
                Animate::create(Animation::createWithFrameNames({"f3.png", "f0.png"}, 0.5f))));
        });
        // An action beside the composite, turning one degree a frame for 10 s. It would still be
        // turning at the end of the test had the call-back not stopped it.
        sprite->runAction(RotateBy::create(10, 600));
        sprite->runAction(wrap(callBack, CallFunc::create([&] { ++laterParts; })));
        runFrames(6);
        ASSERT_NE(atCallBack.x, -1) << "the call-back has not run";
        const float rotation = sprite->rotation();
        // The new move needs one of these 40 frames. The new animation shows f3 for 30 frames and
        // then f0, so f0 means it advanced, and it is the one action left running.
        runFrames(40);
        EXPECT_EQ(laterParts, 0);
        EXPECT_EQ(sprite->rotation(), rotation) << "an action of before the call-back went on";
        EXPECT_EQ(sprite->position(), (atCallBack + Vec2{5, 0}));
        EXPECT_EQ(sprite->frameName(), "f0.png") << "the new animation runs";
        EXPECT_EQ(sprite->numberOfRunningActions(), 1U);
    }
}

TEST_F(ActionsTest, RunningOneActionObjectTwiceAtOnceIsRefused) {
    // This style starts the test program afresh for the child process instead of only forking it,
    // which is the dependable choice when other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Node* first = Node::create();
    Node* second = Node::create();
    Action* move = first->runAction(MoveBy::create(1, {1, 1}));
    // The refusal ends the child process, and its message must contain "clone". The parent goes on
    // with the second node untouched, so the clone run next is its only action.
    EXPECT_DEATH(second->runAction(move), "clone");
    second->runAction(move->clone());
    EXPECT_EQ(second->numberOfRunningActions(), 1U);
}

} // namespace
} // namespace engine::testing
