// The way through a game built on the skeleton: intro, level selection, play, end screen and
// back, the device back key on every screen, and the corner back button.
#include "ScreensFixture.h"
#include "harness/NodeQueries.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Engine.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/CrossFade.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "screens/EndScreenLayer.h"
#include "screens/GameLevelLayer.h"
#include "screens/ParentalGate.h"
#include "screens/StartGameLayer.h"

namespace {

using Journal = std::vector<engine::AudioEngine::JournalEntry>;

// The music calls of a journal as "playMusic <path> loop|once" and "stopMusic".
std::vector<std::string> musicCalls(const Journal& journal) {
    // Button sounds and other calls are dropped, so they cannot disturb an exact comparison of the
    // list. stopAllEffects is kept although it is not a music call, which lets a test check that
    // it comes before stopMusic.
    std::vector<std::string> calls;
    for (const auto& entry : journal) {
        if (entry.call == "playMusic") {
            calls.push_back("playMusic " + entry.path + (entry.loop ? " loop" : " once"));
        } else if (entry.call == "stopMusic" || entry.call == "stopAllEffects") {
            calls.push_back(entry.call);
        }
    }
    return calls;
}

// These are plain pointers, and two pointers cannot be added, so the tests wrap the "playMusic "
// prefix in std::string before joining a path to it.
constexpr const char* kLevelMusic = "dot2dot/sounds/marsian_chose_level_loop.mp3";
constexpr const char* kPlayMusic = "dot2dot/sounds/background_dot_loop.mp3";

// Which screen is up, as the player sees it.
enum class Screen { Intro, LevelSelection, Playing, LevelEnded };

class GameFlow : public ScreensFixture {
  protected:
    // The order of the questions matters: the play layer is shown during the intro as well, so
    // Playing is only the answer left when no other screen is up. levelsScreen is dereferenced
    // here and in expectScreen, so neither may be used after startGame(0), where it is null.
    [[nodiscard]] Screen screen() const {
        if (game->introScreen) {
            return Screen::Intro;
        }
        if (isShown(*game->endScreen)) {
            return Screen::LevelEnded;
        }
        return isShown(*game->levelsScreen) ? Screen::LevelSelection : Screen::Playing;
    }

