package org.tvk.lorin.kestle.sw;

import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.DirectoryIteratorException;
import java.nio.file.DirectoryStream;
import java.nio.file.FileSystemException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.BasicFileAttributes;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.SortedMap;
import java.util.TreeMap;

/**
 * The player's progress: whole numbers under string keys ("Dots_level" and the like), kept in a
 * properties file that is read at start and rewritten atomically on every change, so a crash or a
 * full disk leaves either the old or the new file, never half of one.
 *
 * <p>Several launchers may share one file. Every change is saved under a lock on a file beside the
 * store ("progress.properties.lock"): the store is read again, and a key that another launcher
 * saved since this one last read or wrote the file keeps the higher of its value there and here;
 * then the result is written. Every key counts unlocked levels, which only ever rise, so one
 * launcher never lowers what another has saved.
 *
 * <p>A file whose content cannot be used (a value which is not a whole number, no regular file, too
 * large) is reported in one log line and the session starts with no progress. The file itself is
 * left untouched until the first change, which first renames it to "progress.properties.broken-N"
 * (the lowest free N) so the player's old data can still be recovered by hand. Only a regular file
 * of at most {@link #MAX_FILE_BYTES} is read: anything larger, a pipe or a device would stall or
 * exhaust the launcher. A leading UTF-8 byte order mark, which editors add, is dropped.
 *
 * <p>A file that cannot be read for another reason (no permission, a folder at its path, an input
 * error) may hold sound progress: it is reported in one line, never moved or written over, and the
 * session keeps its progress in memory only.
 *
 * <p>A save that was cut short (the process killed) can leave its temporary file beside the store;
 * opening the store removes such files.
 */
final class ProgressStore {
    static final String FOLDER_NAME = "games-collection";
    static final String FILE_NAME = "progress.properties";
    /** The most a store file may hold: a few dozen keys need well under a kilobyte. */
    static final int MAX_FILE_BYTES = 1 << 20;

    private static final String HEADER =
            "# Unlocked levels per game of the collection, written by the desktop host.\n";
    /**
     * A file lock is held per process, so two stores of one process on one file would clash on
     * it; their saves take turns on this first.
     */
    private static final Object SAVES_OF_THIS_PROCESS = new Object();

    /** What reading the file found. */
    private enum Outcome { ABSENT, SOUND, BROKEN, UNREADABLE }

    /** One reading of the file: its values when sound, otherwise why it cannot be used. */
    private record Reading(Outcome outcome, Map<String, Integer> values, String why) {}

    private final Path file;
    private final TreeMap<String, Integer> values = new TreeMap<>();
    /** What the file held when this store last read or wrote it. */
    private Map<String, Integer> lastSeenInFile = Map.of();
    /** Whether saves reach the file: not after it could not be read (it may hold progress). */
    private boolean savesToFile = true;

    private ProgressStore(Path file) {
        this.file = file;
    }

    /** A store that keeps its values for this process only. */
    static ProgressStore inMemory() {
        return new ProgressStore(null);
    }

    /** Opens the store kept in the given file; a missing file is an empty store. */
    static ProgressStore open(Path file) {
        ProgressStore store = new ProgressStore(file.toAbsolutePath());
        store.removeStaleTemporaries();
        store.load();
        return store;
    }

    /**
     * Why the path cannot name a store, or null when it can: a folder is never taken for one (its
     * content would be set aside on the first save).
     */
    static String refusal(Path file) {
        return Files.isDirectory(file) ? "it is a folder" : null;
    }

    /**
     * The file the desktop host uses unless told otherwise: the user's data folder
     * ($XDG_DATA_HOME, or ~/.local/share when that is unset or not absolute), then
     * "games-collection/progress.properties".
     */
    static Path defaultLocation(Map<String, String> environment, String userHome) {
        String dataHome = environment.getOrDefault("XDG_DATA_HOME", "");
        Path base = !dataHome.isEmpty() && Path.of(dataHome).isAbsolute()
                ? Path.of(dataHome)
                : Path.of(userHome, ".local", "share");
        return base.resolve(FOLDER_NAME).resolve(FILE_NAME);
    }

    /** The stored value under key, or fallback when the key was never written. */
    synchronized int get(String key, int fallback) {
        return values.getOrDefault(key, fallback);
    }

    /**
     * Stores value under key. The value holds for the rest of the session even when the file
     * cannot be written; that failure is reported.
     */
    synchronized void set(String key, int value) {
        values.put(key, value);
        if (file != null && savesToFile) {
            save();
        }
    }

    /** All stored values, sorted by key. */
    synchronized SortedMap<String, Integer> snapshot() {
        return Collections.unmodifiableSortedMap(new TreeMap<>(values));
    }

