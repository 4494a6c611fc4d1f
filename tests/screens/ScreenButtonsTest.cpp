// Each shared screen alone, answered by a delegate that keeps every default body: a button then
// does nothing of its own beyond its sound, and only the end screen's buttons have one.
#include "ScreensFixture.h"
#include "harness/NodeQueries.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"
#include "screens/EndScreenLayer.h"
#include "screens/GameLevelLayer.h"
#include "screens/ProgressKey.h"
#include "screens/StartGameLayer.h"

#include <cstdio>

namespace {

// Picks which screen `runAlone` builds; each needs its own set-up before it can be shown.
enum class LoneScreen { Intro, LevelSelection, End };

// One button to tap on one screen. `name` becomes the test's name suffix, so it has to be unique
// in the list and made of letters, digits or underscores.
struct LoneButton {
    const char* name;
    LoneScreen screen;
    const char* picture;
    // The effects the press plays.
    std::vector<std::string> effects;
};

void PrintTo(const LoneButton& button, std::ostream* out) {
    *out << button.name;
}

constexpr const char* kButtonSound = "sounds/go_back_button.mp3";
// Both the picture given to the level screen and the one the test looks up, so the two can't drift
// apart.
constexpr const char* kLevelPicture = "dot2dot/game_levels/dot2dot_level_1_selected-ipad.png";

class DefaultDelegates : public ScreensFixture, public testing::WithParamInterface<LoneButton> {
  protected:
    // Runs a scene holding only `screen`, whose delegate keeps the default bodies.
    engine::Layer* runAlone(LoneScreen screen) {
        harness.start(0);
        engine::Layer* layer = nullptr;
        switch (screen) {
        case LoneScreen::Intro: {
            auto* intro = StartGameLayer::create();
            intro->addContentImageName("dot2dot/startGame_content_dots.png");
            intro->delegate = &introDefaults;
            layer = intro;
            break;
        }
        case LoneScreen::LevelSelection: {
            auto* levels = GameLevelLayer::create();
            levels->delegate = &levelDefaults;
            levels->gameName = "Test";
            // The same array serves as normal and pressed pictures. `button` still finds a single
            // match, since it counts a picture only where it is the item's normal image.
            NameBuffer names[1];
            std::snprintf(names[0], sizeof names[0], "%s", kLevelPicture);
            levels->addMenuImageNamesWithNormal(names, names, 1);
            layer = levels;
            break;
        }
        case LoneScreen::End: {
            auto* end = EndScreenLayer::create();
            end->setCurrentGameNum(1);
            // With true the next button is made too, which the EndNext case taps.
            end->initButtons(true);
            end->delegate = &endDefaults;
            // The passed layout is the one that shows next; after a failed level it is hidden.
            end->levelPassed();
            layer = end;
            break;
        }
        }
        auto* scene = engine::Scene::create();
        scene->addChild(layer);
        // The records of start-up and of entering the scene are then taken and dropped, so the
        // test reads only what the tap causes.
        harness.runScene(scene);
        (void)harness.takeAudioJournal();
        (void)harness.takeHostCalls();
        return layer;
    }

    // Members, not locals of `runAlone`: the screens hold plain pointers to them and are tapped
    // after that function has returned.
    StartGameDelegate introDefaults;
    GameLevelDelegate levelDefaults;
    EndScreenDelegate endDefaults;
};

TEST_P(DefaultDelegates, LeaveTheScreenAsItWas) {
    const auto& [name, screen, picture, effects] = GetParam();
    engine::Layer* layer = runAlone(screen);
    harness.tapNode(*button(layer, picture));
    harness.frames(1);

    std::vector<std::string> played;
    // Other audio calls are passed over; the paths keep their order, so an effect played twice
    // would fail the comparison.
    for (const auto& entry : harness.takeAudioJournal()) {
        if (entry.call == "playEffect") {
            played.push_back(entry.path);
        }
    }
    EXPECT_EQ(played, effects);
    EXPECT_FALSE(harness.hasEnded());
    EXPECT_TRUE(harness.takeHostCalls().empty());
    // Compares addresses, so a new screen of the same class in its place would not count.
    EXPECT_EQ(findNodes(harness.runningScene(), [&](const engine::Node& n) { return &n == layer; })
                  .size(),
              1u);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, DefaultDelegates,
    testing::Values(
        LoneButton{"IntroPlay", LoneScreen::Intro, "buttons/gameStart_play_normal.png", {}},
        LoneButton{"IntroBack", LoneScreen::Intro, "buttons/endscreen_back_normal.png", {}},
        LoneButton{"Level", LoneScreen::LevelSelection, kLevelPicture, {}},
        LoneButton{"EndBack", LoneScreen::End, "buttons/endscreen_back_normal.png", {kButtonSound}},
        LoneButton{
            "EndAgain", LoneScreen::End, "buttons/endscreen_again_normal.png", {kButtonSound}},
        LoneButton{
            "EndNext", LoneScreen::End, "buttons/endscreen_next_normal.png", {kButtonSound}}),
    testing::PrintToStringParamName());

} // namespace
