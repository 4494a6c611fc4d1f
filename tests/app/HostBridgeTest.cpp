/*
 * Drives RunJava against a host that offers the bridge's methods and checks what reaches it. The
 * fixture starts a game on the loading screen and drops the calls made by the launch, so each test
 * begins with an empty record. The shared table is run once for the recorded calls and once for
 * leaked JNI references; the other tests cover come-back requests, stored numbers and picture
 * names.
 */
#include "BridgeCalls.h"
#include "LocalReferenceCount.h"
#include "harness/GameHarness.h"
#include "harness/HostJvm.h"
#include "host/RunJava.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class HostBridge : public testing::Test {
  protected:
    void SetUp() override {
        game.start(0);
        (void)game.takeHostCalls();
    }
    GameHarness game;
};

TEST_F(HostBridge, EachOperationReachesItsHostMethodWithItsArguments) {
    std::vector<BridgeCall> calls = everyBridgeCall();
    // Differs from "back" only in the case of one letter, yet takes the general route.
    calls.push_back({"goToOtherActivity Back (bytes compared exactly)",
                     [] { RunJava::goToOtherActivity("Back", 0); },
                     {"cppGetContext", "goToOtherActivity 0"}});
    calls.push_back({"goToOtherActivity without a which",
                     [] { RunJava::goToOtherActivity(nullptr, 1); },
                     {"cppGetContext", "goToOtherActivity 1"}});
    for (const BridgeCall& c : calls) {
        c.call();
        // Taking the calls also empties the record, so each row is compared with its own calls
        // alone.
        EXPECT_EQ(game.takeHostCalls(), c.hostCalls) << c.operation;
    }
}

TEST_F(HostBridge, DeletesEveryLocalReferenceItMakes) {
    for (const BridgeCall& c : everyBridgeCall()) {
        LocalReferenceCount references(HostJvm::env());
        c.call();
        // Without this check, a row that made no reference at all would pass the next one while
        // proving nothing.
        EXPECT_GT(references.made(), 0u) << c.operation;
        EXPECT_EQ(references.live(), 0u) << c.operation;
    }
}

TEST_F(HostBridge, LeavingForAnotherActivityAsksTheHostToComeBack) {
    // Shows that launching leaves no request pending, so the later one comes from the call.
    EXPECT_FALSE(game.takeComeBackRequest());
    RunJava::goToOtherActivity("back", 0);
    EXPECT_TRUE(game.takeComeBackRequest());
    RunJava::goToOtherActivity("aaa", 1);
    EXPECT_TRUE(game.takeComeBackRequest());
}

TEST_F(HostBridge, StoredProgressSurvivesARestart) {
    EXPECT_EQ(RunJava::getIntJNI("Dots_level", 1), 1) << "a key never written reads as the default";
    // The second read, with another default, shows that the first did not store its 1.
    EXPECT_EQ(RunJava::getIntJNI("Dots_level", 0), 0);
    RunJava::setIntJNI("Dots_level", 5);
    EXPECT_EQ(RunJava::getIntJNI("Dots_level", 1), 5);

    game.restart();
    EXPECT_EQ(RunJava::getIntJNI("Dots_level", 1), 5);
    EXPECT_EQ(game.storedInt("Dots_level"), 5);
}

TEST_F(HostBridge, ThumbnailsNamePicturesOfTheAssetTree) {
    const std::filesystem::path thumbs = std::filesystem::path(GAMES_ASSET_DIR) / "thumbs";
    std::vector<std::string> names;
    for (const char* name : {RunJava::getLeftItem(), RunJava::getRightItem()}) {
        // Constructing a std::string from null is undefined, so the pointer is checked first.
        ASSERT_NE(name, nullptr);
        names.emplace_back(name);
    }
    for (int gameIndex = 0; gameIndex < 5; ++gameIndex) {
        const char* name = RunJava::getMiddleItem(gameIndex);
        ASSERT_NE(name, nullptr) << gameIndex;
        names.emplace_back(name);
    }
    for (const std::string& name : names) {
        EXPECT_TRUE(std::filesystem::is_regular_file(thumbs / name)) << name;
    }
}

} // namespace
