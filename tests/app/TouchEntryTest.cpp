/*
 * Calls the native touch entry point directly with Java arrays and checks what arrives at a layer
 * in the running scene. The recording layer has to be in the scene before the calls, since it is
 * the place where the delivered touches are seen.
 */
#include "entry/NativeEntryPoints.h"
#include "harness/GameHarness.h"
#include "harness/HostJvm.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Records the touches that begin on it.
class TouchRecorder : public engine::Layer {
  public:
    static TouchRecorder* create() {
        auto* layer = new TouchRecorder();
        return engine::finishCreate(layer, layer->init());
    }
    bool init() override {
        // The base class is set up first, and touches are switched on only if that succeeded.
        if (!Layer::init()) {
            return false;
        }
        setTouchEnabled(true);
        return true;
    }
    void onTouchesBegan(const engine::TouchSet& touches) override {
        // Appends instead of replacing, so that a touch delivered by a later call would show as
        // growth.
        began.insert(began.end(), touches.begin(), touches.end());
    }
    std::vector<engine::Touch> began;
};

TEST(TouchEntry, ReadsTheTouchesAsFarAsAllThreeArraysReach) {
    GameHarness game;
    game.start(0, 1280, 800);
    engine::Scene* scene = engine::Scene::create();
    TouchRecorder* recorder = TouchRecorder::create();
    scene->addChild(recorder);
    game.runScene(scene);

    JNIEnv* env = HostJvm::env();
    LocalFrame frame(env);
    // The lengths differ on purpose: 3 ids, 2 x values and 3 y values make two touches, so id 5
    // and y 70 are left out.
    const jint ids[] = {3, 4, 5};
    const jfloat xs[] = {100, 200};
    const jfloat ys[] = {50, 60, 70};
    jintArray idArray = env->NewIntArray(3);
    jfloatArray xArray = env->NewFloatArray(2);
    jfloatArray yArray = env->NewFloatArray(3);
    env->SetIntArrayRegion(idArray, 0, 3, ids);
    env->SetFloatArrayRegion(xArray, 0, 2, xs);
    env->SetFloatArrayRegion(yArray, 0, 3, ys);
    Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeTouchesBegin(env, nullptr, idArray, xArray,
                                                                  yArray);
    EXPECT_FALSE(env->ExceptionCheck());

    // Host pixels have the origin top-left; the scene's window coordinates bottom-left.
    ASSERT_EQ(recorder->began.size(), 2u);
    EXPECT_EQ(recorder->began[0].id, 3);
    // The window is 800 high, so y 50 from the top becomes 800 - 50 = 750 from the bottom, and 60
    // becomes 740. The x values stay as they are.
    EXPECT_EQ(recorder->began[0].location, (engine::Vec2{100, 750}));
    EXPECT_EQ(recorder->began[1].id, 4);
    EXPECT_EQ(recorder->began[1].location, (engine::Vec2{200, 740}));

    // A missing array carries no touches.
    Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeTouchesBegin(env, nullptr, idArray, nullptr,
                                                                  yArray);
    Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeTouchesBegin(env, nullptr, nullptr, nullptr,
                                                                  nullptr);
    EXPECT_FALSE(env->ExceptionCheck());
    // Still the two touches of the first call: the calls with missing arrays delivered nothing and
    // left no exception pending.
    EXPECT_EQ(recorder->began.size(), 2u);
}

} // namespace
