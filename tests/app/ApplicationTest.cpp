#include "harness/GameHarness.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Ref.h"
#include "platform/core/Engine.h"
#include "platform/core/NotificationCenter.h"
#include "platform/director/Director.h"
#include "platform/resources/Texture.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Sprite.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

class Application : public testing::Test {
  protected:
    GameHarness game;
};

bool journalHas(const std::vector<engine::AudioEngine::JournalEntry>& journal,
                const std::string& call) {
    return std::any_of(journal.begin(), journal.end(),
                       [&](const engine::AudioEngine::JournalEntry& e) { return e.call == call; });
}

TEST_F(Application, ContextRecreationReloadsAndStartsTheNamedGameAfresh) {
    game.start(2);
    game.seconds(1.5);
    ASSERT_EQ(game.findByClass("GameDots").size(), 1u);
    ASSERT_EQ(game.findByClass("StartGameLayer").size(), 1u);

    int posted = 0;
    game.engine().notifications().addObserver(this, "event_come_to_foreground",
                                              [&posted](engine::Object*) { ++posted; });
    const engine::Ref<engine::Texture> spinnerPicture =
        game.engine().textureCache().find("loading.png");
    ASSERT_TRUE(spinnerPicture);
    const unsigned generation = spinnerPicture->generation();
    (void)game.takeHostCalls();
    (void)game.takeLog();

    game.loseContext();
    EXPECT_EQ(posted, 1);
    EXPECT_GT(spinnerPicture->generation(), generation);
    // The game was dropped without its leaving handler; a new loading screen runs at once.
    EXPECT_EQ(game.countLogLines("GameDots::onExitTransitionStarted"), 0u);
    EXPECT_TRUE(game.findByClass("GameDots").empty());
    EXPECT_EQ(game.findByClass("HelloWorld").size(), 1u);
    EXPECT_EQ(game.takeHostCalls(), std::vector<std::string>{"getSelectedGame"});

    game.seconds(1.5);
    EXPECT_EQ(game.findByClass("GameDots").size(), 1u);
    EXPECT_EQ(game.findByClass("StartGameLayer").size(), 1u) << "the game starts at its intro";

    game.loseContext();
    EXPECT_EQ(posted, 2) << "one notification per re-creation";
    game.engine().notifications().removeAllObservers(this);
}

TEST_F(Application, BackgroundPausesTheDirectorAndTheMusic) {
    game.start(0);
    game.engine().audio().playBackgroundMusic("dot2dot/sounds/dot_intro_speak.mp3", true);
    game.seconds(0.5);
    engine::Sprite* spinner = game.findByFile("loading.png").at(0);
    (void)game.takeAudioJournal();

    game.pause();
    EXPECT_TRUE(game.engine().director().isPaused());
    EXPECT_TRUE(game.engine().audio().isMusicPaused());
    EXPECT_EQ(game.countLogLines("GamesApplication::onEnteredBackground"), 1u);
    const float angle = spinner->rotation();
    game.seconds(1);
    EXPECT_EQ(spinner->rotation(), angle);

    game.resume();
    EXPECT_FALSE(game.engine().director().isPaused());
    EXPECT_FALSE(game.engine().audio().isMusicPaused());
    EXPECT_EQ(game.countLogLines("GamesApplication::onWillEnterForeground"), 1u);
    game.seconds(0.5);
    EXPECT_GT(spinner->rotation(), angle);

    const auto journal = game.takeAudioJournal();
    EXPECT_TRUE(journalHas(journal, "pauseMusic"));
    EXPECT_TRUE(journalHas(journal, "resumeMusic"));
    EXPECT_FALSE(journalHas(journal, "stopAllEffects")) << "effects are left alone";
}

TEST_F(Application, ASeededRunEndsInTheSameStateEveryTime) {
    const auto run = [this] {
        game.start(2, 1280, 800, 7);
        game.seconds(3);
        return game.dumpScene();
    };
    const std::string first = run();
    EXPECT_EQ(run(), first);
}

} // namespace
