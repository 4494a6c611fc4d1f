/*
 * Starts the game with number 2 in each test and checks what remains when the bridge gets no
 * answer: the loading screen stays up, local references are still deleted, and operations return
 * 0, false or null. The shared call table serves only the reference count here; its recorded host
 * calls are not compared.
 */
#include "BridgeCalls.h"
#include "LocalReferenceCount.h"
#include "harness/GameHarness.h"
#include "harness/HostJvm.h"
#include "host/RunJava.h"
#include "host/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Director.h"

#include <gtest/gtest.h>

// Runs against a host that cannot answer the bridge: one that lacks its methods, or one whose
// methods throw. Either way every operation yields its default and the library goes on.
namespace {

class HostThatCannotAnswer : public testing::Test {
  protected:
    GameHarness game;
};

TEST_F(HostThatCannotAnswer, LeavesTheLoadingScreenUp) {
    game.start(2);
    game.seconds(2);
    // The harness was told 2, so a 0 here is the bridge's default and not the host's choice.
    EXPECT_EQ(Settings::selectedGame, 0);
    EXPECT_EQ(game.countLogLines("selected game: 0"), 1u);
    EXPECT_EQ(game.findByClass("HelloWorld").size(), 1u);
    EXPECT_TRUE(game.findByClass("GameDots").empty());
    EXPECT_FALSE(game.engine().director().isInTransition());
    EXPECT_GT(game.countLogLines("HelloWorld tick:"), 0u);
}

TEST_F(HostThatCannotAnswer, DeletesEveryLocalReferenceItMakes) {
    game.start(2);
    for (const BridgeCall& c : everyBridgeCall()) {
        LocalReferenceCount references(HostJvm::env());
        c.call();
        EXPECT_GT(references.made(), 0u) << c.operation;
        EXPECT_EQ(references.live(), 0u) << c.operation;
    }
}

TEST_F(HostThatCannotAnswer, EveryOperationYieldsItsDefault) {
    game.start(2);
    EXPECT_EQ(RunJava::getSelectedGameJNI(), 0);
    RunJava::setIntJNI("Dots_level", 5);
    // The default of 1 is handed to the host to apply; when the host call fails, the bridge itself
    // yields 0.
    EXPECT_EQ(RunJava::getIntJNI("Dots_level", 1), 0);
    EXPECT_EQ(RunJava::getLeftItem(), nullptr);
    EXPECT_EQ(RunJava::getMiddleItem(1), nullptr);
    EXPECT_EQ(RunJava::getRightItem(), nullptr);
    EXPECT_FALSE(RunJava::isGame());
    EXPECT_EQ(RunJava::getGameId(), 0);
    RunJava::setGameId(3);
    RunJava::goToOtherActivity("back", 0);
    RunJava::goToOtherActivity("aaa", 2);
    RunJava::setProxyActivity("proxy", 1);
    RunJava::terminateProcess();
    // Most JNI functions must not be called while an exception is pending, so one left behind
    // would upset later bridge calls.
    EXPECT_FALSE(HostJvm::env()->ExceptionCheck()) << "no Java exception is left pending";
    game.seconds(0.5);
    EXPECT_FALSE(game.hasEnded());
}

} // namespace
