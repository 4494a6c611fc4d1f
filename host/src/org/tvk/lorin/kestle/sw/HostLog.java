package org.tvk.lorin.kestle.sw;

import java.io.IOException;
import java.nio.file.AccessDeniedException;
import java.nio.file.FileSystemException;
import java.nio.file.NoSuchFileException;
import java.util.function.Consumer;

/**
 * The desktop host's diagnostics: plain lines prefixed "host: " on standard error, beside the game
 * library's own log. Tests swap the sink to read what the host reported.
 */
final class HostLog {
    private static Consumer<String> sink = line -> System.err.println(line);

    private HostLog() {}

    /** Writes one diagnostic line. */
    static synchronized void line(String text) {
        sink.accept("host: " + text);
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
