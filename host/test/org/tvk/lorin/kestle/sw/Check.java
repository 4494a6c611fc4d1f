package org.tvk.lorin.kestle.sw;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.Objects;
import java.util.function.Consumer;
import java.util.stream.Stream;

/** Counts checks, reports the failing ones with what was expected, and owns scratch folders. */
final class Check {
    private int passed;
    private int failed;
    private final List<Path> scratch = new ArrayList<>();

    void that(boolean condition, String what) {
        if (condition) {
            passed++;
        } else {
            failed++;
            System.out.println("FAIL " + what);
        }
    }

    void equal(Object expected, Object actual, String what) {
        boolean same = Objects.equals(expected, actual);
        that(same, what + "\n  expected: " + expected + "\n  actual:   " + actual);
    }

    /** Runs a group of checks; an exception ends the group as one failure. */
    void group(String name, Runnable checks) {
        try {
            checks.run();
        } catch (RuntimeException | AssertionError e) {
            failed++;
            System.out.println("FAIL " + name + " threw " + e);
            e.printStackTrace(System.out);
        }
    }

    /** A fresh empty folder, removed by {@link #cleanUp}. */
    Path folder() {
        try {
            Path folder = Files.createTempDirectory("host-tests");
            scratch.add(folder);
            return folder;
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }

    /** The host's log lines written while body ran. */
    static List<String> logOf(Runnable body) {
        List<String> lines = new ArrayList<>();
        Consumer<String> previous = HostLog.redirect(lines::add);
        try {
            body.run();
        } finally {
            HostLog.redirect(previous);
        }
        return lines;
    }

    static String read(Path file) {
        try {
            return Files.readString(file);
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }

    static void write(Path file, String text) {
        try {
            Files.writeString(file, text);
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }

    static List<String> names(Path folder) {
        try (Stream<Path> files = Files.list(folder)) {
            return files.map(file -> file.getFileName().toString()).sorted().toList();
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }

    void cleanUp() {
        for (Path folder : scratch) {
            try (Stream<Path> files = Files.walk(folder)) {
                for (Path file : files.sorted(Comparator.reverseOrder()).toList()) {
                    Files.delete(file);
                }
            } catch (IOException e) {
                System.out.println("could not remove " + folder + ": " + e);
            }
        }
    }

    /** Prints "N passed, M failed"; returns whether all passed. */
    boolean summary() {
        System.out.println(passed + " passed, " + failed + " failed");
        return failed == 0;
    }
}
