// The end screen with a host that names no left thumbnail and whose middle thumbnail is other
// content rather than a game.
#include "ScreensFixture.h"
#include "harness/NodeQueries.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Sprite.h"
#include "screens/EndScreenLayer.h"

#include <algorithm>

namespace {

class OtherContentHost : public ScreensFixture {
  protected:
    void SetUp() override {
        startGame(12);
        playLevel(1);
        game->levelPassed();
        (void)harness.takeHostCalls();
    }
};

TEST_F(OtherContentHost, AThumbnailWithoutANameLeavesAnEmptyPlace) {
    EXPECT_EQ(harness.countLogLines("EndScreenLayer: the host named no picture for thumbnail 0"),
              1u);
    const auto thumbnails = findAll<engine::MenuItem>(game->endScreen);
    const bool anyLeft = std::any_of(thumbnails.begin(), thumbnails.end(),
                                     [](engine::MenuItem* item) { return item->tag() == 0; });
    EXPECT_FALSE(anyLeft);
    EXPECT_NE(button(game->endScreen, "thumbs/right_item.png"), nullptr);

    // Where the left thumbnail would be, a touch does nothing.
    auto* middle = button(game->endScreen, "thumbs/game_1.png");
    harness.tap(centreOf(middle) -
                engine::Vec2{middle->normalImage()->contentSize().width + 50, 0});
    EXPECT_TRUE(hostCallsStartingWith("goTo").empty());
    EXPECT_TRUE(isShown(*game->endScreen));
}

TEST_F(OtherContentHost, AMiddleThumbnailThatIsNoGameOpensTheContent) {
    int clearings = 0;
    game->beforeClearTextures = [&] { ++clearings; };
    harness.tapNode(*button(game->endScreen, "thumbs/game_1.png"));
    EXPECT_EQ(clearings, 1);
    EXPECT_EQ(harness.takeHostCalls(),
              (std::vector<std::string>{"isGame", "cppGetContext", "goToOtherActivity 1"}));
    harness.frames(1);
    EXPECT_EQ(harness.findByClass("HelloWorld").size(), 0u);
}

} // namespace
