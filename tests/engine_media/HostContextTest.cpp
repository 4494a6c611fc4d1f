/*
 * Checks an engine drawing into a GL context that somebody else owns. The first test draws a
 * picture through the GLES backend, reads it from the host's framebuffer, then swaps the context
 * and expects the same pixels again. The second asks for the software backend and expects no log
 * line about the host's context.
 */
#include "HostContext.h"

#include "MediaTestSupport.h"
#include "platform/render/Renderer.h"
#include "platform/render/View.h"
#include "platform/scene/Sprite.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

void drawFrame(Engine& engine, Node* root) {
    Renderer& renderer = engine.sharedView().renderer();
    renderer.beginFrame();
    root->visit(renderer, Transform::identity());
    renderer.endFrame();
}

TEST(HostContextTest, TheEngineDrawsIntoTheContextTheHostMadeCurrent) {
    HostContext host(200, 100);
    ASSERT_TRUE(host.isCurrent());
    // Declared after the host, so it is destroyed first and the engine shuts down while the host's
    // context still exists.
    EngineScope scope({200, 100}, false, true, Backend::Gles);
    EXPECT_EQ(scope.engine().sharedView().backend(), Backend::Gles);
    EXPECT_EQ(scope.countLines("drawing with OpenGL ES 2 in the host's GL context"), 1);
    // No context of the engine's own: the host's is still the current one.
    EXPECT_TRUE(host.isCurrent());

    writePicture((scope.assets().path() / "corners.png").string(), 20, 10,
                 [](int x, int y) { return cornerColour(x, y, 20, 10); });
    Sprite* sprite = Sprite::create("corners.png");
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 50);
    drawFrame(scope.engine(), sprite);
    // The 20x10 picture covers x 100 to 119 and y 50 to 59. Point (101, 58) is its column 1, row 1
    // from the top, in the red quarter; (118, 51) is column 18, row 8, in the yellow one; x = 99
    // is just outside.
    EXPECT_EQ(host.pixelAt(101, 58), red);
    EXPECT_EQ(host.pixelAt(118, 51), yellow);
    EXPECT_EQ(host.pixelAt(99, 55), black);

    // The surface is re-created with a new context: the pictures come back from their pixels.
    host.recreate();
    // The host has to have its new context current before the view is told to rebuild.
    scope.engine().sharedView().recreateContext();
    drawFrame(scope.engine(), sprite);
    EXPECT_EQ(host.pixelAt(101, 58), red);
    EXPECT_EQ(host.pixelAt(118, 51), yellow);
}

TEST(HostContextTest, TheSoftwareRendererLeavesTheHostsContextAlone) {
    HostContext host(200, 100);
    EngineScope scope({200, 100}, false, true, Backend::Software);
    EXPECT_EQ(scope.engine().sharedView().backend(), Backend::Software);
    // This is a part of the line the first test counts, so that line would be found here too.
    EXPECT_EQ(scope.countLines("host's GL context"), 0);
}

} // namespace
} // namespace engine::testing
