package org.tvk.lorin.kestle.sw;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Map;

final class SessionTests {
    private SessionTests() {}

    /** How a headless session on a 1280 by 800 window went. */
    private record Outcome(int status, List<String> calls, List<String> log) {}

    static void run(Check check) {
        check.group("script touches", () -> touches(check));
        check.group("script waits", () -> waits(check));
        check.group("pause, resume, context loss", () -> lifecycle(check));
        check.group("coming back from another activity", () -> comingBack(check));
        check.group("ending a session", () -> ending(check));
        check.group("window events", () -> windowEvents(check));
        check.group("scene dump", () -> sceneDump(check));
        check.group("failed screenshot and dump", () -> failedOutput(check));
    }

    private static Outcome run(FakeGame game, String... lines) {
        GamesActivity.configure(ProgressStore.inMemory(), 2);
        int[] status = new int[1];
        List<String> log = Check.logOf(() -> {
            try {
                Session session = new Session(game, 1280, 800, FrameTiming.fixedStep());
                session.start();
                status[0] = session.run(SessionScript.parse("s", List.of(lines)));
            } catch (SessionScript.Invalid e) {
                throw new IllegalArgumentException(e);
            }
        });
        return new Outcome(status[0], game.calls, log);
    }

    private static List<String> withInit(String... calls) {
        List<String> all = new ArrayList<>(List.of("init 1280 800"));
        Collections.addAll(all, calls);
        return all;
    }

    /** Script positions have their origin bottom-left; the library gets them top-left. */
    private static void touches(Check check) {
        Outcome outcome = run(new FakeGame(), "tap 100 100", "down 2 10 20", "move 2 30 40",
                "cancel 2", "down 3 1 1", "up 3 5 6");
        check.equal(withInit("begin 0 100.0 700.0", "render", "end 0 100.0 700.0",
                            "begin 2 10.0 780.0", "move 2 30.0 760.0", "cancel 2 30.0 760.0",
                            "begin 3 1.0 799.0", "end 3 5.0 794.0"),
                outcome.calls(), "touches reach the library turned over, cancel where last seen");
        check.equal(0, outcome.status(), "a finished script ends with status 0");
    }

    private static void waits(Check check) {
        Object[][] cases = {
            {"wait 0.5", 30}, {"wait 0.01", 1}, {"wait 0.005", 0}, {"wait 0", 0}, {"frames 3", 3},
            {"frames 0", 0},
        };
        for (Object[] c : cases) {
            Outcome outcome = run(new FakeGame(), (String) c[0]);
            long renders = outcome.calls().stream().filter("render"::equals).count();
            check.equal((long) (int) c[1], renders, "frames rendered by \"" + c[0] + "\"");
        }
    }

    private static void lifecycle(Check check) {
        Outcome outcome = run(new FakeGame(), "pause", "frames 2", "resume", "frames 1", "back",
                "lose-context");
        check.equal(withInit("pause", "resume", "render", "back", "init 1280 800"), outcome.calls(),
                "no frames while paused; a lost context initialises again with the same size");
    }

    private static void comingBack(Check check) {
        FakeGame game = new FakeGame();
        game.duringFrame.put(2, () -> ((GamesActivity) GamesActivity.cppGetContext())
                                              .goToOtherActivity(1));
        Outcome outcome = run(game, "frames 3");
        check.equal(withInit("render", "render", "pause", "resume", "init 1280 800", "render"),
                outcome.calls(), "after leaving, the host comes back with a new GL context");
        check.that(outcome.log().contains(
                           "host: goToOtherActivity 1 (would open the middle content)"),
                "the host says what it would open: " + outcome.log());
    }

    private static void ending(Check check) {
        FakeGame terminating = new FakeGame();
        terminating.duringFrame.put(1, GamesActivity::terminateProcess);
        Outcome terminated = run(terminating, "frames 5", "back");
        check.equal(withInit("render"), terminated.calls(), "terminateProcess ends the session");
        check.that(terminated.log().contains(
                           "host: stopped before s:2: the host was asked to end the process"),
                "the unfinished rest is reported: " + terminated.log());
        check.equal(0, terminated.status(), "a terminated session ends with status 0");

        FakeGame ending = new FakeGame();
        ending.endAfterFrame = 2;
        Outcome ended = run(ending, "wait 1", "tap 1 1");
        check.equal(withInit("render", "render"), ended.calls(),
                "the session stops when the library has ended the application");

        Outcome quit = run(new FakeGame(), "frames 1", "quit", "frames 5");
        check.equal(withInit("render"), quit.calls(), "quit ends the session");
        check.equal(0, quit.status(), "quit ends with status 0");
    }

