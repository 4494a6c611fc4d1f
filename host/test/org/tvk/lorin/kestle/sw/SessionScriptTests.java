package org.tvk.lorin.kestle.sw;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;

final class SessionScriptTests {
    private SessionScriptTests() {}

    static void run(Check check) {
        check.group("good script lines", () -> goodLines(check));
        check.group("bad script lines", () -> badLines(check));
        check.group("script line numbers", () -> lineNumbers(check));
        check.group("script files", () -> scriptFiles(check));
    }

    /** Each case: the file's bytes, then the message that rejects it (null: it reads). */
    private static void scriptFiles(Check check) {
        Object[][] cases = {
            {bytes(0xef, 0xbb, 0xbf, 'w', 'a', 'i', 't', ' ', '1', '\n'), null},
            {bytes('w', 'a', 'i', 't', ' ', '1', '\r', '\n', 'q', 'u', 'i', 't'), null},
            {bytes('w', 'a', 'i', 't', ' ', '1', '\n', 't', 'a', 'p', ' ', 0xff, '\n'),
                ":2: not UTF-8 text (byte 0xFF at byte 5 of the line)"},
            {bytes('#', ' ', 0xc3, '\n'), ":1: not UTF-8 text (byte 0xC3 at byte 3 of the line)"},
            {bytes('\r', '\r', 0x80), ":3: not UTF-8 text (byte 0x80 at byte 1 of the line)"},
        };
        for (Object[] c : cases) {
            Path file = check.folder().resolve("play.session");
            byte[] content = (byte[]) c[0];
            try {
                Files.write(file, content);
            } catch (IOException e) {
                throw new UncheckedIOException(e);
            }
            String expected = c[1] == null ? null : file + (String) c[1];
            try {
                SessionScript script = SessionScript.read(file);
                check.equal(expected, null, "script " + Arrays.toString(content) + " reads");
                check.equal(new ScriptCommand.Wait(1), script.steps().get(0).command(),
                        "the first line of " + Arrays.toString(content));
            } catch (SessionScript.Invalid e) {
                check.equal(expected, e.getMessage(), "script " + Arrays.toString(content));
            }
        }
    }

    private static byte[] bytes(int... values) {
        byte[] out = new byte[values.length];
        for (int i = 0; i < values.length; i++) {
            out[i] = (byte) values[i];
        }
        return out;
    }

    private static void goodLines(Check check) {
        Object[][] cases = {
            {"wait 1.5", new ScriptCommand.Wait(1.5)},
            {"wait 0", new ScriptCommand.Wait(0)},
            {"wait .25", new ScriptCommand.Wait(0.25)},
            {"wait 2e-1", new ScriptCommand.Wait(0.2)},
            {"wait 12.", new ScriptCommand.Wait(12)},
            {"wait +1E+1", new ScriptCommand.Wait(10)},
            {"tap -.5 7", new ScriptCommand.Tap(-0.5f, 7)},
            {"tap\u000B1\f2\r", new ScriptCommand.Tap(1, 2)},
            {"frames 12", new ScriptCommand.Frames(12)},
            {"frames 0", new ScriptCommand.Frames(0)},
            {"tap 640 400", new ScriptCommand.Tap(640, 400)},
            {"tap -3.5 +2", new ScriptCommand.Tap(-3.5f, 2)},
            {"down 1 10 20", new ScriptCommand.Down(1, 10, 20)},
            {"move 1 11.5 21", new ScriptCommand.Move(1, 11.5f, 21)},
            {"up 1 12 22", new ScriptCommand.Up(1, 12, 22)},
            {"back", new ScriptCommand.Back()},
            {"pause", new ScriptCommand.Pause()},
            {"resume", new ScriptCommand.Resume()},
            {"lose-context", new ScriptCommand.LoseContext()},
            {"shot out/level1.png", new ScriptCommand.Shot("out/level1.png")},
            {"dump /tmp/scene.json", new ScriptCommand.Dump("/tmp/scene.json")},
            {"quit", new ScriptCommand.Quit()},
            {"\t  tap   1\t2   # the play button", new ScriptCommand.Tap(1, 2)},
        };
        for (Object[] c : cases) {
            String line = (String) c[0];
            Object expected = c[1];
            try {
                SessionScript script = SessionScript.parse("s", List.of(line));
                check.equal(expected, script.steps().get(0).command(), "\"" + line + "\"");
            } catch (SessionScript.Invalid e) {
                check.that(false, "\"" + line + "\" is good but: " + e.getMessage());
            }
        }
    }

