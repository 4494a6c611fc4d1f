/*
 * Checks that the audio engine keeps the same journal, handles and warnings with an output device
 * and without one. Each AudioTest case builds an EngineScope, puts two sound files into its asset
 * folder, makes calls on the scope's audio engine and compares the journal and the log with what
 * those calls should leave. A separate test builds an AudioEngine on its own while standard error
 * goes to a temporary file, then counts the lines found there. Both parts set SDL_AUDIODRIVER,
 * which belongs to the whole process, so it has to be set before the engine that should see it is
 * made.
 */
#include "MediaTestSupport.h"
#include "platform/audio/AudioEngine.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace engine::testing {
namespace {

// A short mono 16-bit PCM WAV file of silence.
void writeWav(const std::string& path) {
    constexpr std::uint32_t rate = 22050;
    constexpr std::uint32_t samples = 2205;
    // One channel of 2-byte samples: 2205 samples make 4410 bytes, a tenth of a second at this
    // rate.
    constexpr std::uint32_t dataBytes = samples * 2;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out the 8 bytes of its own tag and size field: 36 further header bytes
    // plus 4410 of samples give 4446.
    put32(36 + dataBytes);
    out << "WAVEfmt ";
    // The format block is 16 bytes long, and its fields have a fixed order and width: PCM,
    // channels, rate, bytes per second (22050 * 2 = 44100), bytes per sample frame, bits per
    // sample.
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    out << "data";
    put32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i) {
        put16(0);
    }
}

using Entry = AudioEngine::JournalEntry;

bool same(const Entry& a, const Entry& b) {
    return a.call == b.call && a.path == b.path && a.loop == b.loop && a.handle == b.handle;
}

// Every case runs with a (dummy) device and without one: the journal, the handles and the
// warnings must not depend on whether sound comes out.
class AudioTest : public ::testing::TestWithParam<bool> {
  protected:
    // The scope is a member, so its asset folder exists by the time the body writes into it.
    AudioTest() : scope({64, 64}, GetParam()) {
        writeWav((scope.assets().path() / "sounds/tap.wav").string());
        writeWav((scope.assets().path() / "sounds/song.wav").string());
    }
    // GoogleTest runs this before it constructs the suite's first fixture, and so before any
    // engine of this suite starts.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    AudioEngine& audio() { return scope.engine().audio(); }

    EngineScope scope;
};

TEST_P(AudioTest, AJournalNobodyTakesKeepsOnlyTheLatestCalls) {
    // Passes the limit three times over, so old entries have to be dropped repeatedly and not just
    // once.
    const std::size_t calls = AudioEngine::kJournalLimit * 3 + 7;
    for (std::size_t i = 0; i < calls; ++i) {
        audio().stopAllEffects();
    }
    audio().playBackgroundMusic("sounds/song.wav", true);
    const auto& journal = audio().journal();
    EXPECT_LE(journal.size(), AudioEngine::kJournalLimit);
    // The lower bound lets the engine drop old entries in blocks, as long as half the limit stays.
    EXPECT_GE(journal.size(), AudioEngine::kJournalLimit / 2);
    EXPECT_EQ(journal.back().call, "playMusic");
}

TEST_P(AudioTest, JournalsEveryCallWithHandlesFromOne) {
    EXPECT_EQ(audio().hasOutput(), GetParam());
    audio().preloadEffect("sounds/tap.wav");
    const unsigned first = audio().playEffect("sounds/tap.wav");
    const unsigned second = audio().playEffect("sounds/tap.wav", true);
    EXPECT_GE(first, 1U);
    EXPECT_NE(first, second);
    audio().stopEffect(second);
    audio().stopAllEffects();

    audio().playBackgroundMusic("sounds/song.wav", true);
    EXPECT_EQ(audio().currentMusic(), "sounds/song.wav");
    EXPECT_TRUE(audio().isMusicLooping());
    audio().pauseBackgroundMusic();
    EXPECT_TRUE(audio().isMusicPaused());
    audio().resumeBackgroundMusic();
    EXPECT_FALSE(audio().isMusicPaused());
    audio().stopBackgroundMusic();
    EXPECT_EQ(audio().currentMusic(), "");

    // The queries made in between (currentMusic, isMusicLooping, isMusicPaused) must leave no
    // entry. Calls without a handle carry 0, and stopEffect carries its handle but no path.
    const std::vector<Entry> expected = {
        {"preloadEffect", "sounds/tap.wav", false, 0},
        {"playEffect", "sounds/tap.wav", false, first},
        {"playEffect", "sounds/tap.wav", true, second},
        {"stopEffect", "", false, second},
        {"stopAllEffects", "", false, 0},
        {"playMusic", "sounds/song.wav", true, 0},
        {"pauseMusic", "", false, 0},
        {"resumeMusic", "", false, 0},
        {"stopMusic", "", false, 0},
    };
    const auto journal = audio().takeJournal();
    // A fatal check, because the loop below indexes both lists up to the expected size.
    ASSERT_EQ(journal.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(same(journal[i], expected[i])) << "entry " << i << ": " << journal[i].call;
    }
    EXPECT_TRUE(audio().journal().empty());
    EXPECT_EQ(scope.countLines("cannot read sound"), 0);
}

TEST_P(AudioTest, AMissingSoundIsReportedOnceAndStillGetsAHandle) {
    const unsigned handle = audio().playEffect("sounds/none.ogg");
    const unsigned again = audio().playEffect("sounds/none.ogg");
    audio().preloadEffect("sounds/none.ogg");
    audio().playBackgroundMusic("sounds/nomusic.mp3", false);
    EXPECT_GE(handle, 1U);
    EXPECT_GT(again, handle);
    audio().stopEffect(handle);
    // Three calls named this file, two plays and a preload, but only the first may log it.
    EXPECT_EQ(scope.countLines("sounds/none.ogg"), 1);
    EXPECT_EQ(scope.countLines("sounds/nomusic.mp3"), 1);
    EXPECT_EQ(audio().currentMusic(), "sounds/nomusic.mp3");
    // Two plays, a preload, the music and the stop: calls on missing files are journalled like the
    // others.
    EXPECT_EQ(audio().journal().size(), 5U);
}

INSTANTIATE_TEST_SUITE_P(Output, AudioTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "device" : "silent"; });

// What the process writes to standard error while `body` runs.
template <typename Body> std::string standardErrorOf(Body&& body) {
    // Text already buffered must go to the real standard error before the descriptor is swapped.
    // Swapping the descriptor itself also catches output that libraries write without going
    // through this code.
    std::fflush(stderr);
    FILE* capture = std::tmpfile();
    const int saved = dup(STDERR_FILENO);
    dup2(fileno(capture), STDERR_FILENO);
    body();
    // Flushed again before the descriptor is put back, or text still buffered from `body` would
    // miss the capture.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string text;
    std::rewind(capture);
    for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture)) {
        text += static_cast<char>(c);
    }
    std::fclose(capture);
    return text;
}

// On a machine without a sound card the sound library's own error lines came before the
// engine's one line; only that line may show (none where a device opens).
TEST(SoundDevice, OpeningItShowsNoLineOfTheSoundLibrary) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string, since the pointer from getenv may no longer be valid after the setenv
    // below.
    const std::optional<std::string> driver =
        before != nullptr ? std::optional<std::string>(before) : std::nullopt;
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    // The engine is also destroyed inside the lambda, so lines printed while it closes count too.
    const std::string said = standardErrorOf([] { AudioEngine audio(true); });
    if (driver) {
        setenv("SDL_AUDIODRIVER", driver->c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
    EXPECT_LE(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

} // namespace
} // namespace engine::testing