    private static void windowEvents(Check check) {
        FakeGame game = new FakeGame();
        game.windowEvents.addAll(List.of("down 0 5 6", "move 0 7 8", "up 0 7 8", "back",
                "lose-context", "frobnicate", "shot x.png", "pause", "resume", "quit", "back"));
        Outcome outcome = run(game, "frames 2", "back");
        check.equal(withInit("begin 0 5.0 6.0", "move 0 7.0 8.0", "end 0 7.0 8.0", "back",
                            "init 1280 800", "pause", "resume"),
                outcome.calls(), "window events reach the library as they are; quit ends");
        check.equal(3, outcome.log().size(), "odd window events are reported: " + outcome.log());

        FakeGame resized = new FakeGame();
        resized.windowEvents.addAll(List.of("resize 640 480", "resize 0 5", "resize 7"));
        Outcome afterResize = run(resized, "frames 1");
        check.equal(withInit("init 640 480", "render"), afterResize.calls(),
                "a resized window re-creates the surface at its new size");
        check.equal(2L, afterResize.log().stream().filter(line -> line.endsWith("not a size"))
                        .count(),
                "resizes without a usable size are reported: " + afterResize.log());

        FakeGame interactive = new FakeGame();
        interactive.windowEvents.add("back");
        interactive.duringFrame.put(3, () -> interactive.windowEvents.add("quit"));
        GamesActivity.configure(ProgressStore.inMemory(), 2);
        Session session = new Session(interactive, 640, 480, FrameTiming.fixedStep());
        session.start();
        int status = session.runInteractive();
        check.equal(List.of("init 640 480", "back", "render", "render", "render"),
                interactive.calls, "a window session runs until the window is closed");
        check.equal(0, status, "closing the window ends with status 0");
        check.equal("quit", session.endReason(), "the session knows why it ended");
    }

    private static void sceneDump(Check check) {
        Path file = check.folder().resolve("scene.json");
        FakeGame game = new FakeGame();
        game.sceneDump = "{\"scene\":{\"class\":\"Scene\",\"children\":[]},\"director\":"
                + "{\"paused\":false},\"audio\":{\"music\":null,\"effects\":[]}}";
        game.duringFrame.put(1, () -> GamesActivity.setInt("Dots_level", 2));
        Outcome outcome = run(game, "frames 1", "dump " + file);
        check.equal(0, outcome.status(), "a written dump ends with status 0");
        Object written = Json.parse(Check.read(file));
        check.equal(Json.parse("{\"scene\": {\"class\": \"Scene\", \"children\": []},"
                               + " \"director\": {\"paused\": false},"
                               + " \"audio\": {\"music\": null, \"effects\": []},"
                               + " \"host\": {\"Dots_level\": 2}}"),
                written, "the dump is the library's scene with the stored progress as \"host\"");
        check.equal(List.of("scene", "director", "audio", "host"),
                List.copyOf(((Map<?, ?>) written).keySet()), "the dump keeps the key order");
    }

    private static void failedOutput(Check check) {
        Path folder = check.folder();
        Path blocker = folder.resolve("file");
        Check.write(blocker, "");
        Object[][] cases = {
            {"{}", "shot a.png", "host: s:1: screenshot a.png could not be saved"},
            {"not json", "dump " + folder.resolve("x.json"),
                "host: s:1: the game library's scene dump is not JSON at character 0:"},
            {null, "dump " + folder.resolve("x.json"),
                "host: s:1: the game library returned no scene dump object"},
            {"[1]", "dump " + folder.resolve("x.json"),
                "host: s:1: the game library returned no scene dump object"},
            {"{}", "dump " + blocker.resolve("x.json"), "host: s:1: dump " + blocker.resolve(
                    "x.json") + " could not be written"},
            {"{}", "dump /", "host: s:1: dump / could not be written"},
            {"{}", "shot /", "host: s:1: screenshot / could not be saved"},
            {"{}", "shot " + folder.resolve("new/sub/a.png"), "host: s:1: screenshot "
                    + folder.resolve("new/sub/a.png") + " could not be saved (no such folder"},
            {"{}", "dump " + folder.resolve("new/x.json"), "host: s:1: dump "
                    + folder.resolve("new/x.json") + " could not be written (no such folder"},
        };
        for (Object[] c : cases) {
            FakeGame game = new FakeGame();
            game.sceneDump = (String) c[0];
            game.screenshot = path -> false;
            String command = (String) c[1];
            Outcome outcome = run(game, command, "frames 1");
            check.equal(1, outcome.status(), "\"" + command + "\" failing ends with status 1");
            check.that(outcome.log().size() == 1 && outcome.log().get(0).startsWith((String) c[2]),
                    "\"" + command + "\" failing is reported: " + outcome.log());
            check.that(outcome.calls().contains("render"), "the session goes on after the failure");
        }
        check.that(Files.notExists(folder.resolve("new")),
                "a shot or dump into a missing folder creates no folder");
    }
}
