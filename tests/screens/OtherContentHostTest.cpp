// The end screen with a host that names no left thumbnail and whose middle thumbnail is other
// content rather than a game.
#include "ScreensFixture.h"
#include "harness/NodeQueries.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "screens/EndScreenLayer.h"
#include "screens/ParentalGate.h"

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

// The right thumbnail's centre on an end screen built for the game with this index.
engine::Vec2 rightThumbnailCentre(GameHarness& harness, int gameIndex) {
    auto* screen = EndScreenLayer::create();
    screen->setCurrentGameNum(gameIndex);
    screen->initButtons(true);
    harness.runningScene()->addChild(screen);
    for (engine::MenuItem* item : findAll<engine::MenuItem>(screen)) {
        if (item->tag() == 2 && item->normalImage()->fileName() == "thumbs/right_item.png") {
            return centreOf(item);
        }
    }
    ADD_FAILURE() << "no right thumbnail";
    return {};
}

// Without a middle picture the right thumbnail stays where a middle one would put it, on the
// panel, rather than closing in on the centre.
TEST_F(OtherContentHost, TheSideThumbnailsKeepTheirPlacesWithoutAMiddlePicture) {
    const engine::Vec2 withMiddle = rightThumbnailCentre(harness, 1);
    // A 250 x 170 middle picture: 250 + 50 right of the centre, its bottom 23 above the panel's.
    EXPECT_TRUE(isNear(withMiddle, {940, 158}));
    for (const int gameIndex : {3, 4}) {
        SCOPED_TRACE(gameIndex == 3 ? "no name" : "a missing picture");
        EXPECT_TRUE(isNear(rightThumbnailCentre(harness, gameIndex), withMiddle));
    }
}

// Other content behind the middle picture is guarded as the side pictures are.
TEST_F(OtherContentHost, AMiddleThumbnailThatIsNoGameOpensTheContentThroughTheGate) {
    int clearings = 0;
    game->beforeClearTextures = [&] { ++clearings; };
    harness.tapNode(*button(game->endScreen, "thumbs/game_1.png"));
    harness.frames(1);
    EXPECT_EQ(harness.takeHostCalls(), (std::vector<std::string>{"isGame"}));
    EXPECT_EQ(clearings, 0);
    holdGateButton(ParentalGate::kHoldSeconds);
    EXPECT_EQ(clearings, 1);
    EXPECT_EQ(harness.takeHostCalls(),
              (std::vector<std::string>{"cppGetContext", "goToOtherActivity 1"}));
    harness.frames(1);
    EXPECT_EQ(harness.findByClass("HelloWorld").size(), 0u);
}

} // namespace
