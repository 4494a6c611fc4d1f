// A machine where no GL context can be had: the GL vendor libraries are hidden from EGL before
// anything asks for them (a process of its own, as EGL's vendor list is read once).
#include "../engine_media/MediaTestSupport.h"
#include "platform/render/View.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(BackendFallback, WithoutAGlContextTheSoftwareRendererDrawsAndTheLogSaysWhy) {
    engine::testing::EngineScope scope({320, 200}, false, true, engine::Backend::Gles);
    EXPECT_EQ(scope.engine().sharedView().backend(), engine::Backend::Software);
    EXPECT_EQ(scope.countLines("drawing with the software renderer offscreen (EGL has no "
                               "surfaceless platform here)"),
              1);
    const auto frame = scope.drawAndRead(
        engine::testing::PolylineNode::create({{10, 100}, {300, 100}}, 4, engine::testing::green));
    EXPECT_EQ(frame->at(150, 100), engine::testing::green);
}

} // namespace

int main(int argc, char** argv) {
    setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/egl_vendor.json", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
