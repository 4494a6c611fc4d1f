#include "DemoScene.h"

#include "MediaTestSupport.h"
#include "platform/render/Renderer.h"
#include "platform/render/View.h"
#include "platform/scene/Director.h"

#include <gtest/gtest.h>
#include <string>

namespace engine::testing {
namespace {

class DemoSceneTest : public ::testing::TestWithParam<Backend> {};

// The demo scene run through the director and saved as PNG beside the test
// ("engine_demo_gles.png", "engine_demo_software.png").
TEST_P(DemoSceneTest, DrawsASceneOffscreenToAPng) {
    EngineScope scope({640, 400}, false, true, GetParam());
    ASSERT_EQ(scope.engine().sharedView().backend(), GetParam());
    writeDemoPictures(scope.assets().path());
    Director& director = scope.engine().director();
    director.setView(&scope.engine().sharedView());
    director.runWithScene(demoScene());
    director.drawFrame();
    const std::string png =
        std::string(ENGINE_DEMO_DIR) + "/engine_demo_" + nameOf(GetParam()) + ".png";
    ASSERT_TRUE(scope.engine().sharedView().renderer().saveScreenshot(png));

    const Frame frame(png);
    ASSERT_EQ(frame.width(), 640);
    ASSERT_EQ(frame.height(), 400);
    EXPECT_EQ(frame.at(5, 395), (Color4{40, 90, 160, 255}));
    // The upright picture's quarters, the line between two balls, the label's ink.
    EXPECT_EQ(frame.at(110, 155), red);
    EXPECT_EQ(frame.at(170, 125), yellow);
    EXPECT_EQ(frame.at(130, 320), black);
    bool inked = false;
    for (int x = 200; x < 440 && !inked; ++x) {
        inked = frame.at(x, 50) == Color4{255, 230, 80, 255};
    }
    EXPECT_TRUE(inked);
}

INSTANTIATE_TEST_SUITE_P(Backends, DemoSceneTest, ::testing::ValuesIn(everyBackend),
                         backendTestName);

} // namespace
} // namespace engine::testing
