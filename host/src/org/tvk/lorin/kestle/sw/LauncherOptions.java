package org.tvk.lorin.kestle.sw;

import java.nio.file.Path;
import java.util.HashSet;
import java.util.Set;

/** The desktop launcher's command line, checked before anything starts. */
record LauncherOptions(int game, int width, int height, boolean headless, Path script, Path store,
        Long seed, Path assets, boolean help, boolean verbose, boolean drawEveryFrame,
        String renderer) {
    static final int DEFAULT_WIDTH = 1280;
    static final int DEFAULT_HEIGHT = 800;
    /**
     * The widest and tallest window the launcher opens. The software renderer keeps a whole frame
     * of 4-byte pixels in one block whose size must stay well inside an int; 8192 by 8192 is
     * 256 MiB, past any screen made today.
     */
    static final int MAX_SIDE = 8192;

    static final String USAGE = String.join("\n",
            "usage: ./play [GAME] [--size WxH] [--headless] [--script FILE] [--store FILE]",
            "              [--seed N] [--assets DIR] [--verbose] [--draw-every-frame]",
            "              [--renderer gles|software]",
            "  GAME           1 Mars game, 2 dot-to-dot game (default), 3 platformer,"
                    + " 4 coin game, 5 ice floe game",
            "  --size WxH     window size in pixels (default 1280x800, at most "
                    + MAX_SIDE + " a side)",
            "  --headless     no window: draw offscreen with a fixed step of 1/60 s;"
                    + " needs --script",
            "  --script FILE  run a session script, then end",
            "  --store FILE   keep the progress in FILE (default:"
                    + " $XDG_DATA_HOME/games-collection/progress.properties)",
            "  --seed N       seed the games' random source",
            "  --assets DIR   the generated asset tree (default: build/<preset>/assets"
                    + " beside the jar's folder)",
            "  --verbose      show every log line, not only the warnings",
            "  --draw-every-frame  headless: draw every frame, not only for a screenshot",
            "  --renderer R   gles (OpenGL ES 2, or the software renderer where no GL context"
                    + " can be had) or software; by default OpenGL ES 2 unless the GL driver is"
                    + " a software rasterizer",
            "  --help         show this text",
            "",
            "In the window: the mouse is one finger, Escape or Backspace the device's back key,",
            "F5 loses and re-creates the GL context, minimising pauses and restoring resumes.",
            "",
            "A session script (--script) has one command a line, positions in window pixels with",
            "the origin bottom-left, # for a comment:",
            "  wait SECONDS   frames N   tap X Y   down ID X Y   move ID X Y   up ID X Y",
            "  cancel ID   back   pause   resume   lose-context   shot FILE.png   dump FILE.json",
            "  quit");

    /** A command line that cannot run; the message says what is wrong. */
    static final class Invalid extends Exception {
        private static final long serialVersionUID = 1L;

        Invalid(String message) {
            super(message);
        }
    }

    static LauncherOptions parse(String[] args) throws Invalid {
        Integer game = null;
        int width = DEFAULT_WIDTH;
        int height = DEFAULT_HEIGHT;
        boolean headless = false;
        Path script = null;
        Path store = null;
        Long seed = null;
        Path assets = null;
        boolean help = false;
        boolean verbose = false;
        boolean drawEveryFrame = false;
        // Null: the library chooses by the GL driver.
        String renderer = null;
        Set<String> seen = new HashSet<>();
        for (int i = 0; i < args.length; i++) {
            String arg = args[i];
            if (arg.startsWith("-") && !seen.add(arg)) {
                throw new Invalid(arg + " is given twice");
            }
            switch (arg) {
            case "--help", "-h" -> help = true;
            case "--headless" -> headless = true;
            case "--verbose" -> verbose = true;
            case "--draw-every-frame" -> drawEveryFrame = true;
            case "--size" -> {
                String size = value(args, ++i, arg);
                String[] parts = size.split("x", -1);
                if (parts.length != 2) {
                    throw new Invalid("--size must be WxH, for example 1280x800, got \"" + size
                            + "\"");
                }
                width = side(parts[0], "--size width");
                height = side(parts[1], "--size height");
            }
            case "--script" -> script = path(args, ++i, arg, "FILE");
            case "--store" -> store = path(args, ++i, arg, "FILE");
            case "--assets" -> assets = path(args, ++i, arg, "DIR");
            case "--renderer" -> {
                renderer = value(args, ++i, arg);
                if (!renderer.equals("gles") && !renderer.equals("software")) {
                    throw new Invalid("--renderer must be gles or software, got \"" + renderer
                            + "\"");
                }
            }
            case "--seed" -> {
                String text = value(args, ++i, arg);
                try {
                    seed = Long.parseLong(text);
                } catch (NumberFormatException e) {
                    throw new Invalid("--seed must be a whole number, got \"" + text + "\"");
                }
            }
            default -> {
                if (arg.startsWith("-")) {
                    throw new Invalid("unknown option " + arg);
                }
                if (game != null) {
                    throw new Invalid("only one GAME may be given, got " + game + " and " + arg);
                }
                game = gameNumber(arg);
            }
            }
        }
        if (headless && script == null && !help) {
            throw new Invalid("--headless needs --script FILE: nothing else would drive the game");
        }
        return new LauncherOptions(game == null ? GamesActivity.DEFAULT_GAME : game, width, height,
                headless, script, store, seed, assets, help, verbose, drawEveryFrame, renderer);
    }

    private static String value(String[] args, int index, String option) throws Invalid {
        if (index >= args.length) {
            throw new Invalid(option + " needs a value");
        }
        return args[index];
    }

    /**
     * A file or folder name. An empty one would name the working folder, which no option means, so
     * it is refused rather than guessed at.
     */
    private static Path path(String[] args, int index, String option, String what)
            throws Invalid {
        String name = value(args, index, option);
        if (name.isEmpty()) {
            throw new Invalid(option + " needs a " + what + " name, got an empty one");
        }
        return Path.of(name);
    }

    private static int gameNumber(String text) throws Invalid {
        try {
            int game = Integer.parseInt(text);
            if (game >= 1 && game <= ContentThumbnails.GAME_COUNT) {
                return game;
            }
        } catch (NumberFormatException e) {
            // Reported below with the range.
        }
        throw new Invalid("GAME must be a number from 1 to " + ContentThumbnails.GAME_COUNT
                + ", got \"" + text + "\"");
    }

    private static int side(String text, String name) throws Invalid {
        try {
            int value = Integer.parseInt(text);
            if (value > 0 && value <= MAX_SIDE) {
                return value;
            }
        } catch (NumberFormatException e) {
            // Reported below.
        }
        throw new Invalid(name + " must be a whole number from 1 to " + MAX_SIDE
                + " (the largest window the renderer holds), got \"" + SessionScript.echo(text)
                + "\"");
    }
}
