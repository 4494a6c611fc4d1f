#include "EngineCoreFixture.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Object.h"
#include "platform/base/Ref.h"
#include "platform/scene/CompositeActions.h"
#include "platform/scene/CrossFade.h"
#include "platform/scene/InstantActions.h"
#include "platform/scene/IntervalActions.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

// Logs "name.freed" when destroyed.
class FreedProbe : public Object {
  public:
    FreedProbe(EventLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    ~FreedProbe() override { log_.push_back(name_ + ".freed"); }

  private:
    // Not owned. The log has to outlive the probe, which for an autoreleased one means until the
    // pool is drained.
    EventLog& log_;
    std::string name_;
};

using DirectorTest = EngineCoreTest;

TEST_F(DirectorTest, AFrameStepsActionsThenUpdatesThenTimersThenReplacesThenDrains) {
    ProbeScene* first = ProbeScene::create(events, "first");
    director().runWithScene(first);
    Node* node = Node::create();
    first->addChild(node);
    // The timer, the update and the action are set up in the reverse of the order expected below,
    // so the result cannot come from the order of registration. A delay of 0 makes the timer due
    // in the very first frame.
    node->scheduleOnce(
        "timer",
        [&](float) {
            events.push_back("timer");
            (void)(new FreedProbe(events, "temporary"))->autorelease();
        },
        0);
    node->schedule("update", [&](float) { events.push_back("update"); });
    node->runAction(CallFunc::create([&] {
        events.push_back("action");
        // Asked for in the first step of the frame but carried out only after updates and timers,
        // which therefore still reach the old scene's node.
        director().replaceScene(ProbeScene::create(events, "second"));
    }));
    // Drops what starting the first scene logged.
    events.clear();

    runFrames(1);
    EXPECT_EQ(events,
              (EventLog{"action", "update", "timer", "first.leaving", "first.exit", "second.enter",
                        "second.entered", "first.freed", "temporary.freed"}));
}

TEST_F(DirectorTest, ScenesChangeInTheHandlerOrderOfEachKindOfReplacement) {
    struct Case {
        const char* name;
        bool crossFade;
        EventLog atStart;
        // Frames from the one that starts the fade to the one that ends it: 0.5 s is 30. It is 0
        // where the scenes change within a single frame.
        int framesToEnd;
        EventLog atEnd;
    };
    const Case cases[] = {
        {"without a transition",
         false,
         {"old.leaving", "old.exit", "new.enter", "new.entered", "old.freed"},
         0,
         {}},
        {"with a cross-fade of 0.5 s",
         true,
         {"old.leaving", "new.enter"},
         30,
         {"old.exit", "new.entered", "old.freed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        director().setView(nullptr);
        director().runWithScene(ProbeScene::create(events, "old"));
        ProbeScene* incoming = ProbeScene::create(events, "new");
        // The cast gives both branches of the conditional one type, as CrossFade and ProbeScene
        // pointers do not convert to each other.
        director().replaceScene(c.crossFade ? static_cast<Scene*>(CrossFade::create(0.5f, incoming))
                                            : incoming);
        events.clear();
        runFrames(1);
        EXPECT_EQ(events, c.atStart);
        EXPECT_EQ(director().isInTransition(), c.crossFade);
        events.clear();
        // With a fade this is 29 frames in which no handler may run. Without one the count is -1,
        // which relies on runFrames running nothing for it.
        runFrames(c.framesToEnd - 1);
        EXPECT_TRUE(events.empty()) << "the fade ended early";
        runFrames(c.framesToEnd > 0 ? 1 : 0);
        EXPECT_EQ(events, c.atEnd);
        EXPECT_FALSE(director().isInTransition());
        // The new scene itself is the running one at the end, not the CrossFade that wrapped it.
        EXPECT_EQ(director().runningScene(), incoming);
        events.clear();
    }
}

TEST_F(DirectorTest, ADroppedSceneGetsNoHandlerAndNoCallBackAndIsFreed) {
    ProbeScene* scene = ProbeScene::create(events, "game");
    director().runWithScene(scene);
    int callBacks = 0;
    scene->schedule("tick", [&](float) { ++callBacks; });
    scene->runAction(RepeatForever::create(CallFunc::create([&] { ++callBacks; })));
    Node* survivor = Node::create();
    // Lets the child outlive its scene, so the test can tell stopped call-backs from ones that
    // went away with their node.
    survivor->retain();
    scene->addChild(survivor);
    survivor->schedule("tick", [&](float) { ++callBacks; });
    runFrames(1);
    // One call each from the scene's timer, the scene's repeated action and the child's timer. The
    // repeated action has no length, yet it runs once a frame.
    ASSERT_EQ(callBacks, 3);
    events.clear();
    callBacks = 0;

    director().dropRunningScene();
    runFrames(3);
    // The log holds no "leaving" or "exit": dropping a scene skips the handlers that a replacement
    // would call.
    EXPECT_EQ(events, (EventLog{"game.freed"}));
    EXPECT_EQ(callBacks, 0) << "a node that outlives the dropped scene is stopped too";
    EXPECT_EQ(director().runningScene(), nullptr);
    survivor->release();
}

TEST_F(DirectorTest, AttachingAViewAgainDropsTheRunningAndThePendingScene) {
    attachView();
    director().runWithScene(ProbeScene::create(events, "running"));
    director().replaceScene(ProbeScene::create(events, "pending"));
    director().pause();
    director().end();
    // Lets go of what the pool still holds, so that attaching the view again releases the last
    // references and both scenes are freed inside that call.
    Engine::current().autoreleasePool().drain();
    events.clear();
    attachView();
    EXPECT_EQ(events, (EventLog{"running.freed", "pending.freed"}));
    EXPECT_FALSE(director().isPaused());
    EXPECT_FALSE(director().hasEnded());
}

TEST_F(DirectorTest, PausingStopsTimeButStillDrawsAndDrains) {
    attachView();
    director().runWithScene(ProbeScene::create(events, "scene"));
    Ref<Node> node = Node::create();
    director().runningScene()->addChild(node.get());
    node->runAction(MoveBy::create(1, {60, 0}));
    // Requested before the pause, so it stays pending through the five paused frames and is
    // carried out in the first frame after resuming.
    director().replaceScene(ProbeScene::create(events, "next"));
    director().pause();
    events.clear();
    (void)(new FreedProbe(events, "temporary"))->autorelease();
    runFrames(5);
    EXPECT_EQ(events, (EventLog{"temporary.freed"})) << "no replacement while paused";
    EXPECT_EQ(node->position().x, 0);
    EXPECT_EQ(view.recording().framesEnded, 5);
    director().resume();
    runFrames(1);
    // Guards the index below. Entry 0 is the temporary freed during the pause, so entry 1 is the
    // first thing logged after resuming.
    ASSERT_GE(events.size(), 2U);
    EXPECT_EQ(events[1], "scene.leaving");
    // The move makes 60 pixels in 1 s, one a frame. The five paused frames are not caught up, and
    // the action still steps in this frame because actions come before the scene change.
    EXPECT_NEAR(node->position().x, 1, 1e-4)
        << "time runs again from the first frame after resuming";
}

TEST_F(DirectorTest, FramesThatDoNotDrawLeaveThePictureToTheNextRequest) {
    attachView();
    director().setDrawsEveryFrame(false);
    director().runWithScene(Scene::create());
    Ref<Node> node = Node::create();
    director().runningScene()->addChild(node.get());
    node->runAction(MoveBy::create(1, {60, 0}));
    runFrames(30);
    EXPECT_NEAR(node->position().x, 30, 1e-3) << "the scene runs as before";
    EXPECT_EQ(view.recording().framesEnded, 0);
    director().drawIfBehind();
    // The second call finds the picture up to date and draws nothing, so the count stays at 1. The
    // two drawn frames that follow bring it to 3.
    director().drawIfBehind();
    EXPECT_EQ(view.recording().framesEnded, 1) << "one picture of the current state";
    director().setDrawsEveryFrame(true);
    runFrames(2);
    EXPECT_EQ(view.recording().framesEnded, 3);
    director().drawIfBehind();
    EXPECT_EQ(view.recording().framesEnded, 3) << "nothing is behind when every frame draws";
}

TEST_F(DirectorTest, NoFrameRunsAfterTheEnd) {
    attachView();
    director().runWithScene(Scene::create());
    runFrames(2);
    director().end();
    // These three frames neither count nor draw, so both totals stay at the 2 from before the end.
    runFrames(3);
    EXPECT_EQ(director().frameCount(), 2U);
    EXPECT_EQ(view.recording().framesEnded, 2);
}

TEST_F(DirectorTest, TheCrossFadeIsDrawnThroughBlack) {
    attachView({100, 50});
    director().runWithScene(Scene::create());
    director().replaceScene(CrossFade::create(0.5f, Scene::create()));
    // Clears the recording before the last of the frames, so only that frame's vertices count. The
    // overlay is looked for in the last vertex, on top of the rest, and -1 means nothing solid was
    // drawn.
    auto overlayAlphaAfter = [&](int frames) {
        runFrames(frames - 1);
        view.recording().solidVertices.clear();
        runFrames(1);
        const auto& vertices = view.recording().solidVertices;
        return vertices.empty() ? -1 : static_cast<int>(vertices.back().color.a);
    };
    EXPECT_EQ(overlayAlphaAfter(1), 0);    // the fade starts
    EXPECT_EQ(overlayAlphaAfter(15), 255); // halfway: black
    // The fade is 15 frames to black and 15 back. This is frame 8 of the second half, with 7 of 15
    // left: 255 * 7 / 15 = 119.
    EXPECT_EQ(overlayAlphaAfter(8), 119);  // the new scene appears
    EXPECT_EQ(overlayAlphaAfter(7), -1);   // over: no overlay any more
}

TEST_F(DirectorTest, PlatformTouchesAreFlippedToWindowCoordinates) {
    attachView({320, 200});
    // The platform counts y from the top and the window from the bottom: in a view 200 high, 30
    // becomes 200 - 30 = 170, and x stays as it is.
    EXPECT_EQ(director().convertToWindow({10, 30}), (Vec2{10, 170}));
    EXPECT_EQ(director().winSize(), (Size{320, 200}));
}

} // namespace
} // namespace engine::testing
