package org.tvk.lorin.kestle.sw;

import java.io.IOException;
import java.nio.file.AccessDeniedException;
import java.nio.file.FileSystemException;
import java.nio.file.NoSuchFileException;
import java.util.function.Consumer;

/**
 * The desktop host's diagnostics: plain lines prefixed "host: " on standard error, beside the game
 * library's own log. Warnings and what ends a session always show; the running account of what
 * the host was asked (which content would open, the random seed) shows only when verbose, as the
 * launcher's --verbose asks. Tests swap the sink to read what the host reported.
 */
final class HostLog {
    // A class rather than a lambda: the first lambda a Java VM links costs it milliseconds of
    // start-up, and every launch writes through this.
    private static final class StandardError implements Consumer<String> {
        @Override
        public void accept(String line) {
            System.err.println(line);
        }
    }

    private static Consumer<String> sink = new StandardError();
    private static boolean verbose = true;

    private HostLog() {}

    /** Writes one line that always shows: a warning, or why something stopped. */
    static synchronized void line(String text) {
        sink.accept("host: " + text);
    }

    /** Writes one line of the running account; it shows only when verbose. */
    static synchronized void info(String text) {
        if (verbose) {
            sink.accept("host: " + text);
        }
    }

    /** Whether info lines show from now on (they do until this is called); returns the old. */
    static synchronized boolean setVerbose(boolean showInfo) {
        boolean previous = verbose;
        verbose = showInfo;
        return previous;
    }

    /** Why a file operation failed, in words for a log line: "Not a directory: /a/b". */
    static String reason(IOException e) {
        if (!(e instanceof FileSystemException failure)) {
            return e.getMessage() != null ? e.getMessage() : e.getClass().getSimpleName();
        }
        String why = failure.getReason() != null ? failure.getReason()
                : failure instanceof NoSuchFileException ? "no such file"
                : failure instanceof AccessDeniedException ? "permission denied"
                : failure.getClass().getSimpleName();
        return failure.getFile() == null ? why : why + ": " + failure.getFile();
    }

    /** Sends the lines to the given receiver from now on; returns the receiver used until now. */
    static synchronized Consumer<String> redirect(Consumer<String> receiver) {
        Consumer<String> previous = sink;
        sink = receiver;
        return previous;
    }
}
