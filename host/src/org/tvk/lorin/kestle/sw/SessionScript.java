package org.tvk.lorin.kestle.sw;

import java.io.IOException;
import java.io.InputStream;
import java.nio.ByteBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

/**
 * A session script, read and checked as a whole before any of it runs, so that a typing mistake
 * on the last line does not leave a half-played session behind.
 *
 * <p>One command a line; "#" starts a comment; blank lines are skipped. The commands are wait
 * SECONDS, frames N, tap X Y, down ID X Y, move ID X Y, up ID X Y, cancel ID, back, pause, resume,
 * lose-context, shot FILE.png, dump FILE.json and quit.
 */
final class SessionScript {
    /** A command and the line it stands on, counted from 1. */
    record Step(int line, ScriptCommand command) {}

    /** A script that cannot run; the message reads "FILE:LINE: problem". */
    static final class Invalid extends Exception {
        private static final long serialVersionUID = 1L;

        Invalid(String message) {
            super(message);
        }
    }


    private final String name;
    private final List<Step> steps;

    private SessionScript(String name, List<Step> steps) {
        this.name = name;
        this.steps = List.copyOf(steps);
    }

    /** The longest wait a script may ask for, in seconds of game time: a day. */
    static final double MAX_WAIT_SECONDS = 86_400;
    /** The most frames one command may run: a day of game time at 60 frames a second. */
    static final long MAX_FRAMES = 86_400L * 60;
    /** The largest script read, so an endless file cannot exhaust the launcher. */
    static final int MAX_SCRIPT_BYTES = 64 << 20;
    /** How much of a word a message repeats before it is cut. */
    static final int ECHO_LIMIT = 40;

    /**
     * Reads and checks the script file. It is UTF-8 text; a leading byte order mark is dropped. A
     * script may come through a pipe, so any readable file is taken.
     */
    static SessionScript read(Path file) throws Invalid {
        byte[] content;
        try (InputStream in = Files.newInputStream(file)) {
            content = in.readNBytes(MAX_SCRIPT_BYTES + 1);
        } catch (IOException e) {
            throw new Invalid(file + ": cannot be read (" + HostLog.reason(e) + ")");
        }
        if (content.length > MAX_SCRIPT_BYTES) {
            throw new Invalid(file + ": is larger than " + (MAX_SCRIPT_BYTES >> 20)
                    + " MiB; split it into several scripts");
        }
        return parse(file.toString(), decodeLines(file.toString(), content));
    }

    /** The lines of UTF-8 text, split where Files.readAllLines splits them (\n, \r, \r\n). */
    private static List<String> decodeLines(String name, byte[] content) throws Invalid {
        int start = content.length >= 3 && (content[0] & 0xff) == 0xef
                        && (content[1] & 0xff) == 0xbb && (content[2] & 0xff) == 0xbf
                ? 3
                : 0;
        List<String> lines = new ArrayList<>();
        int lineStart = start;
        for (int i = start; i <= content.length; i++) {
            boolean end = i == content.length;
            if (!end && content[i] != '\n' && content[i] != '\r') {
                continue;
            }
            if (end && lineStart == content.length && !lines.isEmpty()) {
                break;
            }
            lines.add(decodeLine(name, lines.size() + 1, content, lineStart, i));
            if (!end && content[i] == '\r' && i + 1 < content.length && content[i + 1] == '\n') {
                i++;
            }
            lineStart = i + 1;
        }
        return lines;
    }

    private static String decodeLine(String name, int line, byte[] content, int from, int to)
            throws Invalid {
        CharsetDecoder decoder = StandardCharsets.UTF_8.newDecoder()
                .onMalformedInput(CodingErrorAction.REPORT)
                .onUnmappableCharacter(CodingErrorAction.REPORT);
        ByteBuffer bytes = ByteBuffer.wrap(content, from, to - from);
        try {
            return decoder.decode(bytes).toString();
        } catch (CharacterCodingException e) {
            int column = bytes.position() - from + 1;
            throw new Invalid(name + ":" + line + ": not UTF-8 text (byte 0x"
                    + String.format("%02X", content[bytes.position()] & 0xff) + " at byte "
                    + column + " of the line)");
        }
    }

    /**
     * A word as a message repeats it: control characters written as \\uXXXX, and cut after
     * {@link #ECHO_LIMIT} characters.
     */
    static String echo(String word) {
        StringBuilder out = new StringBuilder();
        int shown = 0;
        for (int i = 0; i < word.length(); i++) {
            if (shown == ECHO_LIMIT) {
                out.append("... (").append(word.length()).append(" characters)");
                break;
            }
            char c = word.charAt(i);
            if (Character.isISOControl(c)) {
                out.append(String.format("\\u%04x", (int) c));
            } else {
                out.append(c);
            }
            shown++;
        }
        return out.toString();
    }