    // The screen that is up matches the other fields and the corner back button.
    void expectScreen(Screen expected) {
        // A failed ASSERT leaves only this helper, not the test that called it: the checks below
        // are skipped, but the test goes on with its next step.
        ASSERT_EQ(screen(), expected);
        const bool playing = expected == Screen::Playing;
        EXPECT_EQ(isShown(*game->playLayer), playing || expected == Screen::Intro);
        EXPECT_EQ(isShown(*game->levelsScreen), expected == Screen::LevelSelection);
        EXPECT_EQ(isShown(*game->endScreen), expected == Screen::LevelEnded);
        EXPECT_EQ(isShown(*cornerBackButton()), playing);
    }
};

TEST_F(GameFlow, TheLayerAppearsWithTheIntroWhenTheCrossFadeIsOver) {
    harness.start(0);
    // The scene is built by hand instead of by startGame, so that it can be handed to a cross-fade
    // and looked at while the fade is still running.
    engine::Scene* scene = TestGame::scene(12);
    game = findAll<TestGame>(scene).at(0);
    harness.runScene(engine::CrossFade::create(0.5f, scene));
    EXPECT_FALSE(game->isVisible());
    EXPECT_TRUE(musicCalls(harness.takeAudioJournal()).empty());

    // 0.6 seconds outlast the fade of 0.5, so the layer must be visible by now. The intro's speech
    // must start only in this stretch, since the journal taken before it held no music.
    harness.seconds(0.6);
    EXPECT_TRUE(game->isVisible());
    expectScreen(Screen::Intro);
    EXPECT_EQ(musicCalls(harness.takeAudioJournal()),
              (std::vector<std::string>{"playMusic dot2dot/sounds/dot_intro_speak.mp3 once"}));
}

TEST_F(GameFlow, PlayLeadsToLevelSelectionWithItsMusic) {
    startGame(12);
    harness.tapNode(*button(game->introScreen, "buttons/gameStart_play_normal.png"));
    // One frame runs before the intro is looked for. It must then be gone twice over: from the
    // game's pointer and from the node tree.
    harness.frames(1);
    EXPECT_EQ(game->introScreen, nullptr);
    EXPECT_TRUE(harness.findByClass("StartGameLayer").empty());
    expectScreen(Screen::LevelSelection);
    EXPECT_EQ(musicCalls(harness.takeAudioJournal()),
              (std::vector<std::string>{"stopAllEffects", "stopMusic",
                                        std::string("playMusic ") + kLevelMusic + " loop"}));
}

TEST_F(GameFlow, ALevelButtonStartsThatLevel) {
    // The 4 makes level 4 playable. Without a second argument even level 2 is locked, as
    // ALockedLevelButtonDoesNothing shows.
    startGame(12, 4);
    openLevelSelection();
    (void)harness.takeAudioJournal();
    harness.tapNode(*levelButton(4));
    expectScreen(Screen::Playing);
    EXPECT_EQ(game->builtLevels(), (std::vector<int>{4}));
    EXPECT_EQ(
        musicCalls(harness.takeAudioJournal()),
        (std::vector<std::string>{"stopMusic", std::string("playMusic ") + kPlayMusic + " loop"}));
}

TEST_F(GameFlow, ALockedLevelButtonDoesNothing) {
    startGame(12);
    // The tap on the locked button must leave level selection up, so here playLevel ends on the
    // same screen it tapped on.
    playLevel(2);
    expectScreen(Screen::LevelSelection);
    EXPECT_TRUE(game->builtLevels().empty());
}

TEST_F(GameFlow, EndScreenButtonsLeadBackAgainAndOn) {
    startGame(12, 12);
    playLevel(5);
    game->levelPassed();
    expectScreen(Screen::LevelEnded);

    harness.tapNode(*endAgainButton());
    expectScreen(Screen::Playing);
    game->levelFailed();
    expectScreen(Screen::LevelEnded);
    // A lost level offers no way on, so the level has to be played again and passed before the
    // next button can be tapped below.
    EXPECT_FALSE(endNextButton()->isVisible());

    harness.tapNode(*endAgainButton());
    game->levelPassed();
    harness.tapNode(*endNextButton());
    expectScreen(Screen::Playing);

    game->levelPassed();
    harness.tapNode(*endBackButton());
    expectScreen(Screen::LevelSelection);
    // Each start is recorded, repeats included: 5 from its level button, 5 again after the pass, 5
    // again after the loss, then 6 from the next button.
    EXPECT_EQ(game->builtLevels(), (std::vector<int>{5, 5, 5, 6}));

    std::size_t buttonSounds = 0;
    for (const auto& entry : harness.takeAudioJournal()) {
        // The whole condition is added as 0 or 1. The four end screen taps (again, again, next,
        // back) must each play the sound once, and the level's own button must not play it.
        buttonSounds += entry.call == "playEffect" && entry.path == "sounds/go_back_button.mp3";
    }
    EXPECT_EQ(buttonSounds, 4u);
}

// The end screen's frog says how the level went without a word: it cheers after a pass and after
// a game's round, and is downhearted, in the same place and size, after a loss.
TEST_F(GameFlow, TheEndScreensFrogCheersAfterAPassAndIsDownheartedAfterALoss) {
    constexpr const char* kCheering = "games_common/endscreen_hopper.png";
    constexpr const char* kDownhearted = "games_common/endscreen_hopper_failed.png";
    startGame(12, 12);
    // Gathers the frogs that are visible at the moment. Comparing the whole list also proves that
    // the other frog is hidden and that none is shown twice.
    const auto shownFrogs = [this] {
        std::vector<std::string> shown;
        for (const char* picture : {kCheering, kDownhearted}) {
            for (const engine::Sprite* sprite : findByFile(game->endScreen, picture)) {
                if (isShown(*sprite)) {
                    shown.emplace_back(picture);
                }
            }
        }
        return shown;
    };
    playLevel(5);
    game->levelFailed();
    EXPECT_EQ(shownFrogs(), (std::vector<std::string>{kDownhearted}));
    harness.tapNode(*endAgainButton());
    game->levelPassed();
    EXPECT_EQ(shownFrogs(), (std::vector<std::string>{kCheering}));
    harness.tapNode(*endAgainButton());
    // A finished round is a third way to end: it shows the cheering frog as a pass does, but hides
    // the next button as a loss does.
    game->roundFinished();
    EXPECT_EQ(shownFrogs(), (std::vector<std::string>{kCheering}));
    EXPECT_FALSE(endNextButton()->isVisible());

    const engine::Sprite* cheering = findByFile(game->endScreen, kCheering).at(0);
    // The search finds hidden sprites too, which is needed here because the cheering frog is the
    // one on show.
    const engine::Sprite* downhearted = findByFile(game->endScreen, kDownhearted).at(0);
    EXPECT_EQ(worldBox(*cheering), worldBox(*downhearted));
}

TEST_F(GameFlow, NextAfterTheLastLevelStartsTheFirst) {
    startGame(12, 12);
    playLevel(12);
    game->levelPassed();
    harness.tapNode(*endNextButton());
    // Levels count from 1, so the level after 12 of 12 is 1, not 0 or 13.
    EXPECT_EQ(game->builtLevels(), (std::vector<int>{12, 1}));
    EXPECT_EQ(game->level, 1);
}

TEST_F(GameFlow, TheBackKeyDuringPlayReturnsToLevelSelection) {
    startGame(12);
    playLevel(1);
    harness.back();
    expectScreen(Screen::LevelSelection);
    EXPECT_EQ(game->cancelledLevelEnds(), 1);
    // The same key ends the application from level selection, so a single press during play must
    // go back one screen and no further.
    EXPECT_FALSE(harness.hasEnded());
}

TEST_F(GameFlow, TheCornerBackButtonReturnsToLevelSelectionDuringPlay) {
    startGame(12);
    playLevel(1);
    harness.tapNode(*cornerBackButton());
    expectScreen(Screen::LevelSelection);
    EXPECT_EQ(game->cancelledLevelEnds(), 1);

    // The button is hidden again by now, but its box can still be measured.
    const auto box = worldBox(*cornerBackButton());
    EXPECT_FLOAT_EQ(box.minX(), 20);
    EXPECT_FLOAT_EQ(box.maxY(), 780);
}

// Each way the application ends from a screen that is not play.
enum class Ending { BackKeyOnIntro, IntroBackButton, BackKeyOnLevelSelection, BackKeyOnEndScreen };

// GameFlow already brings the test base class, so only the parameter interface is added.
// TestWithParam would bring that base in a second time.
class ApplicationEnd : public GameFlow, public testing::WithParamInterface<Ending> {};

TEST_P(ApplicationEnd, EndsTheApplication) {
    startGame(12);
    switch (GetParam()) {
    case Ending::BackKeyOnIntro:
        harness.back();
        break;
    case Ending::IntroBackButton:
        harness.tapNode(*button(game->introScreen, "buttons/endscreen_back_normal.png"));
        break;
    case Ending::BackKeyOnLevelSelection:
        openLevelSelection();
        harness.back();
        break;
    case Ending::BackKeyOnEndScreen:
        playLevel(1);
        game->levelPassed();
        harness.back();
        break;
    }
    EXPECT_TRUE(harness.hasEnded());
}

void PrintTo(Ending ending, std::ostream* out) {
    // Indexed by the enum's value, so the names must stay in the order of Ending. GoogleTest finds
    // PrintTo by the type of its argument, and PrintToStringParamName makes the test names from
    // it, so each must be unique and made of letters, digits or underscores.
    constexpr const char* names[] = {"BackKeyOnIntro", "IntroBackButton", "BackKeyOnLevelSelection",
                                     "BackKeyOnEndScreen"};
    *out << names[static_cast<int>(ending)];
}

INSTANTIATE_TEST_SUITE_P(Screens, ApplicationEnd,
                         testing::Values(Ending::BackKeyOnIntro, Ending::IntroBackButton,
                                         Ending::BackKeyOnLevelSelection,
                                         Ending::BackKeyOnEndScreen),
                         testing::PrintToStringParamName());

TEST_F(GameFlow, AGameWithoutLevelsGoesThroughItsScreensWithoutLevelSelection) {
    startGame(0);
    EXPECT_EQ(game->levelsScreen, nullptr);
    openLevelSelection();
    // There is no level button to tap, so the level is chosen by calling the handler directly.
    game->onLevelSelect(1);
    harness.back();
    game->onLevelSelect(1);
    game->levelPassed();
    EXPECT_TRUE(hostCallsStartingWith("setInt").empty());
    harness.tapNode(*endNextButton());
    // Two direct selections and one tap on the next button make three starts, each of level 1, as
    // there is no second level to go on to.
    EXPECT_EQ(game->builtLevels(), (std::vector<int>{1, 1, 1}));
    game->levelPassed();
    harness.back();
    EXPECT_TRUE(harness.hasEnded());
}

TEST_F(GameFlow, LeavingTheSceneStopsTheMusicAndEmptiesTheCaches) {
    startGame(12);
    playLevel(1);
    (void)harness.takeAudioJournal();
    // An empty scene loads no pictures of its own, so whatever the caches still held afterwards
    // would be left over from the game.
    harness.runScene(engine::Scene::create());
    EXPECT_EQ(harness.countLogLines("TestGame::onExitTransitionStarted"), 1u);
    // Leaving in the regular way stops the music alone, while an abandoned scene also stops the
    // effects, as AbandonedScene checks.
    EXPECT_EQ(musicCalls(harness.takeAudioJournal()), (std::vector<std::string>{"stopMusic"}));
    EXPECT_EQ(harness.engine().spriteFrameCache().size(), 0u);
    EXPECT_EQ(harness.engine().textureCache().size(), 0u);
}

// Ways a game's scene is abandoned without its leaving handlers: a new loading screen then
// runs, and the game's music must not play over it.
enum class Abandoning { ContextLossDuringPlay, ReturnFromOtherContent };

void PrintTo(Abandoning way, std::ostream* out) {
    *out << (way == Abandoning::ContextLossDuringPlay ? "ContextLossDuringPlay"
                                                      : "ReturnFromOtherContent");
}

class AbandonedScene : public GameFlow, public testing::WithParamInterface<Abandoning> {};

TEST_P(AbandonedScene, StopsTheGamesSounds) {
    startGame(12);
    playLevel(1);
    if (GetParam() == Abandoning::ReturnFromOtherContent) {
        // The way to other content starts at the end screen, so the level is passed first. The
        // tapped item then leads to the parental gate, whose button must be held for its full
        // time.
        game->levelPassed();
        harness.tapNode(*button(game->endScreen, "thumbs/left_item.png"));
        harness.frames(1);
        holdGateButton(ParentalGate::kHoldSeconds);
        // Without the request this case would be no more than a second run of the context loss, so
        // the test stops here.
        ASSERT_TRUE(harness.takeComeBackRequest());
    }
    // The game's music must still be playing in both cases, otherwise the silence checked below
    // would prove nothing.
    ASSERT_EQ(harness.engine().audio().currentMusic(), kPlayMusic);
    (void)harness.takeAudioJournal();

    // Both ways meet here: the context is lost during play in one, and after the request to come
    // back in the other.
    harness.loseContext();
    EXPECT_EQ(harness.findByClass("HelloWorld").size(), 1u);
    EXPECT_EQ(harness.engine().audio().currentMusic(), "");
    EXPECT_EQ(musicCalls(harness.takeAudioJournal()),
              (std::vector<std::string>{"stopAllEffects", "stopMusic"}));
    EXPECT_EQ(harness.countLogLines("TestGame: abandoned with the GL context"), 1u);

    // A second re-creation finds no game left to stop.
    harness.loseContext();
    EXPECT_TRUE(musicCalls(harness.takeAudioJournal()).empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, AbandonedScene,
                         testing::Values(Abandoning::ContextLossDuringPlay,
                                         Abandoning::ReturnFromOtherContent),
                         testing::PrintToStringParamName());

} // namespace
