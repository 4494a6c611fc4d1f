// The drawing area of a frame and the bars around it: where it lies, what the bars show on
// every way of drawing (software, GLES offscreen, the host's own GL context), and where touches
// on and off it go.
#include "platform/scene/DrawingArea.h"

#include "HostContext.h"
#include "MediaTestSupport.h"
#include "platform/render/Renderer.h"
#include "platform/render/View.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace engine::testing {
namespace {

constexpr AspectRange kLandscape{4.0f / 3.0f, 2.0f};

struct AreaCase {
    const char* what;
    Size frame;
    Rect area;
};

TEST(DrawingArea, IsTheLargestCentredAreaOfTheNearestAllowedShape) {
    const AreaCase cases[] = {
        {"16:10 is allowed as it is", {1280, 800}, {{0, 0}, {1280, 800}}},
        {"4:3 is the narrowest allowed", {2048, 1536}, {{0, 0}, {2048, 1536}}},
        {"2:1 is the widest allowed", {2000, 1000}, {{0, 0}, {2000, 1000}}},
        {"portrait: bars above and below", {800, 1280}, {{0, 340}, {800, 600}}},
        {"very tall", {600, 2000}, {{0, 775}, {600, 450}}},
        {"very wide: bars left and right", {3200, 1000}, {{600, 0}, {2000, 1000}}},
        {"an odd remainder goes to the upper bar", {801, 1000}, {{0, 199}, {801, 601}}},
        {"no frame", {0, 0}, {{0, 0}, {0, 0}}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.what);
        const DrawingArea area = DrawingArea::fit(c.frame, kLandscape);
        EXPECT_EQ(area.box(), c.area);
        const Rect lower = area.lowerOrLeftBar();
        const Rect upper = area.upperOrRightBar();
        // The bars and the area cover the frame exactly.
        EXPECT_FLOAT_EQ(lower.size.width * lower.size.height +
                            upper.size.width * upper.size.height +
                            c.area.size.width * c.area.size.height,
                        c.frame.width * c.frame.height);
        EXPECT_EQ(area.hasBars(), c.area.size != c.frame);
    }
    // Without a range every frame is drawn whole.
    EXPECT_EQ(DrawingArea::fit({800, 1280}, {}).box(), (Rect{{0, 0}, {800, 1280}}));
}

// White, with a red square that reaches past the area's left and top edges.
Scene* whiteSceneWithOverflow(Size area) {
    auto* scene = Scene::create();
    scene->addChild(ColorLayer::create({255, 255, 255}, 255));
    auto* square = ColorLayer::create({255, 0, 0}, 255);
    square->setContentSize({area.width / 4, area.height / 2});
    square->setPosition(-area.width / 8, area.height * 3 / 4);
    scene->addChild(square);
    return scene;
}

struct BarsCase {
    Size frame;
    // A point on each bar and on the area (frame coordinates, origin bottom-left).
    Vec2 onLowerBar, onUpperBar, onArea;
    // Where the red square reaches past the area.
    Vec2 overflow;
};

void PrintTo(const BarsCase& c, std::ostream* out) {
    *out << c.frame.width << "x" << c.frame.height;
}

enum class Drawing { Software, GlesOffscreen, HostContext };

class Bars : public ::testing::TestWithParam<std::tuple<Drawing, BarsCase>> {};

TEST_P(Bars, AreQuietAndCoverWhatReachesPastTheArea) {
    const auto [drawing, c] = GetParam();
    std::optional<HostContext> host;
    if (drawing == Drawing::HostContext) {
        host.emplace(static_cast<int>(c.frame.width), static_cast<int>(c.frame.height));
    }
    EngineScope scope(c.frame, false, true,
                      drawing == Drawing::Software ? Backend::Software : Backend::Gles);
    Director& director = scope.engine().director();
    director.setView(&scope.engine().sharedView());
    director.setAllowedAspects(kLandscape);
    director.runWithScene(whiteSceneWithOverflow(director.winSize()));
    director.drawFrame();

    std::function<Color4(Vec2)> pixel;
    std::unique_ptr<Frame> frame;
    if (host) {
        pixel = [&](Vec2 p) { return host->pixelAt(static_cast<int>(p.x), static_cast<int>(p.y)); };
    } else {
        const std::string png = (scope.assets().path() / "bars.png").string();
        ASSERT_TRUE(scope.engine().sharedView().renderer().saveScreenshot(png));
        frame = std::make_unique<Frame>(png);
        ASSERT_EQ(frame->width(), static_cast<int>(c.frame.width));
        pixel = [&](Vec2 p) { return frame->at(static_cast<int>(p.x), static_cast<int>(p.y)); };
    }
    EXPECT_EQ(pixel(c.onLowerBar), black);
    EXPECT_EQ(pixel(c.onUpperBar), black);
    EXPECT_EQ(pixel(c.onArea), white);
    EXPECT_EQ(pixel(c.overflow), black);
}

INSTANTIATE_TEST_SUITE_P(
    FramesAndDrawings, Bars,
    ::testing::Combine(::testing::Values(Drawing::Software, Drawing::GlesOffscreen,
                                         Drawing::HostContext),
                       ::testing::Values(
                           // Area 200 x 150 from y = 125: the square reaches up to y = 312.
                           BarsCase{{200, 400}, {100, 60}, {100, 340}, {150, 200}, {10, 300}},
                           // Area 600 x 300 from x = 150: the square reaches left to x = 75.
                           BarsCase{{900, 300}, {70, 150}, {830, 150}, {600, 150}, {100, 280}})),
    [](const auto& info) {
        const Drawing drawing = std::get<0>(info.param);
        const Size frame = std::get<1>(info.param).frame;
        const char* name = drawing == Drawing::Software        ? "software"
                           : drawing == Drawing::GlesOffscreen ? "gles"
                                                               : "hostContext";
        return std::string(name) + "_" + std::to_string(static_cast<int>(frame.width)) + "x" +
               std::to_string(static_cast<int>(frame.height));
    });

// Records every touch it gets, in scene coordinates.
class TouchRecorder : public Layer {
  public:
    static TouchRecorder* create() {
        auto* layer = new TouchRecorder();
        return finishCreate(layer, layer->init());
    }
    bool init() override {
        if (!Layer::init()) {
            return false;
        }
        setTouchEnabled(true);
        return true;
    }
    void onTouchesBegan(const TouchSet& touches) override { record("began", touches); }
    void onTouchesMoved(const TouchSet& touches) override { record("moved", touches); }
    void onTouchesEnded(const TouchSet& touches) override { record("ended", touches); }
    std::vector<std::string> seen;

