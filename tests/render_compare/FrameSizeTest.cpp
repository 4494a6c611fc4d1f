// Every view rounds a frame size to whole pixels and refuses one with a side that rounds to
// nothing, keeping its target, with one log line: the offscreen views of both backends and the
// host's own GL context.
#include "../engine_media/HostContext.h"
#include "../engine_media/MediaTestSupport.h"
#include "platform/render/View.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using engine::Backend;
using engine::Size;

// HostContext and Gles both ask the engine for the GLES backend; they differ only in whether a
// host's GL context is already current when the engine starts.
enum class ViewKind { Software, Gles, HostContext };

class FrameSize : public ::testing::TestWithParam<ViewKind> {};

TEST_P(FrameSize, IsRoundedToWholePixelsAndRefusedWhereASideRoundsToNothing) {
    // Declared before the engine scope so that the host's context exists when the engine starts
    // and is destroyed only after the engine; it stays null for the two offscreen kinds.
    std::unique_ptr<engine::testing::HostContext> host;
    if (GetParam() == ViewKind::HostContext) {
        host = std::make_unique<engine::testing::HostContext>(320, 200);
    }
    engine::testing::EngineScope scope({320, 200}, false, true,
                                       GetParam() == ViewKind::Software ? Backend::Software
                                                                        : Backend::Gles);
    engine::View& view = scope.engine().sharedView();
    // The log line proves that the parameter got the kind of view it names, since the size checks
    // below would pass just as well on another kind.
    EXPECT_EQ(
        scope.countLines(GetParam() == ViewKind::HostContext ? "host's GL context" : "offscreen"),
        1);
    // The width 0.4 rounds to 0, so the whole size is refused although the height is usable, and
    // the view keeps 320 x 200.
    view.setFrameSize({0.4F, 100});
    EXPECT_EQ(view.frameSize(), (Size{320, 200}));
    EXPECT_EQ(scope.countLines("ignoring frame size 0.4 x 100"), 1);
    // One side rounds down and the other up (100.4 to 100, 60.6 to 61), so neither truncating nor
    // rounding up throughout would pass.
    view.setFrameSize({100.4F, 60.6F});
    EXPECT_EQ(view.frameSize(), (Size{100, 61}));
    // The shorter text also matches the earlier refusal, so a count still at one shows that the
    // accepted size logged none.
    EXPECT_EQ(scope.countLines("ignoring frame size"), 1);
}

INSTANTIATE_TEST_SUITE_P(Views, FrameSize,
                         ::testing::Values(ViewKind::Software, ViewKind::Gles,
                                           ViewKind::HostContext),
                         [](const auto& info) {
                             switch (info.param) {
                             case ViewKind::Software:
                                 return "software_offscreen";
                             case ViewKind::Gles:
                                 return "gles_offscreen";
                             case ViewKind::HostContext:
                                 return "host_context";
                             }
                             return "";
                         });

} // namespace
