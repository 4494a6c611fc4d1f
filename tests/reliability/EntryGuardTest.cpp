/*
 * Puts a node that throws while it is drawn into a running game, then checks that each fault is
 * logged once and that later frames, the back key and a tap still find the same scene.
 */
#include "harness/GameHarness.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Throws from its drawing while `failuresLeft` lasts: stands for any fault deep in a frame.
class FailingNode : public engine::Node {
  public:
    static FailingNode* create(int failures) {
        auto* node = new FailingNode();
        node->failuresLeft_ = failures;
        node->autorelease();
        return node;
    }
    void draw(engine::Renderer& /*renderer*/) override {
        // Counted before the throw, so draws that fail are in the total too.
        ++draws_;
        if (failuresLeft_ > 0) {
            --failuresLeft_;
            throw std::runtime_error("a stream could not be read");
        }
    }
    [[nodiscard]] int draws() const { return draws_; }

  private:
    int failuresLeft_ = 0;
    int draws_ = 0;
};

TEST(EntryGuard, AnExceptionInAFrameIsLoggedAndTheNextFrameRuns) {
    GameHarness game;
    game.start(2, 320, 200);
    game.seconds(0.5);
    engine::Scene* scene = engine::Scene::create();
    FailingNode* node = FailingNode::create(2);
    scene->addChild(node);
    game.runScene(scene);
    // With two failures set, draws one and two throw and draws three and four succeed. The
    // expected total is one above the three frames stepped here, so runScene has to bring one draw
    // itself.
    game.frames(3);
    EXPECT_EQ(game.countLogLines("nativeRender: stopped by an unexpected error (a stream could "
                                 "not be read); the library goes on"),
              2u);
    EXPECT_EQ(node->draws(), 4) << "every later frame is drawn again";
    game.back();
    game.tap(10, 10);
    game.frames(1);
    EXPECT_EQ(game.runningScene(), scene) << "input after the fault reaches the same scene";
}

} // namespace
