#include "app/RunJava.h"
#include "harness/GameHarness.h"

#include <filesystem>
#include <functional>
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

struct BridgeCall {
    const char* operation;
    std::function<void()> call;
    std::vector<std::string> hostCalls;
};

TEST_F(HostBridge, EachOperationReachesItsHostMethodWithItsArguments) {
    const std::vector<BridgeCall> calls = {
        {"getSelectedGameJNI", [] { (void)RunJava::getSelectedGameJNI(); }, {"getSelectedGame"}},
        {"setIntJNI", [] { RunJava::setIntJNI("Ice_level", 3); }, {"setInt Ice_level 3"}},
        {"getIntJNI", [] { (void)RunJava::getIntJNI("Mars_level", 7); }, {"getInt Mars_level 7"}},
        {"getLeftItem", [] { (void)RunJava::getLeftItem(); }, {"getLeftItem"}},
        {"getMiddleItem", [] { (void)RunJava::getMiddleItem(3); }, {"getMiddleItem 3"}},
        {"getRightItem", [] { (void)RunJava::getRightItem(); }, {"getRightItem"}},
        {"isGame", [] { (void)RunJava::isGame(); }, {"isGame"}},
        {"getGameId", [] { (void)RunJava::getGameId(); }, {"getGameId"}},
        {"setGameId", [] { RunJava::setGameId(4); }, {"setGameId 4"}},
        {"goToOtherActivity back",
         [] { RunJava::goToOtherActivity("back", 0); },
         {"cppGetContext", "goBack 0"}},
        {"goToOtherActivity aaa",
         [] { RunJava::goToOtherActivity("aaa", 2); },
         {"cppGetContext", "goToOtherActivity 2"}},
        {"setProxyActivity",
         [] { RunJava::setProxyActivity("proxy", 1); },
         {"setProxyActivity proxy 1"}},
        {"terminateProcess", [] { RunJava::terminateProcess(); }, {"terminateProcess"}},
    };
    for (const BridgeCall& c : calls) {
        c.call();
        EXPECT_EQ(game.takeHostCalls(), c.hostCalls) << c.operation;
    }
}

TEST_F(HostBridge, LeavingForAnotherActivityAsksTheHostToComeBack) {
    EXPECT_FALSE(game.takeComeBackRequest());
    RunJava::goToOtherActivity("back", 0);
    EXPECT_TRUE(game.takeComeBackRequest());
    RunJava::goToOtherActivity("aaa", 1);
    EXPECT_TRUE(game.takeComeBackRequest());
}

TEST_F(HostBridge, StoredProgressSurvivesARestart) {
    EXPECT_EQ(RunJava::getIntJNI("Dots_level", 1), 1) << "a key never written reads as the default";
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
