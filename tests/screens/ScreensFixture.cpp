/*
 * Drives the test game through its screens by the buttons a player would use, found by picture
 * file or by tag. startGame comes first: it sets `game`, through which the later helpers reach the
 * current screens. openLevelSelection and playLevel run one frame after each tap, before the next
 * screen is searched. Host calls are recorded by the harness and used up by whichever helper takes
 * them.
 */
#include "ScreensFixture.h"

#include "harness/NodeQueries.h"
#include "host/RunJava.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "screens/EndScreenLayer.h"
#include "screens/GameLevelLayer.h"
#include "screens/ParentalGate.h"
#include "screens/ParentalGateButton.h"
#include "screens/StartGameLayer.h"

#include <cmath>

void ScreensFixture::startGame(int levelCount, std::optional<int> storedProgress, int width,
                               int height) {
    harness.start(0, width, height);
    // Progress goes in after the library has started but before the game exists. The key begins
    // with the gameName from testDescription; without a value nothing is written.
    if (storedProgress) {
        RunJava::setIntJNI("Test_level", *storedProgress);
    }
    harness.runScene(TestGame::scene(levelCount));
    const auto games = findAll<TestGame>(harness.runningScene());
    // Guards front() below, which is undefined on an empty vector. A failure returns from
    // startGame alone, so `game` keeps its former value.
    ASSERT_EQ(games.size(), 1u);
    game = games.front();
    (void)harness.takeHostCalls();
    (void)harness.takeAudioJournal();
}

engine::MenuItem* ScreensFixture::button(engine::Node* root, std::string_view normalPicture) {
    std::vector<engine::MenuItem*> buttons;
    for (engine::Sprite* picture : findByFile(root, normalPicture)) {
        auto* item = dynamic_cast<engine::MenuItem*>(picture->parent());
        // The same file may also serve as a pressed image or a plain sprite; only an item's normal
        // image counts.
        if (item && item->normalImage() == picture) {
            buttons.push_back(item);
        }
    }
    EXPECT_EQ(buttons.size(), 1u) << normalPicture;
    return buttons.empty() ? nullptr : buttons.front();
}

ParentalGate* ScreensFixture::gate() const {
    return game->endScreen->parentalGate();
}

void ScreensFixture::holdGateButton(double seconds, int finger, bool lift) {
    ASSERT_NE(gate(), nullptr);
    // Taken once, before the hold: the finger lifts at the same point even if the gate has gone by
    // then.
    const engine::Vec2 centre = worldCentre(*gate()->button());
    harness.touchDown(finger, centre);
    harness.seconds(seconds);
    if (lift) {
        harness.touchUp(finger, centre);
    }
}

engine::MenuItem* ScreensFixture::levelButton(int level) {
    for (engine::MenuItem* item : findAll<engine::MenuItem>(game->levelsScreen)) {
        if (item->tag() == level) {
            return item;
        }
    }
    ADD_FAILURE() << "no button for level " << level;
    return nullptr;
}

std::vector<int> ScreensFixture::enabledLevels() {
    std::vector<int> enabled;
    // The order is that in which findAll meets the items; nothing is sorted here.
    for (engine::MenuItem* item : findAll<engine::MenuItem>(game->levelsScreen)) {
        if (item->isEnabled()) {
            enabled.push_back(item->tag());
        }
    }
    return enabled;
}

std::vector<int> levelsUpTo(int n) {
    std::vector<int> levels;
    // For example, 3 gives {1, 2, 3}; 0 or less gives an empty list.
    for (int level = 1; level <= n; ++level) {
        levels.push_back(level);
    }
    return levels;
}

engine::MenuItem* ScreensFixture::endBackButton() {
    return button(game->endScreen, "buttons/endscreen_back_normal.png");
}

engine::MenuItem* ScreensFixture::endAgainButton() {
    return button(game->endScreen, "buttons/endscreen_again_normal.png");
}

engine::MenuItem* ScreensFixture::endNextButton() {
    return button(game->endScreen, "buttons/endscreen_next_normal.png");
}

engine::MenuItem* ScreensFixture::cornerBackButton() {
    return button(game, "buttons/back_button_normal.png");
}

std::vector<std::string> ScreensFixture::hostCallsStartingWith(std::string_view prefix) {
    std::vector<std::string> calls;
    // Takes the whole record, so calls without the prefix are dropped and a second query cannot
    // find them.
    for (std::string& call : harness.takeHostCalls()) {
        if (call.starts_with(prefix)) {
            calls.push_back(std::move(call));
        }
    }
    return calls;
}

void ScreensFixture::openLevelSelection() {
    harness.tapNode(*button(game->introScreen, "buttons/gameStart_play_normal.png"));
    harness.frames(1);
}

void ScreensFixture::playLevel(int level) {
    openLevelSelection();
    harness.tapNode(*levelButton(level));
    harness.frames(1);
}

void PrintTo(const Window& window, std::ostream* out) {
    *out << window.width << "x" << window.height;
}

engine::Vec2 centreOf(const engine::Node* node) {
    return worldCentre(*node);
}

testing::AssertionResult isNear(engine::Vec2 actual, engine::Vec2 expected) {
    constexpr float tolerance = 1e-3f;
    // Each axis is checked by itself: 1.0005 against 1 passes, 1.002 does not. A NaN coordinate
    // fails, since its comparison is false.
    if (std::abs(actual.x - expected.x) <= tolerance &&
        std::abs(actual.y - expected.y) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not ("
                                       << expected.x << ", " << expected.y << ")";
}
