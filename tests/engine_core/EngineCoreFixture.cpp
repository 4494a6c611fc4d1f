/*
 * Backs the engine tests with one headless engine per fixture object and with probes that write
 * what happens to them into a shared EventLog. Tests drive the director by hand through runFrames
 * and then compare the log with the lines they expect. Probes hold the log by reference, so it
 * must outlive them: the fixture's destructor body shuts the engine down while its log and view
 * members still exist.
 */
#include "EngineCoreFixture.h"

namespace engine::testing {

void RecordingRenderer::drawTriangles(Texture* texture, const Vertex* vertices, std::size_t count) {
    // Textured batches are dropped, so solidVertices grows with untextured geometry alone.
    if (texture == nullptr) {
        solidVertices.insert(solidVertices.end(), vertices, vertices + count);
    }
}

ProbeScene* ProbeScene::create(EventLog& log, std::string name) {
    auto* scene = new ProbeScene(log, std::move(name));
    return finishCreate(scene, scene->init());
}

ProbeScene::~ProbeScene() {
    log_.push_back(name_ + ".freed");
}

void ProbeScene::onEnter() {
    // The base call runs first, so lines from entering children precede the scene's own; the exit
    // handlers log before it.
    Scene::onEnter();
    log_.push_back(name_ + ".enter");
}

void ProbeScene::onEnterTransitionFinished() {
    Scene::onEnterTransitionFinished();
    log_.push_back(name_ + ".entered");
}

void ProbeScene::onExitTransitionStarted() {
    log_.push_back(name_ + ".leaving");
    Scene::onExitTransitionStarted();
}

void ProbeScene::onExit() {
    log_.push_back(name_ + ".exit");
    Scene::onExit();
}

ProbeLayer* ProbeLayer::create(EventLog& log, std::string name) {
    auto* layer = new ProbeLayer(log, std::move(name));
    return finishCreate(layer, layer->init());
}

void ProbeLayer::record(const char* phase, const TouchSet& touches) {
    std::string line = name_ + "." + phase + ":";
    for (std::size_t i = 0; i < touches.size(); ++i) {
        // Touches 1 and 2 give "layer.began:1,2"; an empty set ends at the colon.
        line += (i ? "," : "") + std::to_string(touches[i].id);
    }
    log_.push_back(line);
}

EngineCoreTest::EngineCoreTest() {
    EngineConfig config;
    config.headless = true;
    config.fixedStep = 1.0 / 60.0;
    Engine::start(config);
}

EngineCoreTest::~EngineCoreTest() {
    Engine::shutdown();
}

void EngineCoreTest::attachView(Size size) {
    view.setFrameSize(size);
    director().setView(&view);
}

void EngineCoreTest::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        director().drawFrame();
    }
}

} // namespace engine::testing