    /** Checks the lines of a script called name (used in messages). */
    static SessionScript parse(String name, List<String> lines) throws Invalid {
        List<Step> steps = new ArrayList<>();
        Set<Integer> touchesDown = new HashSet<>();
        for (int i = 0; i < lines.size(); i++) {
            int line = i + 1;
            String text = withoutComment(lines.get(i)).strip();
            if (text.isEmpty()) {
                continue;
            }
            try {
                ScriptCommand command = parseCommand(text);
                followTouches(command, touchesDown);
                steps.add(new Step(line, command));
            } catch (IllegalArgumentException e) {
                throw new Invalid(name + ":" + line + ": " + e.getMessage());
            }
        }
        return new SessionScript(name, steps);
    }

    /** The commands in their order. */
    List<Step> steps() {
        return steps;
    }

    /** "FILE:LINE", for messages about a step. */
    String where(Step step) {
        return name + ":" + step.line();
    }

    // The words and numbers of a line are scanned by hand rather than with java.util.regex:
    // its character classes are lambdas, and linking a first lambda costs every launch about
    // ten milliseconds.

    /** The words of a stripped line, split at runs of ASCII white space; [""] for "". */
    static String[] words(String text) {
        List<String> words = new ArrayList<>();
        int start = 0;
        for (int i = 0; i <= text.length(); ++i) {
            if (i == text.length() || isAsciiSpace(text.charAt(i))) {
                if (i > start || words.isEmpty()) {
                    words.add(text.substring(start, i));
                }
                start = i + 1;
            }
        }
        return words.toArray(new String[0]);
    }

    private static boolean isAsciiSpace(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\u000B' || c == '\f' || c == '\r';
    }

    /** Whether word[from, to) is one or more ASCII digits. */
    private static boolean isDigits(String word, int from, int to) {
        if (from >= to) {
            return false;
        }
        for (int i = from; i < to; ++i) {
            if (word.charAt(i) < '0' || word.charAt(i) > '9') {
                return false;
            }
        }
        return true;
    }

    /** The end of the ASCII digits that start at `from`. */
    private static int digitsEnd(String word, int from) {
        int i = from;
        while (i < word.length() && word.charAt(i) >= '0' && word.charAt(i) <= '9') {
            ++i;
        }
        return i;
    }

    /** Whether the word is a decimal number: a sign, digits with an optional point, an exponent. */
    static boolean isDecimal(String word) {
        int i = 0;
        if (i < word.length() && (word.charAt(i) == '-' || word.charAt(i) == '+')) {
            ++i;
        }
        int wholeEnd = digitsEnd(word, i);
        boolean whole = wholeEnd > i;
        i = wholeEnd;
        boolean fraction = false;
        if (i < word.length() && word.charAt(i) == '.') {
            int fractionEnd = digitsEnd(word, i + 1);
            fraction = fractionEnd > i + 1;
            i = fractionEnd;
        }
        if (!whole && !fraction) {
            return false;
        }
        if (i < word.length() && (word.charAt(i) == 'e' || word.charAt(i) == 'E')) {
            ++i;
            if (i < word.length() && (word.charAt(i) == '-' || word.charAt(i) == '+')) {
                ++i;
            }
            int exponentEnd = digitsEnd(word, i);
            if (exponentEnd == i) {
                return false;
            }
            i = exponentEnd;
        }
        return i == word.length();
    }

