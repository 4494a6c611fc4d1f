package org.tvk.lorin.kestle.sw;

import java.io.IOException;
import java.io.InputStream;
import java.io.RandomAccessFile;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Map;
import java.util.Properties;

final class ProgressStoreTests {
    private ProgressStoreTests() {}

    static void run(Check check) {
        check.group("store survives a restart", () -> survivesRestart(check));
        check.group("store replaces its file atomically", () -> replacesAtomically(check));
        check.group("store keeps odd keys", () -> keepsOddKeys(check));
        check.group("store write failure", () -> writeFailure(check));
        check.group("unreadable store", () -> unreadableStores(check));
        check.group("store location", () -> defaultLocation(check));
        check.group("store that is not a small regular file", () -> oddFiles(check));
        check.group("store with a byte order mark", () -> byteOrderMark(check));
        check.group("stale temporary files of the store", () -> staleTemporaries(check));
    }

    /**
     * Each makes what stands at the store's path and names what the report says. A huge file, an
     * endless device or a pipe with no writer must neither exhaust nor stall the launcher.
     */
    private static void oddFiles(Check check) {
        record Case(String name, String reason, Maker maker) {}
        List<Case> cases = List.of(
                new Case("a 3 GB sparse file", "larger than 1 MiB", file -> {
                    try (RandomAccessFile sparse = new RandomAccessFile(file.toFile(), "rw")) {
                        sparse.setLength(3L << 30);
                    }
                }),
                new Case("a file just over 1 MiB", "larger than 1 MiB",
                        file -> Files.write(file, new byte[ProgressStore.MAX_FILE_BYTES + 1])),
                new Case("a link to /dev/zero", "not a regular file",
                        file -> Files.createSymbolicLink(file, Path.of("/dev/zero"))),
                new Case("a named pipe", "not a regular file", file -> {
                    Process mkfifo = new ProcessBuilder("mkfifo", file.toString()).start();
                    if (mkfifo.waitFor() != 0) {
                        throw new IOException("mkfifo failed");
                    }
                }));
        for (Case c : cases) {
            Path folder = check.folder();
            Path file = folder.resolve(ProgressStore.FILE_NAME);
            try {
                c.maker().make(file);
            } catch (IOException | InterruptedException e) {
                check.that(false, c.name() + ": cannot be made (" + e + ")");
                continue;
            }
            ProgressStore[] opened = new ProgressStore[1];
            List<String> log = Check.logOf(() -> {
                opened[0] = ProgressStore.open(file);
                opened[0].set("Dots_level", 2);
            });
            check.that(log.size() == 1 && log.get(0).contains(c.reason()),
                    c.name() + ": one line that says why " + log);
            check.equal(2, ProgressStore.open(file).get("Dots_level", 0),
                    c.name() + ": the session starts afresh and saves");
            check.that(Files.exists(folder.resolve(ProgressStore.FILE_NAME + ".broken-1"),
                               LinkOption.NOFOLLOW_LINKS),
                    c.name() + ": what stood there is kept aside");
        }
    }

    private interface Maker {
        void make(Path file) throws IOException, InterruptedException;
    }

