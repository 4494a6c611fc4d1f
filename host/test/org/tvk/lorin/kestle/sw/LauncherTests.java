package org.tvk.lorin.kestle.sw;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.PrintStream;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Map;

final class LauncherTests {
    private LauncherTests() {}

    static void run(Check check) {
        check.group("launcher options", () -> goodOptions(check));
        check.group("bad launcher options", () -> badOptions(check));
        check.group("launcher refusals", () -> refusals(check));
        check.group("launcher help", () -> help(check));
    }

    /** The help names the window's keys and every command a script may use. */
    private static void help(Check check) {
        for (String word : List.of("Escape", "Backspace", "F5", "--assets DIR")) {
            check.that(LauncherOptions.USAGE.contains(word), "the help names " + word);
        }
        List<String> commands = List.of("wait 1", "frames 1", "tap 1 2", "down 0 1 2",
                "move 0 1 2", "up 0 1 2", "cancel 0", "back", "pause", "resume", "lose-context",
                "shot a.png", "dump a.json", "quit");
        for (String command : commands) {
            String verb = command.split(" ")[0];
            SessionScript.parseCommand(command);
            check.that(LauncherOptions.USAGE.matches("(?s).*\\s" + verb + "(\\s.*|)$"),
                    "the help names the script command " + verb);
        }
    }

    private static LauncherOptions parse(String line) throws LauncherOptions.Invalid {
        return LauncherOptions.parse(line.isEmpty() ? new String[0] : line.split(" "));
    }

    private static void goodOptions(Check check) {
        Object[][] cases = {
            {"", new LauncherOptions(2, 1280, 800, false, null, null, null, null, false, false,
                    false, null)},
            {"3 --size 640x480 --seed -7 --store p.properties --assets a",
                new LauncherOptions(3, 640, 480, false, null, Path.of("p.properties"), -7L,
                        Path.of("a"), false, false, false, null)},
            {"--headless --script s.txt 5 --verbose",
                new LauncherOptions(5, 1280, 800, true, Path.of("s.txt"), null, null, null, false,
                        true, false, null)},
            {"--headless --draw-every-frame --script s.txt",
                new LauncherOptions(2, 1280, 800, true, Path.of("s.txt"), null, null, null, false,
                        false, true, null)},
            {"--renderer software",
                new LauncherOptions(2, 1280, 800, false, null, null, null, null, false, false,
                        false, "software")},
            {"--help", new LauncherOptions(2, 1280, 800, false, null, null, null, null, true,
                    false, false, null)},
            {"--size 8192x1", new LauncherOptions(2, 8192, 1, false, null, null, null, null, false,
                    false, false, null)},
        };
        for (Object[] c : cases) {
            try {
                check.equal(c[1], parse((String) c[0]), "options \"" + c[0] + "\"");
            } catch (LauncherOptions.Invalid e) {
                check.that(false, "options \"" + c[0] + "\" are good but: " + e.getMessage());
            }
        }
    }

    private static void badOptions(Check check) {
        String[][] cases = {
            {"6", "GAME must be a number from 1 to 5, got \"6\""},
            {"0", "GAME must be a number from 1 to 5, got \"0\""},
            {"dots", "GAME must be a number from 1 to 5, got \"dots\""},
            {"2 3", "only one GAME may be given, got 2 and 3"},
            {"--size 640", "--size must be WxH, for example 1280x800, got \"640\""},
            {"--size 640x", "--size height must be a whole number from 1 to 8192 (the largest"
                    + " window the renderer holds), got \"\""},
            {"--size 0x480", "--size width must be a whole number from 1 to 8192 (the largest"
                    + " window the renderer holds), got \"0\""},
            {"--size 30000x30000", "--size width must be a whole number from 1 to 8192 (the"
                    + " largest window the renderer holds), got \"30000\""},
            {"--size 8192x16385", "--size height must be a whole number from 1 to 8192 (the"
                    + " largest window the renderer holds), got \"16385\""},
            {"--size 1x1 --size 2x2", "--size is given twice"},
            {"--seed 1.5", "--seed must be a whole number, got \"1.5\""},
            {"--store", "--store needs a value"},
            {"--renderer vulkan", "--renderer must be gles or software, got \"vulkan\""},
            {"--fullscreen", "unknown option --fullscreen"},
            {"--headless", "--headless needs --script FILE: nothing else would drive the game"},
        };
        for (String[] c : cases) {
            try {
                parse(c[0]);
                check.that(false, "options \"" + c[0] + "\" are rejected");
            } catch (LauncherOptions.Invalid e) {
                check.equal(c[1], e.getMessage(), "message for options \"" + c[0] + "\"");
            }
        }
    }

