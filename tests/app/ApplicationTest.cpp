/*
 * Tests the application around the games: a lost drawing context, a new window size, background
 * and foreground, the clock, repeatable runs and the set-up log. Most tests start a game in a
 * GameHarness, let game time pass and then check scene nodes, log lines, host calls or the audio
 * journal. Logs and journals are emptied just before the step under test, so that the counts after
 * it cover that step alone. The clock test calls the JNI entry points itself, as it has to run
 * without a set time step.
 */
#include "entry/NativeEntryPoints.h"
#include "harness/GameHarness.h"
#include "harness/HostJvm.h"
#include "harness/NodeQueries.h"
#include "host/JavaText.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Ref.h"
#include "platform/engine/Engine.h"
#include "platform/render/LineDrawing.h"
#include "platform/render/Renderer.h"
#include "platform/render/View.h"
#include "platform/resources/Texture.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

// The width and height a PNG file's header gives.
engine::Size pngSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A PNG begins with an 8-byte signature and the first chunk's 4-byte length and 4-byte type,
    // so 24 bytes reach to the end of the height. If the file cannot be opened, the zeros stay and
    // the size comes out as 0 by 0.
    unsigned char header[24] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    const auto bigEndian = [&header](int at) {
        // Most significant byte first: 0, 0, 10, 0 gives 10 * 256 = 2560.
        return static_cast<float>((std::uint32_t{header[at]} << 24) |
                                  (std::uint32_t{header[at + 1]} << 16) |
                                  (std::uint32_t{header[at + 2]} << 8) | header[at + 3]);
    };
    return {bigEndian(16), bigEndian(20)};
}

// GoogleTest builds a new fixture for each test, so no test sees the harness of another.
class Application : public testing::Test {
  protected:
    GameHarness game;
};

TEST_F(Application, ContextRecreationReloadsAndStartsTheNamedGameAfresh) {
    game.start(2);
    // Long enough to get past the loading screen; the two checks below make sure of it before the
    // context is lost.
    game.seconds(1.5);
    ASSERT_EQ(game.findByClass("GameDots").size(), 1u);
    ASSERT_EQ(game.findByClass("StartGameLayer").size(), 1u);

    // Holding a reference keeps this same texture object across the reload, so its generation can
    // be compared before and after.
    const engine::Ref<engine::Texture> spinnerPicture =
        game.engine().textureCache().find("loading.png");
    ASSERT_TRUE(spinnerPicture);
    const unsigned generation = spinnerPicture->generation();
    // What an observer of the notification finds: drawing state and textures already restored,
    // the old game still running (the launch comes after), and no object with it.
    int posted = 0;
    // The checks sit inside the observer because they concern the moment of the notification; once
    // loseContext() returns, the old game is gone.
    game.engine().notifications().addObserver(
        this, "event_come_to_foreground", [&](engine::Object* payload) {
            ++posted;
            EXPECT_EQ(payload, nullptr);
            EXPECT_GT(spinnerPicture->generation(), generation);
            EXPECT_EQ(game.engine().sharedView().renderer().lineState().width, 1.0f);
            EXPECT_EQ(game.findByClass("GameDots").size(), 1u);
        });
    // Set away from 1, so that the 1.0 seen by the observer shows a reset and not a value that
    // never changed.
    engine::gl::lineWidth(6);
    (void)game.takeHostCalls();
    (void)game.takeLog();

    game.loseContext();
    // Checked with no frame run in between: the notification is posted within loseContext()
    // itself.
    EXPECT_EQ(posted, 1);
    // The game was dropped without its leaving handler; a new loading screen runs at once.
    EXPECT_EQ(game.countLogLines("GameDots::onExitTransitionStarted"), 0u);
    EXPECT_TRUE(game.findByClass("GameDots").empty());
    EXPECT_EQ(game.findByClass("HelloWorld").size(), 1u);
    // The whole list is compared, so any further host call during the re-creation would fail here.
    EXPECT_EQ(game.takeHostCalls(), std::vector<std::string>{"getSelectedGame"});

    game.seconds(1.5);
    EXPECT_EQ(game.findByClass("GameDots").size(), 1u);
    EXPECT_EQ(game.findByClass("StartGameLayer").size(), 1u) << "the game starts at its intro";

    game.loseContext();
    EXPECT_EQ(posted, 2) << "one notification per re-creation";
    // The observer captures locals of this test by reference, so it has to go before they do.
    game.engine().notifications().removeAllObservers(this);
}