    private static void byteOrderMark(Check check) {
        Path folder = check.folder();
        Path file = folder.resolve(ProgressStore.FILE_NAME);
        try {
            Files.write(file, "\ufeffDots_level=7\nIce_level=2\n".getBytes(StandardCharsets.UTF_8));
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
        ProgressStore[] opened = new ProgressStore[1];
        List<String> log = Check.logOf(() -> opened[0] = ProgressStore.open(file));
        check.equal(Map.of("Dots_level", 7, "Ice_level", 2), opened[0].snapshot(),
                "the mark is dropped and the first key keeps its value");
        check.equal(List.of(), log, "a marked store reads without a report");
    }

    private static void staleTemporaries(Check check) {
        Path folder = check.folder();
        Path file = folder.resolve(ProgressStore.FILE_NAME);
        Check.write(file, "Dots_level=4\n");
        List<String> others = List.of("notes.tmp", ProgressStore.FILE_NAME + ".broken-1",
                ProgressStore.FILE_NAME + ".tmp", "other.properties.123.tmp");
        for (String name : others) {
            Check.write(folder.resolve(name), "keep");
        }
        Check.write(folder.resolve(ProgressStore.FILE_NAME + ".8812345.tmp"), "Dots_level=");
        Check.write(folder.resolve(ProgressStore.FILE_NAME + ".1.tmp"), "");
        ProgressStore store = ProgressStore.open(file);
        List<String> expected = new ArrayList<>(others);
        expected.add(ProgressStore.FILE_NAME);
        Collections.sort(expected);
        check.equal(expected, Check.names(folder),
                "the leftovers of cut saves are gone, every other file stays");
        check.equal(4, store.get("Dots_level", 0), "the store itself is read as before");
    }

    private static void survivesRestart(Check check) {
        Path file = check.folder().resolve("nested").resolve(ProgressStore.FILE_NAME);
        ProgressStore fresh = ProgressStore.open(file);
        check.equal(1, fresh.get("Dots_level", 1), "a fresh store reads the default");
        check.that(Files.notExists(file), "opening a fresh store creates no file");

        List<String> log = Check.logOf(() -> {
            fresh.set("Ice_level", 3);
            fresh.set("Dots_level", 5);
        });
        check.equal(List.of(), log, "saving reports nothing");

        ProgressStore restarted = ProgressStore.open(file);
        check.equal(5, restarted.get("Dots_level", 1), "a saved value survives a restart");
        check.equal(Map.of("Dots_level", 5, "Ice_level", 3), restarted.snapshot(),
                "the restarted store holds exactly what was saved");
        check.equal("# Unlocked levels per game of the collection, written by the desktop host.\n"
                        + "Dots_level=5\nIce_level=3\n",
                Check.read(file), "the file lists the keys sorted");
        check.equal(List.of(ProgressStore.FILE_NAME), Check.names(file.getParent()),
                "no temporary file is left beside the store");
    }

    /**
     * A second name for the old file still shows the old text after a save: the save wrote a new
     * file and moved it into place instead of rewriting the old one where it lies.
     */
    private static void replacesAtomically(Check check) {
        Path folder = check.folder();
        Path file = folder.resolve(ProgressStore.FILE_NAME);
        ProgressStore store = ProgressStore.open(file);
        store.set("Dots_level", 2);
        String before = Check.read(file);
        Path oldName = folder.resolve("old-name");
        try {
            Files.createLink(oldName, file);
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
        store.set("Dots_level", 3);
        check.equal(before, Check.read(oldName), "the old file is not rewritten in place");
        check.equal(3, ProgressStore.open(file).get("Dots_level", 0), "the new file is in place");
    }

    private static void keepsOddKeys(Check check) {
        Path file = check.folder().resolve(ProgressStore.FILE_NAME);
        List<String> keys = List.of(" lead", "a=b:c", "#hash", "!bang", "back\\slash",
                "tab\tnew\nline", "\u00e9t\u00e9", "\u4e2d");
        ProgressStore store = ProgressStore.open(file);
        for (int i = 0; i < keys.size(); i++) {
            store.set(keys.get(i), i);
        }
        Properties properties = new Properties();
        try (InputStream in = Files.newInputStream(file)) {
            properties.load(in);
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
        ProgressStore restarted = ProgressStore.open(file);
        for (int i = 0; i < keys.size(); i++) {
            String key = keys.get(i);
            check.equal(Integer.toString(i), properties.getProperty(key),
                    "java.util.Properties reads key \"" + key + "\"");
            check.equal(i, restarted.get(key, -1), "the store reads key \"" + key + "\" back");
        }
    }

    private static void writeFailure(Check check) {
        Path blocker = check.folder().resolve("not-a-folder");
        Check.write(blocker, "a file where the store's folder should be");
        ProgressStore[] opened = new ProgressStore[1];
        List<String> openLog = Check.logOf(
                () -> opened[0] = ProgressStore.open(blocker.resolve(ProgressStore.FILE_NAME)));
        check.equal(1, openLog.size(), "a store that cannot be reached is reported: " + openLog);
        ProgressStore store = opened[0];
        List<String> log = Check.logOf(() -> store.set("Mars_level", 4));
        check.equal(1, log.size(), "a failed save is reported in one line: " + log);
        check.that(!log.isEmpty() && log.get(0).startsWith("host: could not save progress to "),
                "the report names the failure: " + log);
        check.equal(4, store.get("Mars_level", 1), "the value holds for the session");
    }

    /** Each case: what the file holds, and why it cannot be used. */
    private static void unreadableStores(Check check) {
        String[][] cases = {
            {"Ice_level=3\nDots_level=abc\n", "the value of \"Dots_level\" is not an int"},
            {"Dots_level=1.5\n", "the value of \"Dots_level\" is not an int: \"1.5\""},
            {"Dots_level=99999999999\n", "is not an int"},
            {"Dots_level=\n", "is not an int: \"\""},
            {"Dots\\u00zz_level=1\n", "Malformed \\uxxxx encoding"},
        };
        for (String[] c : cases) {
            String content = c[0];
            String name = "store holding \"" + content.strip() + "\"";
            Path folder = check.folder();
            Path file = folder.resolve(ProgressStore.FILE_NAME);
            Check.write(file, content);
            Check.write(folder.resolve(ProgressStore.FILE_NAME + ".broken-1"), "earlier wreck");

            ProgressStore[] opened = new ProgressStore[1];
            List<String> log = Check.logOf(() -> {
                opened[0] = ProgressStore.open(file);
                opened[0].get("Ice_level", 1);
                opened[0].set("Dots_level", 2);
                opened[0].set("Dots_level", 3);
            });
            ProgressStore store = opened[0];
            check.equal(1, log.size(), name + ": reported in exactly one line " + log);
            check.that(!log.isEmpty() && log.get(0).contains("is unreadable") && log.get(0)
                    .contains(c[1]), name + ": the report says why: " + log);
            check.equal(Map.of("Dots_level", 3), store.snapshot(),
                    name + ": treated as empty, holding only what was set since");
            check.equal(content, Check.read(folder.resolve(ProgressStore.FILE_NAME + ".broken-2")),
                    name + ": the unreadable file is kept aside under the next free name");
            check.equal("earlier wreck",
                    Check.read(folder.resolve(ProgressStore.FILE_NAME + ".broken-1")),
                    name + ": an earlier kept file is left alone");
            List<String> restartLog = Check.logOf(() -> ProgressStore.open(file));
            check.equal(List.of(), restartLog, name + ": the new file reads without a report");
        }

        Path folder = check.folder();
        Path file = folder.resolve(ProgressStore.FILE_NAME);
        Check.write(file, "Dots_level=x\n");
        List<String> log = Check.logOf(() -> ProgressStore.open(file).get("Dots_level", 1));
        check.equal(1, log.size(), "a store only read is reported once");
        check.equal("Dots_level=x\n", Check.read(file), "a store only read is left as it is");
        check.equal(List.of(ProgressStore.FILE_NAME), Check.names(folder),
                "a store only read is not moved");
        ProgressStore[] reopened = new ProgressStore[1];
        Check.logOf(() -> reopened[0] = ProgressStore.open(file));
        ProgressStore store = reopened[0];
        Check.write(folder.resolve(ProgressStore.FILE_NAME + ".broken-1"), "made meanwhile");
        store.set("Dots_level", 2);
        check.equal(List.of("made meanwhile", "Dots_level=x\n"),
                List.of(Check.read(folder.resolve(ProgressStore.FILE_NAME + ".broken-1")),
                        Check.read(folder.resolve(ProgressStore.FILE_NAME + ".broken-2"))),
                "a name taken since the store was read is not replaced");

        Path directory = check.folder().resolve(ProgressStore.FILE_NAME);
        try {
            Files.createDirectory(directory);
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
        ProgressStore[] opened = new ProgressStore[1];
        List<String> ioLog = Check.logOf(() -> {
            opened[0] = ProgressStore.open(directory);
            opened[0].set("Dots_level", 2);
        });
        check.equal(1, ioLog.size(), "a store that fails to read is reported once: " + ioLog);
        check.equal(2, ProgressStore.open(directory).get("Dots_level", 0),
                "a store that failed to read is replaced by a sound one on the first save");
        Path kept = directory.resolveSibling(ProgressStore.FILE_NAME + ".broken-1");
        check.that(Files.isDirectory(kept), "what stood at the store's path is kept aside");
    }

    private static void defaultLocation(Check check) {
        String tail = "games-collection/progress.properties";
        Object[][] cases = {
            {Map.of("XDG_DATA_HOME", "/data"), "/data/" + tail},
            {Map.of(), "/home/kim/.local/share/" + tail},
            {Map.of("XDG_DATA_HOME", ""), "/home/kim/.local/share/" + tail},
            {Map.of("XDG_DATA_HOME", "relative/data"), "/home/kim/.local/share/" + tail},
        };
        for (Object[] c : cases) {
            @SuppressWarnings("unchecked")
            Map<String, String> environment = (Map<String, String>) c[0];
            check.equal(Path.of((String) c[1]),
                    ProgressStore.defaultLocation(environment, "/home/kim"),
                    "store location with " + environment);
        }
    }
}
