package org.tvk.lorin.kestle.sw;

import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;

/**
 * Session scripts run by the launcher against the real game library, headless, checking the scene
 * dump as a script author would read it. The arguments are the asset folder; the library is found
 * on java.library.path.
 */
public final class LibrarySessionTests {
    private LibrarySessionTests() {}

    public static void main(String[] args) {
        if (args.length != 1) {
            System.out.println("usage: LibrarySessionTests ASSET_DIR");
            System.exit(2);
        }
        Check check = new Check();
        Path assets = Path.of(args[0]);
        check.group("a dump during the cross-fade", () -> crossFade(check, assets));
        check.group("what a dump says of nodes and sounds", () -> nodesAndSounds(check, assets));
        check.group("a launch without a seed names it", () -> chosenSeed(check, assets));
        check.cleanUp();
        System.exit(check.summary() ? 0 : 1);
    }

    /** During the fade from the loading screen the dump shows both scenes the player sees. */
    private static void crossFade(Check check, Path assets) {
        Map<String, Object> dump = runScript(check, assets, "frames 10\n");
        Map<String, Object> fade = object(dump.get("scene"));
        check.equal("CrossFade", fade.get("class"), "the running scene is the fade");
        check.equal(true, object(dump.get("director")).get("transition"), "a transition runs");
        check.equal("HelloWorld", firstChildClass(fade.get("outgoing")), "the outgoing scene");
        check.equal("GameDots", firstChildClass(fade.get("incoming")), "the incoming scene");
    }

    /** A shark's flip, colour and running action; the order and frames of the music calls. */
    private static void nodesAndSounds(Check check, Path assets) {
        // Play on the intro (its button at 750, 185) leads to level selection.
        Map<String, Object> dump = runScript(check, assets, "wait 1.5\ntap 750 185\nframes 1\n");
        Map<String, Object> shark = findNode(dump.get("scene"), "fish10.png");
        check.that(shark != null, "the right-bound shark is in the dump");
        if (shark != null) {
            check.equal(List.of(false, false), shark.get("flip"), "the shark's flip");
            check.equal(List.of(number(255), number(255), number(255)), shark.get("color"),
                    "the shark's colour");
            check.equal(number(1), shark.get("actions"), "the shark's crossing runs");
        }

        List<String> music = new ArrayList<>();
        long lastFrame = -1;
        boolean inOrder = true;
        for (Object element : list(object(dump.get("audio")).get("calls"))) {
            Map<String, Object> call = object(element);
            long frame = Long.parseLong(((Json.Number) call.get("frame")).text());
            inOrder &= frame >= lastFrame;
            lastFrame = frame;
            String name = (String) call.get("call");
            if (name.endsWith("Music")) {
                music.add(name + " " + call.get("file"));
            }
        }
        check.that(inOrder, "the calls come in the order of their frames");
        check.equal(List.of("playMusic dot2dot/sounds/dot_intro_speak.mp3", "stopMusic null",
                            "playMusic dot2dot/sounds/marsian_chose_level_loop.mp3"),
                music, "the music calls in order");
    }

    /** Without --seed and without --verbose, one line still names the seed that replays the run. */
    private static void chosenSeed(Check check, Path assets) {
        Path folder = check.folder();
        Path scriptFile = folder.resolve("session.txt");
        Check.write(scriptFile, "frames 2\n");
        int[] status = new int[1];
        List<String> log = Check.logOf(() -> status[0] = DesktopLauncher.run(
                new String[] {"2", "--headless", "--script", scriptFile.toString(), "--store",
                    folder.resolve("progress.properties").toString(), "--assets",
                    assets.toString()},
                Map.of(), System.err));
        check.equal(0, status[0], "the session's exit status");
        List<String> seedLines = new ArrayList<>();
        for (String line : log) {
            if (line.matches(
                        "host: random seed (\\d+) \\(pass --seed \\1 to play it again\\)")) {
                seedLines.add(line);
            }
        }
        check.equal(1, seedLines.size(), "one line names the chosen seed: " + log);
    }

    /** Runs the script on the dot-to-dot game, adding a dump at its end; returns the dump. */
    private static Map<String, Object> runScript(Check check, Path assets, String script) {
        Path folder = check.folder();
        Path dumpFile = folder.resolve("dump.json");
        Path scriptFile = folder.resolve("session.txt");
        Check.write(scriptFile, script + "dump " + dumpFile + "\n");
        ByteArrayOutputStream err = new ByteArrayOutputStream();
        int status = DesktopLauncher.run(
                new String[] {"2", "--headless", "--seed", "3", "--script", scriptFile.toString(),
                    "--store", folder.resolve("progress.properties").toString(), "--assets",
                    assets.toString()},
                Map.of(), new PrintStream(err, true, StandardCharsets.UTF_8));
        check.equal(0, status, "the session's exit status; it said: " + err);
        return object(Json.parse(Check.read(dumpFile)));
    }

    private static Json.Number number(long value) {
        return Json.Number.of(value);
    }

    @SuppressWarnings("unchecked")
    private static Map<String, Object> object(Object value) {
        return (Map<String, Object>) value;
    }

    @SuppressWarnings("unchecked")
    private static List<Object> list(Object value) {
        return (List<Object>) value;
    }

    private static Object firstChildClass(Object scene) {
        if (scene == null) {
            return null;
        }
        List<Object> children = list(object(scene).get("children"));
        return children.isEmpty() ? null : object(children.get(0)).get("class");
    }

    /** The first node, depth first, that shows the frame. */
    private static Map<String, Object> findNode(Object node, String frame) {
        Map<String, Object> object = object(node);
        if (frame.equals(object.get("frame"))) {
            return object;
        }
        for (Object child : list(object.get("children"))) {
            Map<String, Object> found = findNode(child, frame);
            if (found != null) {
                return found;
            }
        }
        return null;
    }
}
