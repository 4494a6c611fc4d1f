package org.tvk.lorin.kestle.sw;

import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.DirectoryIteratorException;
import java.nio.file.DirectoryStream;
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
 * properties file that is read once at start and rewritten atomically on every change, so a crash
 * or a full disk leaves either the old or the new file, never half of one.
 *
 * <p>A file that cannot be read, or that holds a value which is not a whole number, is reported in
 * one log line and the session starts with no progress. The file itself is left untouched until the
 * first change, which first renames it to "progress.properties.broken-N" (the lowest free N) so the
 * player's old data can still be recovered by hand. Only a regular file of at most {@link
 * #MAX_FILE_BYTES} is read: anything larger, a pipe or a device would stall or exhaust the launcher,
 * so it counts as unreadable too. A leading UTF-8 byte order mark, which editors add, is dropped.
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

    private final Path file;
    private final TreeMap<String, Integer> values = new TreeMap<>();
    /** Where the unreadable file goes before the first write; null while the file is sound. */
    private Path asideFile;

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
        if (file != null) {
            save();
        }
    }

    /** All stored values, sorted by key. */
    synchronized SortedMap<String, Integer> snapshot() {
        return Collections.unmodifiableSortedMap(new TreeMap<>(values));
    }

    private void load() {
        if (Files.notExists(file)) {
            return;
        }
        try {
            values.putAll(parse(readBounded(file)));
        } catch (NoSuchFileException e) {
            // Gone between the check and the read: a fresh store, like a missing file.
        } catch (IOException e) {
            reportUnreadable(HostLog.reason(e));
        } catch (IllegalArgumentException e) {
            reportUnreadable(e.getMessage());
        }
    }

    private void reportUnreadable(String why) {
        asideFile = freeAsideName();
        HostLog.line("progress store " + file + " is unreadable (" + why
                + "); starting with no progress, the file will be kept as " + asideFile
                + " before anything is saved");
    }

    /**
     * The file's bytes without a leading byte order mark. Only a regular file is opened: opening a
     * named pipe would wait for a writer forever.
     */
    private static byte[] readBounded(Path file) throws IOException {
        BasicFileAttributes attributes = Files.readAttributes(file, BasicFileAttributes.class);
        if (!attributes.isRegularFile()) {
            throw new IllegalArgumentException(
                    attributes.isDirectory() ? "it is a folder" : "it is not a regular file");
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

    private void save() {
        try {
            if (asideFile != null) {
                keepBrokenFileAside();
            }
            writeAtomically(render());
        } catch (IOException e) {
            HostLog.line("could not save progress to " + file + " (" + HostLog.reason(e)
                    + "); it is kept for this session only");
        }
    }

    private void keepBrokenFileAside() throws IOException {
        if (Files.exists(asideFile)) {
            asideFile = freeAsideName();
        }
        try {
            Files.move(file, asideFile);
        } catch (NoSuchFileException e) {
            // Removed by someone else since it was read: nothing is left to keep.
        }
        asideFile = null;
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
        Files.createDirectories(folder);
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
