/*
 * Checks the node tree: draw order, world transforms, lifecycle handlers, removal and class names.
 * Probe nodes write each draw pass and handler call to the fixture's log, so most tests build a
 * small tree, walk it or run it as a scene, and compare the lines in order. Drawing is tested by
 * calling visit on a node with a recording renderer, with no view attached. Handlers that alter
 * the tree while it is being walked are tested through a hook that a probe runs on entering.
 */
#include "EngineCoreFixture.h"
#include "platform/base/Ref.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/CompositeActions.h"
#include "platform/scene/InstantActions.h"
#include "platform/scene/IntervalActions.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace engine::testing {
namespace {

// Logs its draw passes and lifecycle handlers as "name.event"; a hook can run in onEnter.
class Probe : public Node {
  public:
    static Probe* create(EventLog& log, std::string name) {
        return finishCreate(new Probe(log, std::move(name)), true);
    }
    void draw(Renderer& /*renderer*/) override { log_.push_back(name_ + ".draw"); }
    void onEnter() override {
        // The base call comes first, so children that are already there enter and log before this
        // node does. The hook runs last, which puts the lines of whatever it adds after this
        // node's own.
        Node::onEnter();
        log_.push_back(name_ + ".enter");
        if (onEnterHook) {
            onEnterHook();
        }
    }
    void onEnterTransitionFinished() override {
        Node::onEnterTransitionFinished();
        log_.push_back(name_ + ".entered");
    }
    void onExit() override {
        // Logged before the base call, so the node's line comes ahead of anything the base handler
        // causes.
        log_.push_back(name_ + ".exit");
        Node::onExit();
    }
    // May be left empty. Otherwise it runs each time the node enters, so whatever it captures must
    // still be alive then.
    std::function<void()> onEnterHook;