    /** The refusals that come before the game library is loaded, with their exit status. */
    private static void refusals(Check check) {
        Path folder = check.folder();
        Path dump = folder.resolve("early.json");
        Path badScript = folder.resolve("bad.txt");
        Check.write(badScript, "dump " + dump + "\nwait 1\nfly 3\n");
        Path goodScript = folder.resolve("good.txt");
        Check.write(goodScript, "wait 1\n");
        Path storeFolder = folder.resolve("saves");
        Path kept = storeFolder.resolve("kept.txt");
        try {
            Files.createDirectory(storeFolder);
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
        Check.write(kept, "precious");
        Object[][] cases = {
            {new String[] {"--frob"}, 2,
                "DesktopLauncher: unknown option --frob\nusage: ./play [GAME] [--size WxH]"},
            {new String[] {}, 1, "To run without a window: ./play --headless --script FILE"},
            {new String[] {"--headless", "--script", badScript.toString()}, 2,
                badScript + ":3: unknown command \"fly\""},
            {new String[] {"--headless", "--script", folder.resolve("none.txt").toString()}, 2,
                folder.resolve("none.txt") + ": cannot be read (no such file"},
            {new String[] {"--headless", "--script", goodScript.toString(), "--assets",
                 folder.resolve("none").toString()}, 2,
                "DesktopLauncher: the asset folder " + folder.resolve("none") + " does not exist"},
            {new String[] {"--headless", "--script", goodScript.toString(), "--assets",
                 goodScript.toString()}, 2,
                "DesktopLauncher: the asset folder " + goodScript + " is not a folder"},
            {new String[] {"--headless", "--script", ""}, 2,
                "DesktopLauncher: --script needs a FILE name, got an empty one"},
            {new String[] {"--headless", "--script", goodScript.toString(), "--store", ""}, 2,
                "DesktopLauncher: --store needs a FILE name, got an empty one"},
            {new String[] {"--headless", "--script", goodScript.toString(), "--assets", ""}, 2,
                "DesktopLauncher: --assets needs a DIR name, got an empty one"},
            {new String[] {"--headless", "--script", goodScript.toString(), "--assets",
                 folder.toString(), "--store", storeFolder.toString()}, 2,
                "DesktopLauncher: the progress store " + storeFolder
                        + " cannot be used (it is a folder); name a file, for example "
                        + storeFolder.resolve(ProgressStore.FILE_NAME)},
        };
        for (Object[] c : cases) {
            String[] args = (String[]) c[0];
            ByteArrayOutputStream err = new ByteArrayOutputStream();
            int status = DesktopLauncher.run(args, Map.of(),
                    new PrintStream(err, true, StandardCharsets.UTF_8));
            String said = err.toString(StandardCharsets.UTF_8);
            String name = "launcher " + String.join(" ", args);
            check.equal(c[1], status, name + ": exit status");
            check.that(said.contains((String) c[2]),
                    name + ": says \"" + c[2] + "\", said: " + said);
        }
        check.that(Files.notExists(dump), "a bad script runs none of its lines");
        check.equal(List.of("kept.txt"), Check.names(storeFolder),
                "a folder named as the store is left as it is");
        check.equal("precious", Check.read(kept), "what the folder holds is untouched");
    }
}