    private void load() {
        Reading reading = read(file);
        switch (reading.outcome()) {
        case ABSENT -> {}
        case SOUND -> {
            values.putAll(reading.values());
            lastSeenInFile = reading.values();
        }
        case BROKEN -> HostLog.line("progress store " + file + " is unreadable ("
                + reading.why() + "); starting with no progress, the file will be kept as "
                + freeAsideName() + " before anything is saved");
        case UNREADABLE -> {
            savesToFile = false;
            HostLog.line("progress store " + file + " cannot be read (" + reading.why()
                    + "); it is left as it is and this session's progress is not saved");
        }
        }
    }

    private static Reading read(Path file) {
        try {
            if (Files.notExists(file)) {
                return new Reading(Outcome.ABSENT, Map.of(), null);
            }
            if (Files.isDirectory(file)) {
                return new Reading(Outcome.UNREADABLE, Map.of(), "it is a folder");
            }
            return new Reading(Outcome.SOUND, parse(readBounded(file)), null);
        } catch (NoSuchFileException e) {
            // Gone between the check and the read: a fresh store, like a missing file.
            return new Reading(Outcome.ABSENT, Map.of(), null);
        } catch (IOException e) {
            return new Reading(Outcome.UNREADABLE, Map.of(), HostLog.reason(e));
        } catch (IllegalArgumentException e) {
            return new Reading(Outcome.BROKEN, Map.of(), e.getMessage());
        }
    }

    /**
     * The file's bytes without a leading byte order mark. Only a regular file is opened: opening a
     * named pipe would wait for a writer forever.
     */
    private static byte[] readBounded(Path file) throws IOException {
        BasicFileAttributes attributes = Files.readAttributes(file, BasicFileAttributes.class);
        if (attributes.isDirectory()) {
            // Made a folder since the check: a folder is never set aside.
            throw new FileSystemException(file.toString(), null, "it is a folder");
        }
        if (!attributes.isRegularFile()) {
            throw new IllegalArgumentException("it is not a regular file");
        }
        if (attributes.size() > MAX_FILE_BYTES) {
            throw new IllegalArgumentException(tooLarge());
        }
        byte[] content;
        try (InputStream in = Files.newInputStream(file)) {
            // The file may have grown since its size was read.
            content = in.readNBytes(MAX_FILE_BYTES + 1);
        }
        if (content.length > MAX_FILE_BYTES) {
            throw new IllegalArgumentException(tooLarge());
        }
        boolean marked = content.length >= 3 && (content[0] & 0xff) == 0xef
                && (content[1] & 0xff) == 0xbb && (content[2] & 0xff) == 0xbf;
        return marked ? Arrays.copyOfRange(content, 3, content.length) : content;
    }

    private static String tooLarge() {
        return "it is larger than " + (MAX_FILE_BYTES >> 20) + " MiB";
    }

    private static Map<String, Integer> parse(byte[] content) throws IOException {
        Properties properties = new Properties();
        properties.load(new ByteArrayInputStream(content));
        Map<String, Integer> read = new TreeMap<>();
        for (String key : properties.stringPropertyNames()) {
            String text = properties.getProperty(key).trim();
            try {
                read.put(key, Integer.parseInt(text));
            } catch (NumberFormatException e) {
                throw new IllegalArgumentException(
                        "the value of \"" + key + "\" is not an int: \"" + text + "\"");
            }
        }
        return read;
    }

    /**
     * Writes the values merged with what the file holds now, under the store's lock. A file that
     * turned out broken is set aside first; one that cannot be read is not written over.
     */
    private void save() {
        Path folder = file.getParent();
        synchronized (SAVES_OF_THIS_PROCESS) {
            try {
                Files.createDirectories(folder);
                Path lockFile = file.resolveSibling(file.getFileName() + ".lock");
                try (FileChannel lockChannel = FileChannel.open(lockFile,
                             StandardOpenOption.CREATE, StandardOpenOption.WRITE)) {
                    // Waits for another launcher's save; closing the channel releases the lock.
                    lockChannel.lock();
                    Reading current = read(file);
                    switch (current.outcome()) {
                    case ABSENT -> {}
                    case SOUND -> takeChangesOfOthers(current.values());
                    case BROKEN -> keepBrokenFileAside();
                    case UNREADABLE -> {
                        HostLog.line("could not save progress to " + file + " (" + current.why()
                                + "); it is kept for this session only");
                        return;
                    }
                    }
                    writeAtomically(render());
                    lastSeenInFile = new TreeMap<>(values);
                }
            } catch (IOException e) {
                HostLog.line("could not save progress to " + file + " (" + HostLog.reason(e)
                        + "); it is kept for this session only");
            }
        }
    }

    /**
     * Takes what another launcher saved since this store last read or wrote the file: a key it
     * added, or the higher of its value and this session's. A value this session set itself, even
     * a lower one, stands.
     */
    private void takeChangesOfOthers(Map<String, Integer> saved) {
        for (Map.Entry<String, Integer> entry : saved.entrySet()) {
            String key = entry.getKey();
            int theirs = entry.getValue();
            if (Integer.valueOf(theirs).equals(lastSeenInFile.get(key))) {
                continue;
            }
            Integer own = values.get(key);
            if (own == null || own < theirs) {
                values.put(key, theirs);
            }
        }
    }