  private:
    Probe(EventLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    // A reference to the test's log, which must outlive the node.
    EventLog& log_;
    std::string name_;
};

using NodeTreeTest = EngineCoreTest;

TEST_F(NodeTreeTest, ChildrenDrawInZOrderWithTiesByArrivalAndNegativesBeforeTheParent) {
    Probe* parent = Probe::create(events, "parent");
    std::map<std::string, Node*> byName;
    const std::pair<const char*, int> children[] = {{"a", 2},  {"b", -1}, {"c", 0},
                                                    {"d", -1}, {"e", 2},  {"f", 0}};
    for (const auto& [name, z] : children) {
        byName[name] = Probe::create(events, name);
        parent->addChild(byName[name], z);
    }
    // With z 1 it would draw between "f" and "a". Being hidden, it leaves out its visible child
    // too.
    Node* hidden = Probe::create(events, "hidden");
    hidden->setVisible(false);
    hidden->addChild(Probe::create(events, "under-hidden"));
    parent->addChild(hidden, 1);

    RecordingRenderer renderer;
    // Children below zero come before the parent and those at zero after it. Equal ones follow
    // their arrival: b before d, c before f, a before e.
    parent->visit(renderer, Transform::identity());
    EXPECT_EQ(events, (EventLog{"b.draw", "d.draw", "parent.draw", "c.draw", "f.draw", "a.draw",
                                "e.draw"}));

    // A reordered child keeps its place of arrival among its new equals.
    events.clear();
    // All of b, c, e and f now have z 0. They arrived as second, third, fifth and sixth, so they
    // draw as b, c, e, f, although b and e were moved only now.
    parent->reorderChild(byName["b"], 0);
    parent->reorderChild(byName["e"], 0);
    parent->visit(renderer, Transform::identity());
    EXPECT_EQ(events, (EventLog{"d.draw", "parent.draw", "b.draw", "c.draw", "e.draw", "f.draw",
                                "a.draw"}));
}

TEST_F(NodeTreeTest, DrawRunsInTheNodesWorldSpace) {
    Node* root = Node::create();
    root->setPosition(10, 20);
    ColorLayer* layer = ColorLayer::create({1, 2, 3}, 128);
    layer->setContentSize({30, 40});
    layer->setScale(2);
    root->addChild(layer);
    RecordingRenderer renderer;
    root->visit(renderer, Transform::identity());

    // The rectangle is drawn as two triangles, hence six vertices. Its far corner (30, 40) is
    // doubled to (60, 80) and then moved by the root's (10, 20) to (70, 100); its near corner (0,
    // 0) lands on (10, 20). The opacity 128 arrives as the alpha of every vertex.
    ASSERT_EQ(renderer.solidVertices.size(), 6U);
    float maxX = 0;
    float maxY = 0;
    for (const Vertex& vertex : renderer.solidVertices) {
        EXPECT_EQ(vertex.color, (Color4{1, 2, 3, 128}));
        maxX = std::max(maxX, vertex.position.x);
        maxY = std::max(maxY, vertex.position.y);
    }
    EXPECT_EQ(renderer.solidVertices.front().position, (Vec2{10, 20}));
    EXPECT_EQ(maxX, 70);
    EXPECT_EQ(maxY, 100);
}

TEST_F(NodeTreeTest, AChildAddedToARunningNodeEntersAtOnce) {
    ProbeScene* scene = ProbeScene::create(events, "scene");
    director().runWithScene(scene);
    events.clear();

    // Both handlers run inside addChild, with no frame needed, because the scene has already
    // finished entering.
    scene->addChild(Probe::create(events, "late"));
    EXPECT_EQ(events, (EventLog{"late.enter", "late.entered"}));

    // A child added by a handler while the tree enters enters exactly once.
    events.clear();
    Node* branch = Node::create();
    Probe* first = Probe::create(events, "first");
    // The branch is still going through its children when this adds one. The new child could be
    // entered by addChild and again by that walk, and the log below shows one "added.enter" only.
    first->onEnterHook = [&] { branch->addChild(Probe::create(events, "added")); };
    branch->addChild(first);
    scene->addChild(branch);
    EXPECT_EQ(events, (EventLog{"first.enter", "added.enter", "first.entered", "added.entered"}));
}

TEST_F(NodeTreeTest, HandlersMayRemoveSiblingsWhileTheTreeIsWalked) {
    ProbeScene* scene = ProbeScene::create(events, "scene");
    Probe* remover = Probe::create(events, "remover");
    Probe* victim = Probe::create(events, "victim");
    // The victim is removed after the walk has begun but before its turn, so it must log nothing,
    // while the walk goes on to the end.
    remover->onEnterHook = [&] { victim->removeFromParent(); };
    scene->addChild(remover);
    scene->addChild(victim);
    director().runWithScene(scene);
    EXPECT_EQ(events,
              (EventLog{"remover.enter", "scene.enter", "remover.entered", "scene.entered"}));
    EXPECT_EQ(scene->childrenCount(), 1U);
}

TEST_F(NodeTreeTest, RemovalWithCleanupStopsEveryCallBackOfTheSubtree) {
    for (const bool cleanup : {true, false}) {
        SCOPED_TRACE(cleanup ? "with cleanup" : "without cleanup");
        // This tree is never put into a scene: the scheduled call and the action run all the same.
        Ref<Node> parent = Node::create();
        Node* child = Node::create();
        Node* grandchild = Node::create();
        child->addChild(grandchild);
        parent->addChild(child);
        int calls = 0;
        child->schedule("tick", [&](float) { ++calls; });
        grandchild->runAction(RepeatForever::create(
            Sequence::create({DelayTime::create(0.05f), CallFunc::create([&] { ++calls; })})));
        // Removal takes away the parent's hold, so the test keeps its own in order to look at the
        // child afterwards.
        child->retain();
        // Six steps of 1/60 s make 0.1 s: six ticks from the child, plus two rounds of the 0.05 s
        // action on the grandchild, make 8.
        runFrames(6);
        ASSERT_EQ(calls, 8); // six frame updates, two call-backs every 0.05 s

        parent->removeChild(child, cleanup);
        EXPECT_EQ(child->parent(), nullptr);
        // Counts afresh from the removal. Without cleanup, both call-backs go on although the
        // subtree has lost its parent.
        calls = 0;
        runFrames(6);
        EXPECT_EQ(calls > 0, !cleanup);
        EXPECT_EQ(grandchild->numberOfRunningActions(), cleanup ? 0U : 1U);
        child->release();
    }
}

TEST_F(NodeTreeTest, ClassNamesLeaveOutNamespaces) {
    EXPECT_EQ(Node::create()->className(), "Node");
    EXPECT_EQ(ColorLayer::create({}, 0)->className(), "ColorLayer");
    // Probe is declared inside an unnamed namespace within two named ones, and none of them may
    // show in the name.
    EXPECT_EQ(Probe::create(events, "p")->className(), "Probe");
}

} // namespace
} // namespace engine::testing