    /**
     * Reads one command from its words, without looking at the lines around it. Throws
     * IllegalArgumentException with the problem as its message.
     */
    static ScriptCommand parseCommand(String text) {
        String[] words = words(text.strip());
        String verb = words[0];
        Arguments args = new Arguments(words);
        switch (verb) {
        case "wait": {
            args.expect("SECONDS");
            double seconds = args.number(1, "SECONDS");
            if (seconds < 0) {
                throw new IllegalArgumentException(
                        "SECONDS must not be negative, got " + echo(words[1]));
            }
            if (seconds > MAX_WAIT_SECONDS) {
                throw new IllegalArgumentException("SECONDS must be at most "
                        + (long) MAX_WAIT_SECONDS + " (a day of game time), got " + echo(words[1]));
            }
            return new ScriptCommand.Wait(seconds);
        }
        case "frames":
            args.expect("N");
            long frames = args.wholeNumber(1, "N");
            if (frames > MAX_FRAMES) {
                throw new IllegalArgumentException("N must be at most " + MAX_FRAMES
                        + " (a day of game time at 60 frames a second), got " + echo(words[1]));
            }
            return new ScriptCommand.Frames(frames);
        case "tap":
            args.expect("X", "Y");
            return new ScriptCommand.Tap(args.coordinate(1, "X"), args.coordinate(2, "Y"));
        case "down":
            args.expect("ID", "X", "Y");
            return new ScriptCommand.Down(args.id(1), args.coordinate(2, "X"),
                    args.coordinate(3, "Y"));
        case "move":
            args.expect("ID", "X", "Y");
            return new ScriptCommand.Move(args.id(1), args.coordinate(2, "X"),
                    args.coordinate(3, "Y"));
        case "up":
            args.expect("ID", "X", "Y");
            return new ScriptCommand.Up(args.id(1), args.coordinate(2, "X"),
                    args.coordinate(3, "Y"));
        case "cancel":
            args.expect("ID");
            return new ScriptCommand.Cancel(args.id(1));
        case "back":
            args.expect();
            return new ScriptCommand.Back();
        case "pause":
            args.expect();
            return new ScriptCommand.Pause();
        case "resume":
            args.expect();
            return new ScriptCommand.Resume();
        case "lose-context":
            args.expect();
            return new ScriptCommand.LoseContext();
        case "shot":
            args.expect("FILE.png");
            return new ScriptCommand.Shot(args.fileName(1, "FILE.png"));
        case "dump":
            args.expect("FILE.json");
            return new ScriptCommand.Dump(args.fileName(1, "FILE.json"));
        case "quit":
            args.expect();
            return new ScriptCommand.Quit();
        default:
            throw new IllegalArgumentException("unknown command \"" + echo(verb) + "\"");
        }
    }


    private static String withoutComment(String line) {
        int hash = line.indexOf('#');
        return hash < 0 ? line : line.substring(0, hash);
    }

    /** Cancel needs the place where its touch was last seen, so only a touch that is down. */
    private static void followTouches(ScriptCommand command, Set<Integer> touchesDown) {
        if (command instanceof ScriptCommand.Down down) {
            touchesDown.add(down.id());
        } else if (command instanceof ScriptCommand.Up up) {
            touchesDown.remove(up.id());
        } else if (command instanceof ScriptCommand.Cancel cancel) {
            if (!touchesDown.remove(cancel.id())) {
                throw new IllegalArgumentException("touch " + cancel.id() + " is not down");
            }
        }
    }

    /** The words after the command, checked against what the command takes. */
    private static final class Arguments {
        private final String[] words;

        Arguments(String[] words) {
            this.words = words;
        }

        void expect(String... names) {
            int given = words.length - 1;
            if (given == names.length) {
                return;
            }
            String usage = String.join(" ", words[0], String.join(" ", names)).strip();
            String takes = names.length == 0 ? "no arguments"
                    : names.length == 1 ? "1 argument" : names.length + " arguments";
            throw new IllegalArgumentException(
                    words[0] + " takes " + takes + " (" + usage + "), got " + given);
        }

        double number(int index, String name) {
            String word = words[index];
            double value = isDecimal(word) ? Double.parseDouble(word) : Double.NaN;
            if (!Double.isFinite(value)) {
                throw new IllegalArgumentException(
                        name + " must be a number, got \"" + echo(word) + "\"");
            }
            return value;
        }

        float coordinate(int index, String name) {
            float value = (float) number(index, name);
            if (!Float.isFinite(value)) {
                throw new IllegalArgumentException(
                        name + " is out of range: " + echo(words[index]));
            }
            return value;
        }

        long wholeNumber(int index, String name) {
            String word = words[index];
            if (!isDigits(word, 0, word.length())) {
                throw new IllegalArgumentException(
                        name + " must be a whole number, got \"" + echo(word) + "\"");
            }
            try {
                return Long.parseLong(word);
            } catch (NumberFormatException e) {
                throw new IllegalArgumentException(name + " is out of range: " + echo(word));
            }
        }

        /** A word that names a file on this system (no NUL character, for one). */
        String fileName(int index, String name) {
            String word = words[index];
            try {
                Path.of(word);
            } catch (InvalidPathException e) {
                throw new IllegalArgumentException(
                        name + " is not a usable file name (" + e.getReason() + ")");
            }
            return word;
        }

        int id(int index) {
            long id = wholeNumber(index, "ID");
            if (id > Integer.MAX_VALUE) {
                throw new IllegalArgumentException("ID is out of range: " + echo(words[index]));
            }
            return (int) id;
        }
    }
}
