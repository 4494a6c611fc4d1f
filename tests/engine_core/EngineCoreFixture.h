#pragma once

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/View.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::testing {

// What the probes below saw, in order, as "name.event" lines.
using EventLog = std::vector<std::string>;

// Counts the triangles it is given and keeps the colour of the last batch.
class RecordingRenderer : public Renderer {
  public:
    void beginFrame() override { ++framesBegun; }
    void drawTriangles(Texture* texture, const Vertex* vertices, std::size_t count) override;
    void drawLine(Vec2 /*from*/, Vec2 /*to*/, const LineState& /*state*/) override {}
    void endFrame() override { ++framesEnded; }
    bool saveScreenshot(const std::string& /*pngPath*/) override { return false; }
    void invalidateTextures() override {}
    [[nodiscard]] Size outputSize() const override { return {}; }

    int framesBegun = 0;
    int framesEnded = 0;
    std::vector<Vertex> solidVertices; // vertices of untextured batches, in order
};

// A view of a fixed frame size that draws into a RecordingRenderer.
class RecordingView : public View {
  public:
    void setFrameSize(Size size) override { size_ = size; }
    [[nodiscard]] Size frameSize() const override { return size_; }
    [[nodiscard]] bool isHeadless() const override { return true; }
    [[nodiscard]] Backend backend() const override { return Backend::Software; }
    void recreateContext() override {}
    [[nodiscard]] Renderer& renderer() override { return renderer_; }
    [[nodiscard]] std::optional<WindowEvent> pollEvent() override { return std::nullopt; }
    [[nodiscard]] RecordingRenderer& recording() { return renderer_; }

  private:
    Size size_;
    RecordingRenderer renderer_;
};

// A scene that logs its lifecycle handlers and its destruction.
class ProbeScene : public Scene {
  public:
    [[nodiscard]] static ProbeScene* create(EventLog& log, std::string name);
    ~ProbeScene() override;
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExitTransitionStarted() override;
    void onExit() override;

  private:
    ProbeScene(EventLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    EventLog& log_;
    std::string name_;
};

// A layer that logs the touches (as "name.began:id,id") and back keys it gets.
class ProbeLayer : public Layer {
  public:
    [[nodiscard]] static ProbeLayer* create(EventLog& log, std::string name);
    void onTouchesBegan(const TouchSet& touches) override { record("began", touches); }
    void onTouchesMoved(const TouchSet& touches) override { record("moved", touches); }
    void onTouchesEnded(const TouchSet& touches) override { record("ended", touches); }
    void onTouchesCancelled(const TouchSet& touches) override { record("cancelled", touches); }
    void onBackKey() override { log_.push_back(name_ + ".back"); }

  private:
    ProbeLayer(EventLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    void record(const char* phase, const TouchSet& touches);
    EventLog& log_;
    std::string name_;
};

// One headless engine per test with the fixed step of 1/60 s and no view attached (so no
// drawing), unless a test attaches the recording view.
class EngineCoreTest : public ::testing::Test {
  protected:
    EngineCoreTest();
    ~EngineCoreTest() override;

    [[nodiscard]] Director& director() { return Engine::current().director(); }
    // Attaches a recording view of `size` to the director.
    void attachView(Size size = {320, 200});
    // Runs `count` frames of the fixed step.
    void runFrames(int count);

    RecordingView view;
    EventLog events;
};

} // namespace engine::testing
