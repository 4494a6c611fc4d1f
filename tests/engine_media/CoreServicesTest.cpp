/*
 * Tests three base services that need no drawing: log capture, random numbers and the notification
 * centre. Most cases work on objects of their own, but the log captures and the engine's random
 * source are shared by the process. For that reason captures are confined to blocks, and the one
 * engine started here is shut down before its numbers are compared.
 */
#include "MediaTestSupport.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Random.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine::testing {
namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;

// The blocks set the lifetime of each capture: while the inner one lives it takes the lines alone,
// and its end hands them back to the outer one. The vectors are declared first because the
// callbacks hold references to them.
TEST(LogCaptureTest, CapturesFormattedLinesWithTheirTagsAndNests) {
    Lines outer;
    Lines inner;
    {
        const LogCapture outerCapture([&](const std::string& tag, const std::string& line) {
            outer.emplace_back(tag, line);
        });
        log("selected game: %d", 2);
        {
            const LogCapture innerCapture([&](const std::string& tag, const std::string& line) {
                inner.emplace_back(tag, line);
            });
            logTagged("engine", "width: %f\n", 1280.0);
        }
        log("%s", "back to the outer one");
    }
    // Both captures have ended, so this line must appear in neither list.
    log("nobody captures this");

    EXPECT_EQ(outer, (Lines{{"games", "selected game: 2"}, {"games", "back to the outer one"}}));
    // A trailing newline is not part of the line.
    EXPECT_EQ(inner, (Lines{{"engine", "width: 1280.000000"}}));
}

TEST(RandomTest, EachSeedGivesItsOwnRepeatableSequence) {
    auto sequence = [](std::uint32_t seed) {
        Random random(seed);
        std::vector<std::uint32_t> values(64);
        for (auto& value : values) {
            value = random.next();
        }
        return values;
    };
    EXPECT_EQ(sequence(7), sequence(7));
    EXPECT_NE(sequence(7), sequence(8));
    // Seed 0 must not be quietly treated as seed 1.
    EXPECT_NE(sequence(0), sequence(1));

    Random reseeded(99);
    (void)reseeded.next();
    // One number has been drawn already, so a match shows that setSeed restarts the sequence
    // completely.
    reseeded.setSeed(7);
    EXPECT_EQ(reseeded.next(), sequence(7).front());

    // Small moduli, as the games use them, see every residue.
    Random random(3);
    // The seed is fixed, so these 200 draws give the same result on every run and the check cannot
    // fail by chance.
    std::set<std::uint32_t> residues;
    for (int i = 0; i < 200; ++i) {
        residues.insert(random.next() % 6);
    }
    EXPECT_EQ(residues.size(), 6U);
}

TEST(RandomTest, TheEngineSourceFollowsTheConfiguredSeed) {
    EngineConfig config;
    config.seed = 1234;
    Engine::start(config);
    const std::uint32_t first = random32();
    const std::uint32_t second = random32();
    Engine::shutdown();

    // Matching from the very first number also requires that starting the engine draws nothing
    // from this source.
    Random expected(1234);
    EXPECT_EQ(first, expected.next());
    EXPECT_EQ(second, expected.next());
}

TEST(NotificationCenterTest, ObserversRemovedDuringAPostAreNotCalled) {
    NotificationCenter centre;
    std::vector<std::string> calls;
    // Only the addresses matter: they tell the observers' owners apart.
    int owners[3] = {};
    centre.addObserver(&owners[0], "event_come_to_foreground", [&](Object*) {
        calls.emplace_back("first");
        // Removes itself and the next observer, and adds one.
        centre.removeAllObservers(&owners[0]);
        // This callback has just removed itself but still uses its captures, so post must keep the
        // callable alive until it returns.
        centre.removeObserver(&owners[1], "event_come_to_foreground");
        centre.addObserver(&owners[2], "event_come_to_foreground",
                           [&](Object*) { calls.emplace_back("added"); });
    });
    centre.addObserver(&owners[1], "event_come_to_foreground",
                       [&](Object*) { calls.emplace_back("second"); });
    centre.addObserver(&owners[2], "other", [&](Object*) { calls.emplace_back("other"); });

    centre.post("event_come_to_foreground");
    // The second observer was removed before its turn, and the one added during the post has to
    // wait for the next.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    centre.post("event_come_to_foreground");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

} // namespace
} // namespace engine::testing