    private void keepBrokenFileAside() throws IOException {
        try {
            Files.move(file, freeAsideName());
        } catch (NoSuchFileException e) {
            // Removed by someone else since it was read: nothing is left to keep.
        }
    }

    /**
     * The lowest "FILE.broken-N" not taken. A name whose presence cannot be checked (the folder is
     * unreadable) counts as free: the move onto it never replaces anything, so the worst outcome is
     * a failed save that is reported.
     */
    private Path freeAsideName() {
        for (int n = 1;; n++) {
            Path candidate = file.resolveSibling(file.getFileName() + ".broken-" + n);
            if (!Files.exists(candidate)) {
                return candidate;
            }
        }
    }

    private void writeAtomically(byte[] content) throws IOException {
        Path folder = file.getParent();
        Path temporary = Files.createTempFile(folder, file.getFileName() + ".", ".tmp");
        try {
            try (FileChannel channel = FileChannel.open(temporary, StandardOpenOption.WRITE)) {
                ByteBuffer buffer = ByteBuffer.wrap(content);
                while (buffer.hasRemaining()) {
                    channel.write(buffer);
                }
                channel.force(true);
            }
            Files.move(temporary, file, StandardCopyOption.ATOMIC_MOVE,
                    StandardCopyOption.REPLACE_EXISTING);
        } finally {
            Files.deleteIfExists(temporary);
        }
        syncFolder(folder);
    }

    /** Makes the rename itself durable: until the folder is flushed a power cut may undo it. */
    private static void syncFolder(Path folder) {
        try (FileChannel channel = FileChannel.open(folder, StandardOpenOption.READ)) {
            channel.force(true);
        } catch (IOException e) {
            // Some file systems cannot flush a folder; the new file is still complete on disk.
        }
    }

    private void reportUnlisted(String why) {
        HostLog.line("cannot look for stale temporary files beside " + file + " (" + why + ")");
    }

    /** Whether name is one a save of this store gives its temporary file. */
    private boolean isTemporaryName(String name) {
        String prefix = file.getFileName() + ".";
        return name.startsWith(prefix) && name.endsWith(".tmp")
                && name.length() > prefix.length() + ".tmp".length();
    }

    /**
     * Removes the temporary files that saves cut short left beside the store; only regular files
     * named as a save names them are touched.
     */
    private void removeStaleTemporaries() {
        Path folder = file.getParent();
        if (folder == null || !Files.isDirectory(folder)) {
            return;
        }
        // A plain loop, not a stream: every launch comes here, and a stream's lambdas cost the
        // Java VM milliseconds of start-up to link.
        List<Path> stale = new ArrayList<>();
        try (DirectoryStream<Path> entries = Files.newDirectoryStream(folder)) {
            for (Path entry : entries) {
                if (isTemporaryName(entry.getFileName().toString())
                        && Files.isRegularFile(entry, LinkOption.NOFOLLOW_LINKS)) {
                    stale.add(entry);
                }
            }
        } catch (IOException e) {
            reportUnlisted(HostLog.reason(e));
            return;
        } catch (DirectoryIteratorException e) {
            reportUnlisted(HostLog.reason(e.getCause()));
            return;
        }
        for (Path entry : stale) {
            try {
                Files.deleteIfExists(entry);
            } catch (IOException e) {
                HostLog.line("cannot remove the stale temporary file " + entry + " ("
                        + HostLog.reason(e) + ")");
            }
        }
    }

    /** The file's text: a header line, then key=value lines sorted by key, in ISO 8859-1. */
    private byte[] render() {
        StringBuilder out = new StringBuilder(HEADER);
        for (Map.Entry<String, Integer> entry : values.entrySet()) {
            out.append(escapeKey(entry.getKey())).append('=').append(entry.getValue()).append('\n');
        }
        return out.toString().getBytes(StandardCharsets.ISO_8859_1);
    }

    /** A key as java.util.Properties reads it back unchanged. */
    private static String escapeKey(String key) {
        StringBuilder out = new StringBuilder();
        for (char c : key.toCharArray()) {
            switch (c) {
            case '\\', ' ', '=', ':', '#', '!' -> out.append('\\').append(c);
            case '\t' -> out.append("\\t");
            case '\n' -> out.append("\\n");
            case '\r' -> out.append("\\r");
            case '\f' -> out.append("\\f");
            default -> {
                if (c < 0x20 || c > 0x7e) {
                    out.append(String.format("\\u%04x", (int) c));
                } else {
                    out.append(c);
                }
            }
            }
        }
        return out.toString();
    }
}
