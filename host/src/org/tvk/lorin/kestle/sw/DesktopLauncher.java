package org.tvk.lorin.kestle.sw;

import java.io.PrintStream;
import java.net.URISyntaxException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Map;

/**
 * Runs the game collection on a desktop: in a window driven by mouse and keys, or headless driven
 * by a session script. Exit status 0 when the session ends normally, 1 when it cannot start or a
 * screenshot or dump failed, 2 for a bad command line or script.
 */
public final class DesktopLauncher {
    static final int EXIT_FAILED = 1;
    static final int EXIT_USAGE = 2;

    private DesktopLauncher() {}

    public static void main(String[] args) {
        System.exit(run(args, System.getenv(), System.err));
    }

    /**
     * Everything main does, short of ending the process. The command line, the display and the
     * script are checked before the game library is loaded.
     */
    static int run(String[] args, Map<String, String> environment, PrintStream err) {
        LauncherOptions options;
        try {
            options = LauncherOptions.parse(args);
        } catch (LauncherOptions.Invalid e) {
            err.println("DesktopLauncher: " + e.getMessage());
            err.println(LauncherOptions.USAGE);
            return EXIT_USAGE;
        }
        if (options.help()) {
            System.out.println(LauncherOptions.USAGE);
            return 0;
        }
        boolean wasVerbose = HostLog.setVerbose(options.verbose());
        try {
            return launch(options, environment, err);
        } finally {
            HostLog.setVerbose(wasVerbose);
        }
    }

    /** The rest of run, once the command line is good. */
    private static int launch(LauncherOptions options, Map<String, String> environment,
            PrintStream err) {
        if (!options.headless() && !hasDisplay(environment)) {
            err.println("DesktopLauncher: there is no display to open a window on"
                    + " (neither DISPLAY nor WAYLAND_DISPLAY is set).");
            err.println("To run without a window: ./play --headless --script FILE");
            return EXIT_FAILED;
        }
        SessionScript script = null;
        if (options.script() != null) {
            try {
                script = SessionScript.read(options.script());
            } catch (SessionScript.Invalid e) {
                err.println(e.getMessage());
                return EXIT_USAGE;
            }
        }
        Path assets = options.assets() != null ? options.assets() : assetsBesideJar();
        if (!Files.isDirectory(assets)) {
            String problem = Files.exists(assets) ? " is not a folder" : " does not exist";
            String hint = options.assets() != null ? ""
                    : "; build the assets target or pass --assets DIR";
            err.println("DesktopLauncher: the asset folder " + assets + problem + hint);
            return options.assets() != null ? EXIT_USAGE : EXIT_FAILED;
        }
        Path store = options.store() != null ? options.store()
                : ProgressStore.defaultLocation(environment, System.getProperty("user.home"));
        String refusal = ProgressStore.refusal(store);
        if (refusal != null) {
            err.println("DesktopLauncher: the progress store " + store + " cannot be used ("
                    + refusal + "); name a file, for example "
                    + store.resolve(ProgressStore.FILE_NAME));
            return options.store() != null ? EXIT_USAGE : EXIT_FAILED;
        }
        GamesActivity.configure(ProgressStore.open(store), options.game());

        NativeGame game;
        try {
            game = new LibraryGame();
        } catch (LinkageError e) {
            err.println("DesktopLauncher: cannot load the game library libgames.so ("
                    + e.getMessage() + "); pass -Djava.library.path=DIR with the folder that"
                    + " holds it");
            return EXIT_FAILED;
        }
        // The library's running diagnostics (ten loading-screen lines a second) stay out of
        // sight unless asked for.
        GamesRenderer.nativeSetLogWarningsOnly(!options.verbose());
        GamesRenderer.nativeSetAssetRoot(assets.toAbsolutePath().toString());
        GamesRenderer.nativeSetHeadless(options.headless());
        GamesRenderer.nativeSetDrawEveryFrame(options.drawEveryFrame());
        if (options.renderer() != null) {
            GamesRenderer.nativeSetRenderer(options.renderer());
        }
        GamesRenderer.nativeSetFixedStep(
                options.headless() ? 1.0 / FrameTiming.FRAMES_PER_SECOND : 0);
        long seed;
        if (options.seed() != null) {
            seed = options.seed();
        } else {
            // A new game every run; the line names the seed that replays this one.
            seed = System.nanoTime() & 0xffffffffL;
            HostLog.line("random seed " + seed + " (pass --seed " + seed + " to play it again)");
        }
        GamesRenderer.nativeSetSeed(seed);
        Session session = new Session(game, options.width(), options.height(),
                options.headless() ? FrameTiming.fixedStep() : FrameTiming.realClock());
        session.start();
        try {
            return script != null ? session.run(script) : session.runInteractive();
        } finally {
            // Closes the window and the audio device before the process ends.
            GamesRenderer.nativeShutdown();
        }
    }

    private static boolean hasDisplay(Map<String, String> environment) {
        return !environment.getOrDefault("DISPLAY", "").isEmpty()
                || !environment.getOrDefault("WAYLAND_DISPLAY", "").isEmpty();
    }

    /** build/<preset>/assets, when the launcher runs from build/<preset>/host/games-host.jar. */
    private static Path assetsBesideJar() {
        try {
            Path jar = Path.of(DesktopLauncher.class.getProtectionDomain().getCodeSource()
                    .getLocation().toURI());
            return jar.toAbsolutePath().getParent().resolveSibling("assets");
        } catch (URISyntaxException e) {
            return Path.of("assets");
        }
    }
}
