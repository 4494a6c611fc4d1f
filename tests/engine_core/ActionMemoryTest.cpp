// Where actions live: the pool they are carved from, and the bookkeeping that finds a node's
// running actions, across scenes and engines.
#include "EngineCoreFixture.h"
#include "platform/base/Ref.h"
#include "platform/scene/ActionPool.h"
#include "platform/scene/CompositeActions.h"
#include "platform/scene/IntervalActions.h"
#include "platform/scene/Node.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace engine::testing {
namespace {

using ActionMemoryTest = EngineCoreTest;

struct Piece {
    std::byte* memory;
    std::size_t size;
    std::byte mark;
};

bool holdsItsMark(const Piece& piece) {
    for (std::size_t i = 0; i < piece.size; ++i) {
        if (piece.memory[i] != piece.mark) {
            return false;
        }
    }
    return true;
}

// Sizes of every kind, asked for interleaved so that small and large, 8- and 16-byte aligned
// pieces share blocks; half are given back and asked for again in between.
TEST(ActionPool, PiecesOfEverySizeAreAlignedForTheirSizeAndNeverOverlap) {
    const std::size_t sizes[] = {1, 8, 12, 16, 24, 40, 48, 64, 72, 80, 200, 256, 257, 1000};
    std::vector<Piece> pieces;
    unsigned char mark = 0;
    const auto take = [&](std::size_t size) {
        auto* memory = static_cast<std::byte*>(ActionPool::allocate(size));
        const auto address = reinterpret_cast<std::uintptr_t>(memory);
        EXPECT_EQ(address % (size % 16 == 0 ? 16 : 8), 0U) << "a piece of " << size << " bytes";
        const Piece piece{memory, size, static_cast<std::byte>(++mark)};
        std::memset(piece.memory, static_cast<int>(piece.mark), piece.size);
        pieces.push_back(piece);
    };
    for (int round = 0; round < 400; ++round) {
        for (std::size_t size : sizes) {
            take(size);
        }
    }
    std::vector<Piece> kept;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i % 2 == 0) {
            ActionPool::deallocate(pieces[i].memory, pieces[i].size);
        } else {
            kept.push_back(pieces[i]);
        }
    }
    pieces = kept;
    for (int round = 0; round < 200; ++round) {
        for (std::size_t size : sizes) {
            take(size);
        }
    }
    for (const Piece& piece : pieces) {
        EXPECT_TRUE(holdsItsMark(piece)) << "a piece of " << piece.size << " bytes was overwritten";
    }
    for (const Piece& piece : pieces) {
        ActionPool::deallocate(piece.memory, piece.size);
    }
}

#if defined(__SANITIZE_ADDRESS__)
TEST(ActionPool, AUseOfAFreedPieceIsReportedUnderAddressSanitizer) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            auto* piece = static_cast<volatile unsigned char*>(ActionPool::allocate(64));
            piece[0] = 1;
            ActionPool::deallocate(const_cast<unsigned char*>(piece), 64);
            for (int i = 0; i < 1000; ++i) {
                ActionPool::deallocate(ActionPool::allocate(64), 64); // not handed out again
            }
            std::fprintf(stderr, "%d\n", piece[0]);
        },
        "use-after-poison");
}
#endif

// An action type that asks for more alignment than the heap gives by itself.
class alignas(64) WideMove : public IntervalAction {
  public:
    [[nodiscard]] static WideMove* create(float duration) {
        return finishCreate(new WideMove(duration), true);
    }
    void update(float t) override { target_->setPosition(t, 0); }
    [[nodiscard]] Action* clone() const override { return create(duration_); }

  private:
    explicit WideMove(float duration) : IntervalAction(duration) {}
};

TEST_F(ActionMemoryTest, AnOverAlignedActionTypeGetsItsAlignment) {
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < 8; ++i) {
        nodes.emplace_back(Node::create());
        Action* move = nodes.back()->runAction(WideMove::create(0.5f));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(move) % 64, 0U);
    }
    runFrames(30);
    for (const Ref<Node>& node : nodes) {
        EXPECT_EQ(node->position().x, 1);
        EXPECT_EQ(node->numberOfRunningActions(), 0U);
    }
}

// A game may keep an action and run it again once the scene that ran it is gone.
TEST_F(ActionMemoryTest, AnActionTheGameKeepsRunsAgainAfterItsSceneIsFreed) {
    const Ref<Action> bob = RepeatForever::create(
        Sequence::create({MoveBy::create(0.5f, {0, 10}), MoveBy::create(0.5f, {0, -10})}));
    Scene* first = Scene::create();
    director().runWithScene(first);
    Node* walker = Node::create();
    first->addChild(walker);
    walker->runAction(bob.get());
    runFrames(15);
    EXPECT_NEAR(walker->position().y, 5, 1e-4);

    director().replaceScene(Scene::create());
    runFrames(1);
    EXPECT_EQ(bob->referenceCount(), 1U) << "only the game holds the action now";
    EXPECT_EQ(bob->target(), nullptr);

    Ref<Node> next = Node::create();
    next->setPosition(100, 100);
    next->runAction(bob.get());
    runFrames(45);
    EXPECT_NEAR(next->position().y, 105, 1e-4) << "the bob starts over on the new node";
}

// A node keeps where its running actions are filed; a node kept from an earlier engine must
// neither see nor stop what the next engine files at the same place.
TEST(ActionBookkeeping, ANodeKeptFromAnEarlierEngineOwnsNothingInTheNext) {
    EngineConfig config;
    config.headless = true;
    config.fixedStep = 1.0 / 60.0;
    Engine::start(config);
    Ref<Node> kept = Node::create();
    const Ref<Action> keptAction = kept->runAction(RepeatForever::create(DelayTime::create(1)));
    Engine::shutdown();

    Engine::start(config);
    Ref<Node> other = Node::create();
    other->runAction(RepeatForever::create(DelayTime::create(1)));
    EXPECT_EQ(kept->numberOfRunningActions(), 0U);
    kept->stopAllActions();
    kept.reset();
    EXPECT_EQ(other->numberOfRunningActions(), 1U);
    Engine::current().director().drawFrame();
    EXPECT_EQ(other->numberOfRunningActions(), 1U);
    other.reset();
    Engine::shutdown();
    // The kept action outlives both engines and is let go here.
}

// After most nodes stopped and the bookkeeping was tidied, each remaining node still finds and
// stops exactly its own actions.
TEST_F(ActionMemoryTest, EachNodeStopsOnlyItsOwnActionsAfterOthersWereTidiedAway) {
    std::vector<Ref<Node>> nodes;
    for (int id = 0; id < 12; ++id) {
        nodes.emplace_back(Node::create());
        for (int tag = 0; tag < 3; ++tag) {
            nodes.back()->runAction(RepeatForever::create(DelayTime::create(1)))->setTag(tag);
        }
    }
    for (int id = 0; id < 9; ++id) {
        nodes[static_cast<std::size_t>(id)]->stopAllActions();
    }
    nodes[4]->runAction(RepeatForever::create(DelayTime::create(1)));
    runFrames(2);
    nodes[10]->stopActionByTag(1);
    const std::vector<std::size_t> expected = {0, 0, 0, 0, 1, 0, 0, 0, 0, 3, 2, 3};
    for (std::size_t id = 0; id < nodes.size(); ++id) {
        EXPECT_EQ(nodes[id]->numberOfRunningActions(), expected[id]) << "node " << id;
    }
}

} // namespace
} // namespace engine::testing
