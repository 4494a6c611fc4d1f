package org.tvk.lorin.kestle.sw;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Random;

/**
 * Seeded random bytes for the two readers of files people hand the host: the progress store and
 * session scripts. Neither may throw anything but its own report, hang, or lose a value it
 * accepted. HostTests runs a few thousand inputs; by hand, the one argument is the count:
 *
 * <pre>java -cp games-host.jar:games-host-tests.jar org.tvk.lorin.kestle.sw.RandomInputTests 1000000</pre>
 */
public final class RandomInputTests {
    private RandomInputTests() {}

    /** Words that lead the inputs into the formats. */
    private static final String[] PIECES = {"Dots_level", "=", "3", "-7", "99999999999", "\\u00",
        "\\", "\n", "\r\n", "#", "!", ":", " ", "\t", "\ufeff", "wait", "frames", "tap", "down",
        "move", "up", "cancel", "back", "shot", "dump", "quit", "1e18", "0.5", "NaN", "x.png",
        "\u0000", "\u00e9", "\ud83e\udd86", "9223372036854775807"};

    public static void main(String[] args) {
        long count = args.length == 1 ? Long.parseLong(args[0]) : 100_000;
        Check check = new Check();
        run(check, count, 1);
        check.cleanUp();
        System.exit(check.summary() ? 0 : 1);
    }

    static void run(Check check, long count, long seed) {
        Path folder = check.folder();
        Random random = new Random(seed);
        long storeFaults = 0;
        long scriptFaults = 0;
        for (long i = 0; i < count && storeFaults + scriptFaults < 5; i++) {
            byte[] input = input(random);
            if (!storeHolds(folder, input, i)) {
                storeFaults++;
            }
            if (!scriptHolds(folder, input, i)) {
                scriptFaults++;
            }
        }
        check.equal(0L, storeFaults, "random store files are read or reported in one line");
        check.equal(0L, scriptFaults, "random scripts are read or refused with FILE:LINE");
    }

    private static byte[] input(Random random) {
        StringBuilder text = new StringBuilder();
        int pieces = random.nextInt(12);
        for (int p = 0; p < pieces; p++) {
            text.append(PIECES[random.nextInt(PIECES.length)]);
        }
        byte[] base = text.toString().getBytes(StandardCharsets.UTF_8);
        byte[] bytes = new byte[base.length + random.nextInt(4)];
        System.arraycopy(base, 0, bytes, 0, base.length);
        for (int b = base.length; b < bytes.length; b++) {
            bytes[b] = (byte) random.nextInt(256);
        }
        // Now and then a byte of the text is flipped.
        if (bytes.length > 0 && random.nextInt(4) == 0) {
            bytes[random.nextInt(bytes.length)] = (byte) random.nextInt(256);
        }
        return bytes;
    }

    private static boolean storeHolds(Path folder, byte[] input, long index) {
        Path file = folder.resolve(ProgressStore.FILE_NAME);
        write(file, input);
        try {
            ProgressStore[] store = new ProgressStore[1];
            List<String> log = Check.logOf(() -> store[0] = ProgressStore.open(file));
            if (log.size() > 1) {
                return report("store", index, input, "reported in " + log.size() + " lines");
            }
            if (log.isEmpty()) {
                // What was read is what a restart reads after a save.
                var before = store[0].snapshot();
                store[0].set("Dots_level", store[0].get("Dots_level", 1));
                var after = ProgressStore.open(file).snapshot();
                if (!after.equals(store[0].snapshot()) || !after.keySet().containsAll(before.keySet())) {
                    return report("store", index, input, "a save changed " + before + " to " + after);
                }
            }
            return true;
        } catch (RuntimeException e) {
            return report("store", index, input, "threw " + e);
        } finally {
            clear(folder);
        }
    }

    private static boolean scriptHolds(Path folder, byte[] input, long index) {
        Path file = folder.resolve("random.session");
        write(file, input);
        try {
            SessionScript.read(file);
            return true;
        } catch (SessionScript.Invalid e) {
            String message = e.getMessage();
            boolean placed = message.startsWith(file + ":");
            boolean plain = message.chars().noneMatch(c -> c < 0x20 || c == 0x7f)
                    && message.length() < file.toString().length() + 400;
            return placed && plain || report("script", index, input, "message " + message);
        } catch (RuntimeException e) {
            return report("script", index, input, "threw " + e);
        } finally {
            clear(folder);
        }
    }

    private static boolean report(String what, long index, byte[] input, String problem) {
        StringBuilder hex = new StringBuilder();
        for (byte b : input) {
            hex.append(String.format("%02x", b & 0xff));
        }
        System.out.println("FAIL random " + what + " input " + index + " (" + hex + "): " + problem);
        return false;
    }

    private static void write(Path file, byte[] bytes) {
        try {
            Files.write(file, bytes);
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }

    private static void clear(Path folder) {
        try (var entries = Files.list(folder)) {
            for (Path entry : entries.toList()) {
                Files.delete(entry);
            }
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }
}
