package org.tvk.lorin.kestle.sw;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.Map;

/**
 * One run of the game library, as the desktop host drives it: each frame it hands over the
 * pending window events, renders, and then plays the device's part when the library asked the host
 * to leave (come back at once, which re-creates the GL context) or to end.
 *
 * <p>Commands reach the library from a session script or from the window. Window events use the
 * script's words (down, move, up, back, pause, resume, lose-context, quit) with positions already
 * in window pixels, origin top-left; script positions have the origin bottom-left and are turned
 * over here. While the application is paused no frames are rendered, as on a device, but time
 * still passes and window events are still read.
 */
final class Session {
    /** The touch id the window's mouse and the script's tap use. */
    static final int MOUSE_FINGER = 0;

    private final NativeGame game;
    /** The surface size: the window's, changed when the user resizes it. */
    private int width;
    private int height;
    private final FrameTiming timing;
    /** Where each touch that is down was last seen, window pixels, origin top-left. */
    private final Map<Integer, float[]> touchPositions = new HashMap<>();
    private boolean paused;
    private String endReason;
    private int failures;

    Session(NativeGame game, int width, int height, FrameTiming timing) {
        this.game = game;
        this.width = width;
        this.height = height;
        this.timing = timing;
    }

    /** Creates the GL surface: the library starts and shows its loading screen. */
    void start() {
        game.init(width, height);
    }

    /**
     * Runs the script to its end or to quit, as long as the library lets it. Returns the exit
     * status: 0, or 1 if a screenshot or dump could not be written.
     */
    int run(SessionScript script) {
        for (SessionScript.Step step : script.steps()) {
            if (endReason != null) {
                HostLog.line("stopped before " + script.where(step) + ": " + endReason);
                break;
            }
            apply(step.command(), script.where(step));
        }
        return exitStatus();
    }

    /** Runs frames until the window is closed or the library ends; returns the exit status. */
    int runInteractive() {
        while (endReason == null) {
            frame();
        }
        return exitStatus();
    }

    /** Why the session ended, or null while it runs. */
    String endReason() {
        return endReason;
    }

    private int exitStatus() {
        return failures == 0 ? 0 : 1;
    }

    /** One frame: window events, rendering, then the host's requests. */
    private void frame() {
        while (endReason == null) {
            String event = game.pollWindowEvent();
            if (event == null) {
                break;
            }
            applyWindowEvent(event);
        }
        if (endReason != null) {
            return;
        }
        if (!paused) {
            game.render();
        }
        timing.afterFrame();
        if (GamesActivity.takeComeBackRequest()) {
            comeBack();
        }
        if (GamesActivity.takeTerminateRequest()) {
            endReason = "the host was asked to end the process";
        } else if (game.hasEnded()) {
            endReason = "the game library ended the application";
        }
    }

    /** What a device does when the player returns from another activity. */
    private void comeBack() {
        HostLog.info("back from the other activity: re-creating the GL context");
        game.pause();
        game.resume();
        game.init(width, height);
    }

    private void applyWindowEvent(String event) {
        if (event.startsWith("resize ")) {
            resize(event);
            return;
        }
        ScriptCommand command;
        try {
            command = SessionScript.parseCommand(event);
        } catch (IllegalArgumentException e) {
            HostLog.line("ignoring the window event \"" + event + "\": " + e.getMessage());
            return;
        }
        if (command instanceof ScriptCommand.Down down) {
            touchBegin(down.id(), down.x(), down.y());
        } else if (command instanceof ScriptCommand.Move move) {
            touchMove(move.id(), move.x(), move.y());
        } else if (command instanceof ScriptCommand.Up up) {
            touchEnd(up.id(), up.x(), up.y());
        } else if (command instanceof ScriptCommand.Back || command instanceof ScriptCommand.Pause
                || command instanceof ScriptCommand.Resume
                || command instanceof ScriptCommand.LoseContext
                || command instanceof ScriptCommand.Quit) {
            apply(command, "window");
        } else {
            HostLog.line("ignoring the window event \"" + event + "\": not an event");
        }
    }

    /**
     * The user gave the window a new size ("resize W H"): the surface is created again at that
     * size, as a device does when it turns.
     */
    private void resize(String event) {
        String[] parts = event.split(" ");
        try {
            int newWidth = Integer.parseInt(parts[1]);
            int newHeight = Integer.parseInt(parts[2]);
            if (parts.length == 3 && newWidth > 0 && newHeight > 0) {
                width = newWidth;
                height = newHeight;
                HostLog.line("window resized to " + width + "x" + height
                        + ": re-creating the GL surface");
                game.init(width, height);
                return;
            }
        } catch (NumberFormatException | ArrayIndexOutOfBoundsException e) {
            // Reported below.
        }
        HostLog.line("ignoring the window event \"" + event + "\": not a size");
    }

