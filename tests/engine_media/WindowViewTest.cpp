#include "MediaTestSupport.h"
#include "platform/render/Backend.h"
#include "platform/render/GlesRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/View.h"
#include "platform/scene/Sprite.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

// Both backends, also under the sanitizers: the GL driver's libraries stay loaded until the
// leak check (DriverLibraries), so the check at the end finds nothing of theirs.
constexpr Backend windowBackends[] = {Backend::Software, Backend::Gles};

// These run with a display (ctest starts them under a virtual X server), for the window of
// each backend.
class WindowViewTest : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        view = View::create(false, GetParam());
        ASSERT_FALSE(view->isHeadless()) << "no display to open a window on";
        ASSERT_EQ(view->backend(), GetParam());
        view->setFrameSize({320, 200});
        // The window's own start-up events (shown, exposed, focus) are not the test's.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    std::vector<WindowEvent> drain() {
        std::vector<WindowEvent> events;
        while (auto event = view->pollEvent()) {
            events.push_back(*event);
        }
        return events;
    }

    std::unique_ptr<View> view;
};

void pushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

void pushKey(SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&event);
}

void pushWindow(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    SDL_PushEvent(&event);
}

TEST_P(WindowViewTest, MouseIsFingerZeroWhileTheButtonIsDown) {
    pushMouse(SDL_MOUSEMOTION, 5, 5);
    pushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    pushMouse(SDL_MOUSEMOTION, 30, 40);
    pushMouse(SDL_MOUSEBUTTONUP, 31, 41);
    pushMouse(SDL_MOUSEMOTION, 50, 50);
    pushMouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT);

    using Type = WindowEvent::Type;
    const auto events = drain();
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0].type, Type::FingerDown);
    EXPECT_EQ(events[0].position, (Vec2{10, 20}));
    EXPECT_EQ(events[1].type, Type::FingerMove);
    EXPECT_EQ(events[1].position, (Vec2{30, 40}));
    EXPECT_EQ(events[2].type, Type::FingerUp);
    EXPECT_EQ(events[2].position, (Vec2{31, 41}));
    for (const WindowEvent& event : events) {
        EXPECT_EQ(event.id, 0);
    }
}

TEST_P(WindowViewTest, KeysAndWindowChangesBecomeHostEvents) {
    pushKey(SDLK_ESCAPE);
    pushKey(SDLK_ESCAPE, true);
    pushKey(SDLK_BACKSPACE);
    pushKey(SDLK_AC_BACK);
    pushKey(SDLK_F5);
    pushKey(SDLK_a);
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    pushWindow(SDL_WINDOWEVENT_CLOSE);

    using Type = WindowEvent::Type;
    std::vector<Type> types;
    for (const WindowEvent& event : drain()) {
        types.push_back(event.type);
    }
    // A key held down repeats without a second back; a restore without a minimise is no
    // resume.
    EXPECT_EQ(types, (std::vector<Type>{Type::Back, Type::Back, Type::Back, Type::LoseContext,
                                        Type::Pause, Type::Resume, Type::Quit}));
}

TEST_P(WindowViewTest, AResizeByTheUserIsReportedWithItsNewSize) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_RESIZED;
    event.window.data1 = 400;
    event.window.data2 = 300;
    SDL_PushEvent(&event);
    // The view's own size is no news.
    event.window.data1 = 320;
    event.window.data2 = 200;
    SDL_PushEvent(&event);
    const std::vector<WindowEvent> events = drain();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].type, WindowEvent::Type::Resize);
    EXPECT_EQ(events[0].size, (Size{400, 300}));

    // The host answers with the new size: frames are drawn at it from then on.
    view->setFrameSize({400, 300});
    EXPECT_EQ(view->frameSize(), (Size{400, 300}));
    EXPECT_EQ(view->renderer().outputSize(), (Size{400, 300}));
}

class WindowDrawingTest : public ::testing::TestWithParam<Backend> {};

TEST_P(WindowDrawingTest, TheShownFrameCanStillBeSaved) {
    EngineScope scope({320, 200}, false, false, GetParam());
    ASSERT_FALSE(scope.engine().sharedView().isHeadless());
    ASSERT_EQ(scope.engine().sharedView().backend(), GetParam());
    writePicture((scope.assets().path() / "corners.png").string(), 20, 10,
                 [](int x, int y) { return cornerColour(x, y, 20, 10); });
    Sprite* sprite = Sprite::create("corners.png");
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 50);

    const auto frame = scope.drawAndRead(sprite);
    ASSERT_TRUE(frame->valid());
    EXPECT_EQ(frame->width(), 320);
    EXPECT_EQ(frame->at(101, 58), red);
    EXPECT_EQ(frame->at(118, 51), yellow);
    EXPECT_EQ(frame->at(99, 55), black);

    // F5: the window's context is destroyed and made anew; the picture comes back.
    scope.engine().sharedView().recreateContext();
    const auto again = scope.drawAndRead(sprite);
    EXPECT_EQ(again->at(101, 58), red);
    EXPECT_EQ(again->at(118, 51), yellow);
}

#ifndef WINDOW_TESTS_SOFTWARE_ONLY
// Without a renderer asked for, the window's GL driver decides: a software rasterizer (the
// virtual X server's llvmpipe here) gives way to SDL's software renderer in the window.
TEST(DefaultWindow, IsDrawnInSoftwareWhereTheGlDriverIsASoftwareRasterizer) {
    std::string driver;
    {
        EngineScope gles({320, 200}, false, false, Backend::Gles);
        ASSERT_EQ(gles.engine().sharedView().backend(), Backend::Gles);
        driver = GlesRenderer::driverName();
    }
    EngineScope scope({320, 200}, false, false, std::nullopt);
    const View& view = scope.engine().sharedView();
    EXPECT_FALSE(view.isHeadless());
    if (!isSoftwareRasterizer(driver)) {
        EXPECT_EQ(view.backend(), Backend::Gles) << driver;
        return;
    }
    EXPECT_EQ(view.backend(), Backend::Software) << driver;
    EXPECT_EQ(scope.countLines("drawing with"), 1);
    EXPECT_EQ(scope.countLines("drawing with the software renderer in a window (the GL driver, " +
                               driver + ", is a software rasterizer"),
              1);
}
#endif

INSTANTIATE_TEST_SUITE_P(Backends, WindowViewTest, ::testing::ValuesIn(windowBackends),
                         backendTestName);
INSTANTIATE_TEST_SUITE_P(Backends, WindowDrawingTest, ::testing::ValuesIn(windowBackends),
                         backendTestName);

} // namespace
} // namespace engine::testing
