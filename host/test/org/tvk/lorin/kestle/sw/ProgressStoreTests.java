package org.tvk.lorin.kestle.sw;

import java.io.IOException;
import java.io.InputStream;
import java.io.RandomAccessFile;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.attribute.PosixFilePermissions;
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
        check.group("stores sharing one file", () -> sharedFile(check));
        check.group("launchers sharing one store", () -> sharedByProcesses(check));
        check.group("store the process may not read", () -> forbiddenStore(check));
    }

    /**
     * Two stores opened on one file before either saves, as two launchers started together: each
     * save keeps what the other saved, and a lower value never replaces a higher one.
     */
    private static void sharedFile(Check check) {
        Path file = check.folder().resolve(ProgressStore.FILE_NAME);
        Check.write(file, "Dots_level=1\nIce_level=1\n");
        ProgressStore first = ProgressStore.open(file);
        ProgressStore second = ProgressStore.open(file);
        first.set("Dots_level", 2);
        second.set("Ice_level", 2);
        check.equal(Map.of("Dots_level", 2, "Ice_level", 2), ProgressStore.open(file).snapshot(),
                "both raises are saved");
        first.set("Dots_level", 6);
        second.set("Dots_level", 3);
        check.equal(6, ProgressStore.open(file).get("Dots_level", 0),
                "a save holding a lower value keeps the higher saved one");
        check.equal(6, second.get("Dots_level", 0), "the saving store takes the higher value");
        second.set("Dots_level", 4);
        check.equal(4, ProgressStore.open(file).get("Dots_level", 0),
                "a value a store set itself over what it last saw stands, also a lower one");
    }

    /** Two launcher processes raising their own keys at once lose none of the raises. */
    private static void sharedByProcesses(Check check) {
        Path file = check.folder().resolve(ProgressStore.FILE_NAME);
        int raises = 40;
        List<String> dots = new ArrayList<>(List.of(file.toString()));
        List<String> ice = new ArrayList<>(List.of(file.toString()));
        for (int level = 2; level <= raises; level++) {
            dots.add("Dots_level=" + level);
            ice.add("Ice_level=" + level);
        }
        Process one = startProbe(List.of(), dots);
        Process other = startProbe(List.of(), ice);
        check.equal(List.of(0, 0), List.of(waitFor(one), waitFor(other)), "both launchers end");
        check.equal(Map.of("Dots_level", raises, "Ice_level", raises),
                ProgressStore.open(file).snapshot(), "every raise of both is kept");
    }

    /**
     * A store that cannot be read for want of permission is reported and left as it is, and the
     * session saves nothing over it. As root every file is readable, so the case runs as nobody.
     */
    private static void forbiddenStore(Check check) {
        Path folder = check.folder();
        Path file = folder.resolve(ProgressStore.FILE_NAME);
        Check.write(file, "Dots_level=3\n");
        List<String> log;
        try {
            Files.setPosixFilePermissions(folder, PosixFilePermissions.fromString("rwxrwxrwx"));
            Files.setPosixFilePermissions(file, PosixFilePermissions.fromString("---------"));
            if (!Files.isReadable(file)) {
                log = Check.logOf(() -> ProgressStore.open(file).set("Dots_level", 2));
            } else {
                Process probe = startProbe(List.of("setpriv", "--reuid=65534", "--regid=65534",
                                                   "--clear-groups"),
                        List.of(file.toString(), "Dots_level=2"));
                int status = waitFor(probe);
                log = new String(probe.getErrorStream().readAllBytes(), StandardCharsets.UTF_8)
                              .lines()
                              .toList();
                check.equal(0, status, "the session as nobody ends: " + log);
            }
            Files.setPosixFilePermissions(file, PosixFilePermissions.fromString("rw-------"));
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
        check.that(log.size() == 1 && log.get(0).contains("cannot be read (permission denied")
                        && log.get(0).contains("left as it is and this session's progress is"
                                + " not saved"),
                "one line says the store is unread and not saved over: " + log);
        check.equal("Dots_level=3\n", Check.read(file), "the store keeps what it held");
        check.equal(List.of(ProgressStore.FILE_NAME), Check.names(folder),
                "nothing is set aside or written beside it");
    }

    /** Starts StoreProbe with the given arguments, after the given command prefix (or none). */
    private static Process startProbe(List<String> prefix, List<String> arguments) {
        List<String> command = new ArrayList<>(prefix);
        command.add(ProcessHandle.current().info().command().orElse("java"));
        command.addAll(List.of("-cp", System.getProperty("java.class.path"),
                StoreProbe.class.getName()));
        command.addAll(arguments);
        try {
            return new ProcessBuilder(command).redirectOutput(ProcessBuilder.Redirect.DISCARD)
                    .start();
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }

    private static int waitFor(Process process) {
        try {
            return process.waitFor();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            return -1;
        }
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
        check.equal(List.of(ProgressStore.FILE_NAME, ProgressStore.FILE_NAME + ".lock"),
                Check.names(file.getParent()),
                "no temporary file is left beside the store, only the lock file of its saves");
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

    /**
     * A store whose folder cannot be reached is reported once and not saved to; one whose save
     * fails (here its lock file's place is taken by a folder) reports each failed save.
     */
    private static void writeFailure(Check check) {
        Path blocker = check.folder().resolve("not-a-folder");
        Check.write(blocker, "a file where the store's folder should be");
        ProgressStore[] opened = new ProgressStore[1];
        List<String> log = Check.logOf(() -> {
            opened[0] = ProgressStore.open(blocker.resolve(ProgressStore.FILE_NAME));
            opened[0].set("Mars_level", 4);
        });
        check.that(log.size() == 1 && log.get(0).contains("cannot be read (Not a directory")
                        && log.get(0).contains("not saved"),
                "a store that cannot be reached is reported once: " + log);
        check.equal(4, opened[0].get("Mars_level", 1), "the value holds for the session");

        Path folder = check.folder();
        Path file = folder.resolve(ProgressStore.FILE_NAME);
        try {
            Files.createDirectory(folder.resolve(ProgressStore.FILE_NAME + ".lock"));
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
        ProgressStore store = ProgressStore.open(file);
        List<String> saveLog = Check.logOf(() -> store.set("Mars_level", 4));
        check.equal(1, saveLog.size(), "a failed save is reported in one line: " + saveLog);
        check.that(!saveLog.isEmpty()
                        && saveLog.get(0).startsWith("host: could not save progress to "),
                "the report names the failure: " + saveLog);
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
        Check.write(directory.resolve("kept.txt"), "precious");
        ProgressStore[] opened = new ProgressStore[1];
        List<String> ioLog = Check.logOf(() -> {
            opened[0] = ProgressStore.open(directory);
            opened[0].set("Dots_level", 2);
        });
        check.that(ioLog.size() == 1 && ioLog.get(0).contains("cannot be read (it is a folder)"),
                "a folder at the store's path is reported once: " + ioLog);
        check.equal(List.of(ProgressStore.FILE_NAME), Check.names(directory.getParent()),
                "a folder at the store's path is never moved aside");
        check.equal("precious", Check.read(directory.resolve("kept.txt")),
                "what the folder holds is untouched");
        check.equal(2, opened[0].get("Dots_level", 0), "the value holds for the session");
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