    /** Runs one command; where names its origin ("FILE:LINE" or "window") in messages. */
    private void apply(ScriptCommand command, String where) {
        if (command instanceof ScriptCommand.Wait wait) {
            long start = timing.nanoTime();
            long frames = 0;
            while (endReason == null && !timing.waitOver(wait.seconds(), frames, start)) {
                frame();
                frames++;
            }
        } else if (command instanceof ScriptCommand.Frames frames) {
            for (long i = 0; i < frames.count() && endReason == null; i++) {
                frame();
            }
        } else if (command instanceof ScriptCommand.Tap tap) {
            touchBegin(MOUSE_FINGER, tap.x(), fromBottom(tap.y()));
            frame();
            if (endReason == null) {
                touchEnd(MOUSE_FINGER, tap.x(), fromBottom(tap.y()));
            }
        } else if (command instanceof ScriptCommand.Down down) {
            touchBegin(down.id(), down.x(), fromBottom(down.y()));
        } else if (command instanceof ScriptCommand.Move move) {
            touchMove(move.id(), move.x(), fromBottom(move.y()));
        } else if (command instanceof ScriptCommand.Up up) {
            touchEnd(up.id(), up.x(), fromBottom(up.y()));
        } else if (command instanceof ScriptCommand.Cancel cancel) {
            touchCancel(cancel.id(), where);
        } else if (command instanceof ScriptCommand.Back) {
            game.keyBack();
        } else if (command instanceof ScriptCommand.Pause) {
            paused = true;
            game.pause();
        } else if (command instanceof ScriptCommand.Resume) {
            paused = false;
            game.resume();
        } else if (command instanceof ScriptCommand.LoseContext) {
            game.init(width, height);
        } else if (command instanceof ScriptCommand.Shot shot) {
            saveScreenshot(shot.path(), where);
        } else if (command instanceof ScriptCommand.Dump dump) {
            writeDump(dump.path(), where);
        } else if (command instanceof ScriptCommand.Quit) {
            endReason = "quit";
        }
    }

    /** Script y (origin bottom-left, y up) as window y (origin top-left, y down). */
    private float fromBottom(float y) {
        return height - y;
    }

    private void touchBegin(int id, float x, float y) {
        touchPositions.put(id, new float[] {x, y});
        game.touchBegin(id, x, y);
    }

    private void touchMove(int id, float x, float y) {
        touchPositions.put(id, new float[] {x, y});
        game.touchMove(id, x, y);
    }

    private void touchEnd(int id, float x, float y) {
        touchPositions.remove(id);
        game.touchEnd(id, x, y);
    }

    private void touchCancel(int id, String where) {
        float[] position = touchPositions.remove(id);
        if (position == null) {
            // The window's mouse, which is finger 0 too, may have lifted the touch already.
            HostLog.line(where + ": touch " + id + " is no longer down, nothing to cancel");
            return;
        }
        game.touchCancel(id, position[0], position[1]);
    }

    private void saveScreenshot(String path, String where) {
        Path file = Path.of(path).toAbsolutePath();
        try {
            requireFolderOf(file);
        } catch (IOException e) {
            fail(where,
                    "screenshot " + path + " could not be saved (" + HostLog.reason(e) + ")");
            return;
        }
        if (!game.saveScreenshot(file.toString())) {
            fail(where, "screenshot " + path + " could not be saved");
        }
    }

    private void writeDump(String path, String where) {
        String sceneText = game.dumpScene();
        Object scene;
        try {
            scene = sceneText == null ? null : Json.parse(sceneText);
        } catch (IllegalArgumentException e) {
            fail(where, "the game library's scene dump is " + e.getMessage());
            return;
        }
        if (!(scene instanceof Map<?, ?>)) {
            fail(where, "the game library returned no scene dump object");
            return;
        }
        @SuppressWarnings("unchecked")
        Map<String, Object> dump = (Map<String, Object>) scene;
        dump.put("host", GamesActivity.storeAsJsonObject());
        Path file = Path.of(path).toAbsolutePath();
        try {
            requireFolderOf(file);
            Files.writeString(file, Json.pretty(dump), StandardCharsets.UTF_8);
        } catch (IOException e) {
            fail(where, "dump " + path + " could not be written (" + HostLog.reason(e) + ")");
        }
    }

    /**
     * Refuses a file whose folder does not exist: a mistyped path in a script must not leave new
     * folders wherever it points.
     */
    private static void requireFolderOf(Path file) throws IOException {
        Path folder = file.getParent();
        if (folder != null && !Files.isDirectory(folder)) {
            throw new NoSuchFileException(folder.toString(), null, "no such folder");
        }
    }

    private void fail(String where, String problem) {
        failures++;
        HostLog.line(where + ": " + problem);
    }
}