    /** Each case: the script, then the message that rejects it. */
    private static void badLines(Check check) {
        String[][] cases = {
            {"jump 3", "s:1: unknown command \"jump\""},
            {"Wait 1", "s:1: unknown command \"Wait\""},
            {"wait", "s:1: wait takes 1 argument (wait SECONDS), got 0"},
            {"wait 1 2", "s:1: wait takes 1 argument (wait SECONDS), got 2"},
            {"wait -1", "s:1: SECONDS must not be negative, got -1"},
            {"wait soon", "s:1: SECONDS must be a number, got \"soon\""},
            {"wait NaN", "s:1: SECONDS must be a number, got \"NaN\""},
            {"wait 1f", "s:1: SECONDS must be a number, got \"1f\""},
            {"wait 0x10", "s:1: SECONDS must be a number, got \"0x10\""},
            {"wait .", "s:1: SECONDS must be a number, got \".\""},
            {"wait -", "s:1: SECONDS must be a number, got \"-\""},
            {"wait 1e", "s:1: SECONDS must be a number, got \"1e\""},
            {"wait 1e2.5", "s:1: SECONDS must be a number, got \"1e2.5\""},
            {"wait 1..2", "s:1: SECONDS must be a number, got \"1..2\""},
            {"frames \u0663", "s:1: N must be a whole number, got \"\u0663\""},
            {"wait\u20031", "s:1: unknown command \"wait\u20031\""},
            {"wait 1e999", "s:1: SECONDS must be a number, got \"1e999\""},
            {"frames 1.5", "s:1: N must be a whole number, got \"1.5\""},
            {"frames -2", "s:1: N must be a whole number, got \"-2\""},
            {"tap 1", "s:1: tap takes 2 arguments (tap X Y), got 1"},
            {"tap 1 y", "s:1: Y must be a number, got \"y\""},
            {"tap 1e39 0", "s:1: X is out of range: 1e39"},
            {"down 1 2", "s:1: down takes 3 arguments (down ID X Y), got 2"},
            {"down -1 2 3", "s:1: ID must be a whole number, got \"-1\""},
            {"move 99999999999 2 3", "s:1: ID is out of range: 99999999999"},
            {"up a 2 3", "s:1: ID must be a whole number, got \"a\""},
            {"cancel", "s:1: cancel takes 1 argument (cancel ID), got 0"},
            {"cancel 2", "s:1: touch 2 is not down"},
            {"down 2 1 1\nup 2 1 1\ncancel 2", "s:3: touch 2 is not down"},
            {"down 2 1 1\ncancel 2\ncancel 2", "s:3: touch 2 is not down"},
            {"back now", "s:1: back takes no arguments (back), got 1"},
            {"quit 0", "s:1: quit takes no arguments (quit), got 1"},
            {"shot", "s:1: shot takes 1 argument (shot FILE.png), got 0"},
            {"shot out/level 1.png", "s:1: shot takes 1 argument (shot FILE.png), got 2"},
            {"dump a.json b.json", "s:1: dump takes 1 argument (dump FILE.json), got 2"},
            {"shot a\u0000b.png",
                "s:1: FILE.png is not a usable file name (Nul character not allowed)"},
            {"dump \u0000", "s:1: FILE.json is not a usable file name (Nul character not allowed)"},
            {"wait 86400.5", "s:1: SECONDS must be at most 86400 (a day of game time), got 86400.5"},
            {"wait 1e18", "s:1: SECONDS must be at most 86400 (a day of game time), got 1e18"},
            {"frames 5184001", "s:1: N must be at most 5184000 (a day of game time at 60 frames a"
                    + " second), got 5184001"},
            {"frames 9223372036854775807", "s:1: N must be at most 5184000 (a day of game time at"
                    + " 60 frames a second), got 9223372036854775807"},
            {"j\u0001mp\u001b[2J", "s:1: unknown command \"j\\u0001mp\\u001b[2J\""},
            {"tap 1 " + "9".repeat(5000), "s:1: Y must be a number, got \"" + "9".repeat(40)
                    + "... (5000 characters)\""},
            {"x".repeat(41), "s:1: unknown command \"" + "x".repeat(40) + "... (41 characters)\""},
        };
        for (String[] c : cases) {
            try {
                SessionScript.parse("s", List.of(c[0].split("\n")));
                check.that(false, "\"" + c[0] + "\" is rejected");
            } catch (SessionScript.Invalid e) {
                check.equal(c[1], e.getMessage(), "message for \"" + c[0] + "\"");
            }
        }
    }

    private static void lineNumbers(Check check) {
        List<String> lines = List.of("# a session", "", "down 3 5 5", "   ", "cancel 3 # lifted",
                "wait 1", "tap 1 2 3", "jump");
        try {
            SessionScript.parse("play.txt", lines);
            check.that(false, "the bad script is rejected");
        } catch (SessionScript.Invalid e) {
            check.equal("play.txt:7: tap takes 2 arguments (tap X Y), got 3", e.getMessage(),
                    "the first bad line is reported with its number");
        }
        try {
            SessionScript script = SessionScript.parse("play.txt", lines.subList(0, 6));
            List<Integer> numbers = script.steps().stream().map(SessionScript.Step::line).toList();
            check.equal(List.of(3, 5, 6), numbers, "steps keep their line numbers");
            check.equal("play.txt:5", script.where(script.steps().get(1)), "a step's place");
        } catch (SessionScript.Invalid e) {
            check.that(false, "the good part reads: " + e.getMessage());
        }
    }
}
