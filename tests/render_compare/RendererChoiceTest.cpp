// Which renderer draws by default: GLES through a GPU's driver, the software renderer where the
// GL driver is itself a software rasterizer; GLES asked for by name, and the host's own context,
// always draw with GLES.
#include "../engine_media/HostContext.h"
#include "../engine_media/MediaTestSupport.h"
#include "platform/render/Backend.h"
#include "platform/render/GlesRenderer.h"
#include "platform/render/View.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using engine::Backend;
using engine::testing::EngineScope;
using engine::testing::HostContext;

// An empty `wanted` means that no backend was asked for by name, which leaves the choice to the
// driver's description.
struct DriverCase {
    std::optional<Backend> wanted;
    const char* driver;
    Backend expected;
};

TEST(RendererChoice, TheDefaultGivesWayToTheSoftwareRendererOnlyOnASoftwareRasterizer) {
    // The descriptions are plain strings, so these cases need no GL context and give the same
    // result on any machine. Some are near misses: the radeonsi driver mentions LLVM and the Intel
    // one Mesa, as the rasterizers do, yet both keep GLES, while the LLVMPIPE case shows that
    // capitals do not matter.
    const DriverCase cases[] = {
        {std::nullopt, "llvmpipe (LLVM 15.0.6, 256 bits), OpenGL ES 3.2 Mesa 22.3.6",
         Backend::Software},
        {std::nullopt, "softpipe, OpenGL ES 3.1 Mesa 22.3.6", Backend::Software},
        {std::nullopt, "Mesa swrast", Backend::Software},
        {std::nullopt, "Software Rasterizer, OpenGL ES 2.0 Mesa 10.1.3", Backend::Software},
        {std::nullopt, "LLVMPIPE (LLVM 17.0.6, 128 bits)", Backend::Software},
        // GPU drivers keep GLES.
        {std::nullopt, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)",
         Backend::Gles},
        {std::nullopt, "Mesa Intel(R) UHD Graphics 620 (KBL GT2), OpenGL ES 3.2 Mesa 22.3.6",
         Backend::Gles},
        {std::nullopt, "Mali-G78, OpenGL ES 3.2 v1.r32p1", Backend::Gles},
        {std::nullopt, "Adreno (TM) 650, OpenGL ES 3.2 V@0502.0", Backend::Gles},
        {std::nullopt, "unknown driver, unknown version", Backend::Gles},
        // GLES asked for by name draws with any driver.
        {Backend::Gles, "llvmpipe (LLVM 15.0.6, 256 bits)", Backend::Gles},
        {Backend::Gles, "AMD Radeon RX 6600 (radeonsi, navi23)", Backend::Gles},
    };
    for (const DriverCase& c : cases) {
        // A fresh string for each case, so that a reason left by an earlier one cannot be taken
        // for this one's.
        std::string why;
        EXPECT_EQ(engine::backendThrough(c.wanted, c.driver, why), c.expected) << c.driver;
        // Giving way to software must be explained by quoting the driver; keeping GLES must leave
        // the reason empty.
        if (c.expected == Backend::Software) {
            EXPECT_NE(why.find(c.driver), std::string::npos) << why;
            EXPECT_NE(why.find("is a software rasterizer"), std::string::npos) << why;
        } else {
            EXPECT_EQ(why, "") << c.driver;
        }
    }
}

// The driver this machine's surfaceless EGL draws with, read from a context made for the
// purpose.
std::string surfacelessDriver() {
    // The driver's name is read from the current context, so the probe has to live until the call
    // returns. It is gone before the caller starts an engine, which would otherwise draw into it
    // as a host's context.
    HostContext probe(16, 16);
    return engine::GlesRenderer::driverName();
}

TEST(RendererChoice, TheDefaultEngineDrawsWithWhatIsFastestHereAndOneLogLineSaysWhy) {
    const std::string driver = surfacelessDriver();
    // The expected backend depends on the machine, so it is worked out from the driver found here;
    // the test holds both with a GPU and without one.
    const bool rasterizer = engine::isSoftwareRasterizer(driver);
    EngineScope scope({320, 200}, false, true, std::nullopt);
    EXPECT_EQ(scope.engine().sharedView().backend(), rasterizer ? Backend::Software : Backend::Gles)
        << driver;
    // This prefix is common to the log lines of both backends, so the count shows that the choice
    // is announced once, whichever was made.
    EXPECT_EQ(scope.countLines("drawing with"), 1);
    if (rasterizer) {
        EXPECT_EQ(scope.countLines("drawing with the software renderer offscreen (the GL driver, " +
                                   driver + ", is a software rasterizer"),
                  1);
    }
}

TEST(RendererChoice, GlesAskedForByNameDrawsWithAnyDriver) {
    // On a machine whose driver is a software rasterizer this differs from the default, which
    // would draw with the software renderer.
    EngineScope scope({320, 200}, false, true, Backend::Gles);
    EXPECT_EQ(scope.engine().sharedView().backend(), Backend::Gles);
    EXPECT_EQ(scope.countLines("drawing with OpenGL ES 2 offscreen (EGL pixel buffer, "), 1);
}

TEST(RendererChoice, TheHostsOwnContextIsDrawnIntoWhateverItsDriver) {
    // The host's context must be current before the engine starts, and it outlives the engine
    // because it is declared first. With no backend named, the context alone decides for GLES,
    // even on a driver that would turn an offscreen engine to software.
    HostContext host(320, 200);
    EngineScope scope({320, 200}, false, true, std::nullopt);
    EXPECT_EQ(scope.engine().sharedView().backend(), Backend::Gles);
    EXPECT_EQ(scope.countLines("drawing with OpenGL ES 2 in the host's GL context"), 1);
}

} // namespace
