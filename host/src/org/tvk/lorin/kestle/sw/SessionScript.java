package org.tvk.lorin.kestle.sw;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import java.util.regex.Pattern;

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

    private static final Pattern NUMBER =
            Pattern.compile("[-+]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][-+]?\\d+)?");
    private static final Pattern WHOLE_NUMBER = Pattern.compile("\\d+");

    private final String name;
    private final List<Step> steps;

    private SessionScript(String name, List<Step> steps) {
        this.name = name;
        this.steps = List.copyOf(steps);
    }

    /** Reads and checks the script file. */
    static SessionScript read(Path file) throws Invalid {
        List<String> lines;
        try {
            lines = Files.readAllLines(file, StandardCharsets.UTF_8);
        } catch (IOException e) {
            throw new Invalid(file + ": cannot be read (" + HostLog.reason(e) + ")");
        }
        return parse(file.toString(), lines);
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

    /**
     * Reads one command from its words, without looking at the lines around it. Throws
     * IllegalArgumentException with the problem as its message.
     */
    static ScriptCommand parseCommand(String text) {
        String[] words = text.strip().split("\\s+");
        String verb = words[0];
        Arguments args = new Arguments(words);
        switch (verb) {
        case "wait": {
            args.expect("SECONDS");
            double seconds = args.number(1, "SECONDS");
            if (seconds < 0) {
                throw new IllegalArgumentException("SECONDS must not be negative, got " + words[1]);
            }
            return new ScriptCommand.Wait(seconds);
        }
        case "frames":
            args.expect("N");
            return new ScriptCommand.Frames(args.wholeNumber(1, "N"));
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
            throw new IllegalArgumentException("unknown command \"" + verb + "\"");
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
            double value = NUMBER.matcher(word).matches() ? Double.parseDouble(word) : Double.NaN;
            if (!Double.isFinite(value)) {
                throw new IllegalArgumentException(
                        name + " must be a number, got \"" + word + "\"");
            }
            return value;
        }

        float coordinate(int index, String name) {
            float value = (float) number(index, name);
            if (!Float.isFinite(value)) {
                throw new IllegalArgumentException(name + " is out of range: " + words[index]);
            }
            return value;
        }

        long wholeNumber(int index, String name) {
            String word = words[index];
            if (!WHOLE_NUMBER.matcher(word).matches()) {
                throw new IllegalArgumentException(
                        name + " must be a whole number, got \"" + word + "\"");
            }
            try {
                return Long.parseLong(word);
            } catch (NumberFormatException e) {
                throw new IllegalArgumentException(name + " is out of range: " + word);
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
                throw new IllegalArgumentException("ID is out of range: " + words[index]);
            }
            return (int) id;
        }
    }
}