// A turned device or a resized window re-creates the surface at another size: the new
// loading screen and the game are laid out for it, and touches land where they are drawn.
TEST_F(Application, AContextRecreatedAtAnotherSizeTakesThatSizeAndItsScaleFactors) {
    game.start(2);
    game.seconds(1.5);
    (void)game.takeLog();

    // Twice 1280 by 800 on both axes, so each factor below must be 2.
    game.loseContext(2560, 1600);
    EXPECT_EQ(game.engine().director().winSize(), (engine::Size{2560, 1600}));
    // Looked up before any frame has run, so the new loading screen must already be laid out for
    // the new size.
    const engine::Sprite* background = game.findByFile("games_common/games_background.jpg").at(0);
    EXPECT_EQ(background->scaleX(), 2);
    EXPECT_EQ(background->scaleY(), 2);
    game.seconds(1.5);
    // The log was emptied before the context was lost, so the one line counted comes from the game
    // started afterwards.
    EXPECT_EQ(game.countLogLines("scaleX: 2.000000"), 1u);
    EXPECT_EQ(game.countLogLines("scaleY: 2.000000"), 1u);

    // The file name finds the button's picture; its parent is the button, which carries the scale
    // and takes the tap.
    const engine::Node* play = game.findByFile("buttons/gameStart_play_normal.png").at(0)->parent();
    EXPECT_EQ(play->scaleX(), 2);
    game.tapNode(*play);
    game.frames(1);
    EXPECT_TRUE(game.findByClass("StartGameLayer").empty()) << "the play button took the tap";

    // Reading the size back from the saved file checks the drawn surface as well as the director's
    // figures.
    const std::string shot = testing::TempDir() + "recreated-2560x1600.png";
    ASSERT_TRUE(game.saveScreenshot(shot));
    EXPECT_EQ(pngSize(shot), (engine::Size{2560, 1600}));
}

// A host that sets no time step gets the real clock: game time does not depend on how fast
// the host's display paces the frames. Two frames 0.15 s apart turn the spinner, whose timer
// needs 0.1 s (two fixed steps of 1/60 s would not).
TEST(EntryDefaults, GameTimeFollowsTheClockUnlessAStepIsSet) {
    const std::string store = testing::TempDir() + "clock-progress.properties";
    // The 0 leaves the time step unset, which is the case under test.
    HostJvm::configureForTests(store, 0);
    JNIEnv* env = HostJvm::env();
    {
        LocalFrame frame(env);
        ASSERT_EQ(JNI_OnLoad(HostJvm::vm(), nullptr), JNI_VERSION_1_4);
        Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetAssetRoot(
            env, nullptr, JavaText::newString(env, GAMES_ASSET_DIR));
        Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetHeadless(env, nullptr, JNI_TRUE);
        Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeInit(env, nullptr, 1280, 800);
        Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeRender(env, nullptr);
    }
    engine::Scene* scene = engine::Engine::current().director().runningScene();
    const engine::Sprite* spinner = findByFile(scene, "loading.png").at(0);
    // Read after the first frame, so the comparison covers only the sleep and the two frames that
    // follow.
    const float angle = spinner->rotation();
    // Longer than the spinner's 0.1 s, whereas two fixed steps would add only about 0.033 s. A
    // turn therefore shows that the real clock was used.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeRender(env, nullptr);
    Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeRender(env, nullptr);
    EXPECT_GT(spinner->rotation(), angle);
    Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeShutdown(env, nullptr);
    std::filesystem::remove(store);
}

