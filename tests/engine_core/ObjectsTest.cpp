/*
 * Checks object lifetime by counting destructor calls, and the lifetime of the engine and its
 * services. The ObjectsTest cases use the fixture's engine and its autorelease pool, draining it
 * directly or through a frame. The remaining tests are plain ones because they need no engine
 * running, or start and shut down their own. Only one engine can run at a time, so each of those
 * shuts its engine down before the next start.
 */
#include "EngineCoreFixture.h"
#include "platform/base/Array.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Current.h"
#include "platform/base/Object.h"
#include "platform/base/Ref.h"
#include "platform/engine/Engine.h"
#include "platform/resources/AssetRoot.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/ActionManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

#include <functional>
#include <gtest/gtest.h>

namespace engine::testing {
namespace {

// Runs `onFree` when it is destroyed.
class Tracked : public Object {
  public:
    // The call-back must not be empty, since the destructor calls it unchecked, and what it
    // captures must outlive the object.
    explicit Tracked(std::function<void()> onFree) : onFree_(std::move(onFree)) {}
    ~Tracked() override { onFree_(); }

  private:
    std::function<void()> onFree_;
};

using ObjectsTest = EngineCoreTest;

TEST_F(ObjectsTest, DrainFreesWhatNobodyRetainedAndKeepsWhatIsAutoreleasedMeanwhile) {
    AutoreleasePool& pool = Engine::current().autoreleasePool();
    int freed = 0;
    Object* kept = (new Tracked([&] { ++freed; }))->autorelease();
    // One hold now belongs to the pool and one to the test. The first drain gives up the pool's,
    // which leaves the count of 1 checked below.
    kept->retain();
    (void)(new Tracked([&] { ++freed; }))->autorelease();
    // Freed by the first drain; its destructor hands a new object to the pool.
    (void)(new Tracked([&] {
        // Runs in the middle of the drain, so the pool grows while it is being emptied. The new
        // object must wait: the first drain frees two, the second the third.
        ++freed;
        (void)(new Tracked([&] { ++freed; }))->autorelease();
    }))->autorelease();

    pool.drain();
    EXPECT_EQ(freed, 2);
    EXPECT_EQ(pool.size(), 1U) << "an object autoreleased while draining waits for the next";
    EXPECT_EQ(kept->referenceCount(), 1U);

    pool.drain();
    EXPECT_EQ(freed, 3);
    kept->release();
    EXPECT_EQ(freed, 4);
}

TEST_F(ObjectsTest, EveryFrameEndsWithADrain) {
    int freed = 0;
    (void)(new Tracked([&] { ++freed; }))->autorelease();
    runFrames(1);
    EXPECT_EQ(freed, 1);
}

TEST_F(ObjectsTest, ArraysAndRefsKeepTheirObjectsUntilTheyLetGo) {
    int freed = 0;
    // The objects come back held by the pool alone, so they last until the end of the next frame
    // unless something retains them. autorelease returns the base type, hence the cast.
    auto make = [&] {
        return static_cast<Tracked*>((new Tracked([&] { ++freed; }))->autorelease());
    };
    const Ref<Array<Tracked>> array = Array<Tracked>::create();
    array->append(make());
    array->append(make());
    Ref<Tracked> single = make();
    // The drain at the end of the frame removes the pool's holds. From here the array and the Ref
    // alone keep the three objects, so letting go frees them at once.
    runFrames(1);
    EXPECT_EQ(freed, 0);
    array->clear();
    EXPECT_EQ(freed, 2);
    single = make();
    EXPECT_EQ(freed, 3) << "a Ref lets go of what it held when it is given another object";
    // Without this frame the pool would still hold the newest object, and the reset below would
    // not free it.
    runFrames(1);
    single.reset();
    EXPECT_EQ(freed, 4);

    // In this style the dying statement runs in a newly started copy of the test program. The test
    // itself goes on, and the second argument is matched against the child's error output.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(array->append(nullptr), "Array::append");
}

TEST(ObjectsWithoutEngine, AutoreleaseFailsNamingTheMissingStart) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH((void)(new Tracked([] {}))->autorelease(), "Engine::start");
}

TEST(EngineLifetime, ASecondStartFailsAndShutdownAllowsANewEngine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Engine::start({});
    EXPECT_TRUE(Engine::isRunning());
    // The failing start happens in the child process, so the engine here keeps running and can be
    // shut down normally.
    EXPECT_DEATH(Engine::start({}), "Engine::shutdown");
    Engine::shutdown();
    EXPECT_FALSE(Engine::isRunning());
    Engine::start({});
    EXPECT_TRUE(Engine::isRunning());
    Engine::shutdown();
}

// The lower folders reach the engine's services as the current ones of their kind: those of
// the running engine, none once it is shut down, and a new engine's after a restart.
TEST(EngineLifetime, TheRunningEnginesServicesAreCurrentAndNoneAfterShutdown) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Engine& first = Engine::start({});
    EXPECT_EQ(&Current<Director>::get(), &first.director());
    EXPECT_EQ(&Current<TextureCache>::get(), &first.textureCache());
    EXPECT_EQ(&Current<AutoreleasePool>::get(), &first.autoreleasePool());
    Engine::shutdown();
    EXPECT_FALSE(Current<Director>::exists());
    EXPECT_FALSE(Current<AssetRoot>::exists());
    // Asking with exists() is allowed when there is no engine, but get() ends the program with a
    // message naming the call that was needed.
    EXPECT_DEATH((void)Current<Scheduler>::get(), "Engine::start");
    Engine& second = Engine::start({});
    EXPECT_EQ(&Current<ActionManager>::get(), &second.actionManager());
    Engine::shutdown();
}

TEST(EngineLifetime, ShutdownDropsTheRunningSceneWithoutHandlers) {
    // Declared before the engine starts, because the scene keeps a reference to it and writes its
    // last line during shutdown.
    EventLog events;
    Engine::start({});
    Engine::current().director().runWithScene(ProbeScene::create(events, "game"));
    // Drops the lines from entering. Only the freeing may follow: no leaving or exit line appears.
    events.clear();
    Engine::shutdown();
    EXPECT_EQ(events, (EventLog{"game.freed"}));
}

TEST(EngineLifetime, AssetPathsResolveInTheAssetRoot) {
    struct Case {
        const char* root;
        const char* relative;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/assets", "loading.png", "/data/assets/loading.png"},
        {"/data/assets/", "dot2dot/dotsgfx.plist", "/data/assets/dot2dot/dotsgfx.plist"},
        {"/data/assets", "/tmp/absolute.png", "/tmp/absolute.png"},
        {"", "loading.png", "loading.png"},
    };
    // The root is given in the start configuration, so each case needs its own engine. A root with
    // or without a closing slash joins with exactly one, and an absolute path is left as it is.
    for (const Case& c : cases) {
        EngineConfig config;
        config.assetRoot = c.root;
        Engine& engine = Engine::start(config);
        EXPECT_EQ(engine.assetPath(c.relative), c.expected) << c.root << " + " << c.relative;
        Engine::shutdown();
    }
}

} // namespace
} // namespace engine::testing