  private:
    void record(const char* phase, const TouchSet& touches) {
        for (const Touch& touch : touches) {
            seen.push_back(std::string(phase) + " " + std::to_string(touch.id) + " " +
                           std::to_string(static_cast<int>(touch.location.x)) + "," +
                           std::to_string(static_cast<int>(touch.location.y)));
        }
    }
};

TEST(AreaTouches, AreMappedIntoTheAreaAndFingersOnTheBarsReachNothing) {
    // Portrait 200 x 400: the area is 200 x 150, its top at pixel row 125 from the top.
    EngineScope scope({200, 400});
    Director& director = scope.engine().director();
    director.setView(&scope.engine().sharedView());
    director.setAllowedAspects(kLandscape);
    auto* scene = Scene::create();
    auto* recorder = TouchRecorder::create();
    scene->addChild(recorder);
    director.runWithScene(scene);

    // A finger on the area: the top-left pixel (10, 135) is 10 into the area and 140 up.
    director.touchesBegan({{1, {10, 135}}});
    // It slides onto the upper bar and lifts there: it stays at the area's edge.
    director.touchesMoved({{1, {10, 20}}});
    director.touchesEnded({{1, {10, 20}}});
    // A finger that comes down on the lower bar and slides into the area is never seen.
    director.touchesBegan({{2, {50, 390}}});
    director.touchesMoved({{2, {50, 200}}});
    director.touchesEnded({{2, {50, 200}}});
    // With two fingers in one set, only the one on the area is handed on.
    director.touchesBegan({{3, {60, 10}}, {4, {60, 200}}});
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"began 1 10,140", "moved 1 10,150",
                                                        "ended 1 10,150", "began 4 60,75"}));
}

} // namespace
} // namespace engine::testing