TEST_F(Application, BackgroundPausesTheDirectorAndTheMusic) {
    game.start(0);
    // Music has to be playing before the pause, or there would be nothing to pause and resume.
    game.engine().audio().playBackgroundMusic("dot2dot/sounds/dot_intro_speak.mp3", true);
    game.seconds(0.5);
    engine::Sprite* spinner = game.findByFile("loading.png").at(0);
    (void)game.takeAudioJournal();

    game.pause();
    EXPECT_TRUE(game.engine().director().isPaused());
    EXPECT_TRUE(game.engine().audio().isMusicPaused());
    EXPECT_EQ(game.countLogLines("GamesApplication::onEnteredBackground"), 1u);
    const float angle = spinner->rotation();
    // The frames go on while the director is paused; an unchanged angle shows that no time reached
    // the spinner.
    game.seconds(1);
    EXPECT_EQ(spinner->rotation(), angle);

    game.resume();
    EXPECT_FALSE(game.engine().director().isPaused());
    EXPECT_FALSE(game.engine().audio().isMusicPaused());
    EXPECT_EQ(game.countLogLines("GamesApplication::onWillEnterForeground"), 1u);
    game.seconds(0.5);
    EXPECT_GT(spinner->rotation(), angle);

    // Only the names of the calls are kept, in order, so an extra call or a swapped pair fails the
    // comparison.
    std::vector<std::string> audioCalls;
    for (const engine::AudioEngine::JournalEntry& entry : game.takeAudioJournal()) {
        audioCalls.push_back(entry.call);
    }
    EXPECT_EQ(audioCalls, (std::vector<std::string>{"pauseMusic", "resumeMusic"}))
        << "only the music pauses and resumes; effects are left alone";
}

TEST_F(Application, ASeededRunEndsInTheSameStateEveryTime) {
    const auto run = [this] {
        // Both runs get the same game, size and seed.
        game.start(2, 1280, 800, 7);
        game.seconds(3);
        return game.dumpScene();
    };
    const std::string first = run();
    // The second run starts in the harness that has just finished the first, so state carried over
    // from one start to the next would show up as a difference too.
    EXPECT_EQ(run(), first);
}

} // namespace

// Only the dot-to-dot game names itself in the log while it sets up; every game writes the
// window's size and its scale factors once, on the way to its intro.
TEST(GameSetUpLog, OnlyTheDotGameWritesItsClassNameAndEveryGameItsWindow) {
    struct Case {
        int game;
        const char* className;
        bool writesItsName;
    };
    // Each game's number is paired with the class that must then be in the scene, so a wrong
    // launch is caught before its log is judged.
    const Case cases[] = {{1, "GameMars", false},
                          {2, "GameDots", true},
                          {3, "GamePlatformer", false},
                          {4, "GameCoin", false},
                          {5, "GameIce", false}};
    for (const Case& c : cases) {
        // A new harness for each game, so that the counts below hold one game's lines only.
        GameHarness game;
        game.start(c.game, 1920, 1200);
        game.seconds(2.5);
        // A failed ASSERT leaves the whole test, so the remaining games are not tried; the EXPECT
        // checks below let the loop go on.
        ASSERT_EQ(game.findByClass(c.className).size(), 1u) << c.className;
        const std::string name = c.className;
        const auto lines = [&game](const std::string& line) {
            // Compares whole lines: one that merely contains the text does not count.
            return std::count(game.logLines().begin(), game.logLines().end(), line);
        };
        // The 0 is checked as strictly as the 1: a game that starts to log its own name fails.
        const long expected = c.writesItsName ? 1 : 0;
        EXPECT_EQ(lines(name + "::init"), expected) << name;
        EXPECT_EQ(lines(name + "::onEnter"), expected) << name;
        EXPECT_EQ(lines(name + "::onEnterTransitionFinished"), expected) << name;
        EXPECT_EQ(lines("width: 1920.000000"), 1) << name;
        EXPECT_EQ(lines("width: 1200.000000"), 1) << name;
        // 1920 / 1280 and 1200 / 800 are both 1.5.
        EXPECT_EQ(lines("scaleX: 1.500000"), 1) << name;
        EXPECT_EQ(lines("scaleY: 1.500000"), 1) << name;
    }
}
