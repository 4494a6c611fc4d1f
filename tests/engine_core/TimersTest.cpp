/*
 * Advances the engine frame by frame and records when scheduled callbacks fire, in what order, and
 * with how much passed time. Callbacks with interval 0 given to schedule() run as per-frame
 * updates ahead of the other timers. The fixture's step is 1/60 s, but a test can pass its own
 * step to drawFrame. Nodes without a scene are held by a Ref or a retain, since the end of a frame
 * drains the pool.
 */
#include "EngineCoreFixture.h"
#include "platform/base/Ref.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

using TimersTest = EngineCoreTest;

TEST_F(TimersTest, IntervalTimersGetTheAccumulatedTimeAndStartAgainFromZero) {
    struct Case {
        const char* name;
        float step;
        float interval;
        bool once;
        int frames;
        std::vector<int> firingFrames;
        float passedTime;
    };
    // At 1/60 s, 0.1 s takes 6 frames and 0.25 s takes 15. With steps of 0.07 s the timer fires at
    // 0.14 s and restarts from zero, so it next fires in frame 4; carrying 0.04 s over would give
    // 0.04 + 0.07 = 0.11 s and fire in frame 3.
    const Case cases[] = {
        {"every frame", 1.0f / 60, 0, false, 3, {1, 2, 3}, 1.0f / 60},
        {"interval of whole frames", 1.0f / 60, 0.1f, false, 18, {6, 12, 18}, 0.1f},
        // 0.14 s have gathered when 0.1 s is reached; the surplus is not carried over.
        {"interval between frames", 0.07f, 0.1f, false, 6, {2, 4, 6}, 0.14f},
        {"once after a delay", 1.0f / 60, 0.25f, true, 40, {15}, 0.25f},
        {"once at the next frame", 1.0f / 60, 0, true, 5, {1}, 1.0f / 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        node->retain();
        std::vector<int> fired;
        // Captured by reference and used as the loop counter below, so the callback records the
        // number of the current frame.
        int frame = 0;
        auto callback = [&](float dt) {
            fired.push_back(frame);
            EXPECT_NEAR(dt, c.passedTime, 1e-5);
        };
        if (c.once) {
            node->scheduleOnce("timer", callback, c.interval);
        } else {
            node->schedule("timer", callback, c.interval);
        }
        for (frame = 1; frame <= c.frames; ++frame) {
            director().drawFrame(c.step);
        }
        EXPECT_EQ(fired, c.firingFrames);
        // A one-time timer must have removed its own key after firing; a repeating one stays.
        EXPECT_EQ(node->isScheduled("timer"), !c.once);
        node->release();
    }
}

TEST_F(TimersTest, TimersRunInTheOrderTheyWereScheduledAfterThePerFrameUpdates) {
    Ref<Node> a = Node::create();
    Ref<Node> b = Node::create();
    // Scheduled first and due in the first frame, yet it runs after both updates. A one-time timer
    // with delay 0 also counts as a timer, so "b.once" comes last.
    a->schedule(
        "late", [&](float) { events.push_back("a.interval"); }, 1.0f / 60);
    b->schedule("update", [&](float) { events.push_back("b.update"); });
    b->scheduleOnce(
        "once", [&](float) { events.push_back("b.once"); }, 0);
    a->schedule("update", [&](float) { events.push_back("a.update"); });
    runFrames(1);
    EXPECT_EQ(events, (EventLog{"b.update", "a.update", "a.interval", "b.once"}));
}

TEST_F(TimersTest, SchedulingAKeyAgainReplacesItsTimerAndRestartsItsTime) {
    Ref<Node> node = Node::create();
    node->schedule(
        "k", [&](float) { events.push_back("old"); }, 0.1f);
    runFrames(3);
    node->schedule(
        "k", [&](float) { events.push_back("new"); }, 0.1f);
    // Eight frames have passed since the first schedule, about 0.133 s, but just five since the
    // second, about 0.083 s. The sixth completes 0.1 s and fires the new callback alone.
    runFrames(5);
    EXPECT_TRUE(events.empty());
    runFrames(1);
    EXPECT_EQ(events, (EventLog{"new"}));
}

TEST_F(TimersTest, CallBacksMayScheduleAndUnscheduleTimers) {
    Ref<Node> node = Node::create();
    node->schedule("self", [&](float) {
        events.push_back("self");
        // The entry is dropped while its own callback is running, and the callback still schedules
        // another afterwards. Neither may disturb "other", which is due in the same frame.
        node->unschedule("self");
        node->schedule("added", [&](float) { events.push_back("added"); });
    });
    node->schedule("other", [&](float) {
        events.push_back("other");
        node->unschedule("other");
    });
    runFrames(1);
    EXPECT_EQ(events, (EventLog{"self", "other"})) << "a timer added in a frame waits for the next";
    // "added" runs once in each of these two frames, and the two unscheduled callbacks stay
    // silent.
    runFrames(2);
    EXPECT_EQ(events, (EventLog{"self", "other", "added", "added"}));
}

TEST_F(TimersTest, ANodeMayRemoveItselfInItsOwnTimer) {
    ProbeScene* scene = ProbeScene::create(events, "scene");
    director().runWithScene(scene);
    Node* node = Node::create();
    scene->addChild(node);
    int laterTimers = 0;
    // Per-frame updates run before interval timers, so the node is gone before "later" comes due
    // in that same first frame. Removal must cancel it at once, hence the count of 0.
    node->schedule("remove", [node](float) { node->removeFromParent(); });
    node->schedule(
        "later", [&](float) { ++laterTimers; }, 1.0f / 60);
    runFrames(3);
    EXPECT_EQ(scene->childrenCount(), 0U);
    EXPECT_EQ(laterTimers, 0);
}

} // namespace
} // namespace engine::testing
