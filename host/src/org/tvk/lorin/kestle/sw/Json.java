package org.tvk.lorin.kestle.sw;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * Just enough JSON for the host: reading the scene dump that the game library returns, adding the
 * host's own part to it, and writing it compact (one line) or pretty (indented, short arrays of
 * plain values kept on one line). Objects read as insertion-ordered maps, arrays as lists, numbers
 * as {@link Number} keeping their text, and null as Java null.
 */
final class Json {
    /** A JSON number kept exactly as written, so that rewriting a dump never changes its values. */
    record Number(String text) {
        static Number of(long value) {
            return new Number(Long.toString(value));
        }
    }

    private final String text;
    private int at;

    private Json(String text) {
        this.text = text;
    }

    /** Reads the one JSON value that fills text; IllegalArgumentException if it is malformed. */
    static Object parse(String text) {
        Json reader = new Json(text);
        Object value = reader.value();
        reader.skipSpace();
        if (reader.at != text.length()) {
            throw reader.error("unexpected text after the value");
        }
        return value;
    }

    /** One line, with ", " and ": " between parts. */
    static String compact(Object value) {
        StringBuilder out = new StringBuilder();
        write(value, out, -1);
        return out.toString();
    }

    /** Indented by two spaces a level, ending in a newline. */
    static String pretty(Object value) {
        StringBuilder out = new StringBuilder();
        write(value, out, 0);
        return out.append('\n').toString();
    }

    private Object value() {
        skipSpace();
        if (at >= text.length()) {
            throw error("a value is missing");
        }
        char c = text.charAt(at);
        switch (c) {
        case '{':
            return object();
        case '[':
            return array();
        case '"':
            return string();
        case 't':
            return word("true", Boolean.TRUE);
        case 'f':
            return word("false", Boolean.FALSE);
        case 'n':
            return word("null", null);
        default:
            return number();
        }
    }

    private Map<String, Object> object() {
        Map<String, Object> members = new LinkedHashMap<>();
        at++;
        skipSpace();
        if (take('}')) {
            return members;
        }
        do {
            skipSpace();
            if (at >= text.length() || text.charAt(at) != '"') {
                throw error("a member name is missing");
            }
            String name = string();
            skipSpace();
            if (!take(':')) {
                throw error("':' is missing");
            }
            members.put(name, value());
            skipSpace();
        } while (take(','));
        if (!take('}')) {
            throw error("'}' is missing");
        }
        return members;
    }

    private List<Object> array() {
        List<Object> items = new ArrayList<>();
        at++;
        skipSpace();
        if (take(']')) {
            return items;
        }
        do {
            items.add(value());
            skipSpace();
        } while (take(','));
        if (!take(']')) {
            throw error("']' is missing");
        }
        return items;
    }

    private String string() {
        StringBuilder out = new StringBuilder();
        at++;
        while (true) {
            if (at >= text.length()) {
                throw error("a string is not closed");
            }
            char c = text.charAt(at++);
            if (c == '"') {
                return out.toString();
            }
            if (c < 0x20) {
                throw error("a control character inside a string");
            }
            if (c != '\\') {
                out.append(c);
                continue;
            }
            if (at >= text.length()) {
                throw error("a string is not closed");
            }
            char escape = text.charAt(at++);
            switch (escape) {
            case '"', '\\', '/' -> out.append(escape);
            case 'b' -> out.append('\b');
            case 'f' -> out.append('\f');
            case 'n' -> out.append('\n');
            case 'r' -> out.append('\r');
            case 't' -> out.append('\t');
            case 'u' -> {
                if (at + 4 > text.length()) {
                    throw error("a \\u escape is cut short");
                }
                try {
                    out.append((char) Integer.parseInt(text.substring(at, at + 4), 16));
                } catch (NumberFormatException e) {
                    throw error("a \\u escape is not hexadecimal");
                }
                at += 4;
            }
            default -> throw error("unknown escape \\" + escape);
            }
        }
    }

    private Number number() {
        int start = at;
        take('-');
        if (!digits()) {
            throw error("unexpected character '" + text.charAt(start) + "'");
        }
        if (take('.') && !digits()) {
            throw error("a digit must follow '.'");
        }
        if (take('e') || take('E')) {
            if (!take('+')) {
                take('-');
            }
            if (!digits()) {
                throw error("a digit must follow the exponent");
            }
        }
        return new Number(text.substring(start, at));
    }

    private boolean digits() {
        int start = at;
        while (at < text.length() && text.charAt(at) >= '0' && text.charAt(at) <= '9') {
            at++;
        }
        return at > start;
    }

    private Object word(String word, Object value) {
        if (!text.startsWith(word, at)) {
            throw error("unexpected character '" + text.charAt(at) + "'");
        }
        at += word.length();
        return value;
    }

    private boolean take(char c) {
        if (at < text.length() && text.charAt(at) == c) {
            at++;
            return true;
        }
        return false;
    }

    private void skipSpace() {
        while (at < text.length() && " \t\r\n".indexOf(text.charAt(at)) >= 0) {
            at++;
        }
    }

    private IllegalArgumentException error(String problem) {
        return new IllegalArgumentException("not JSON at character " + at + ": " + problem);
    }

    /** Writes value; a negative level means one line, otherwise the indentation level. */
    private static void write(Object value, StringBuilder out, int level) {
        if (value instanceof Map<?, ?> map) {
            writeMembers(map, out, level);
        } else if (value instanceof List<?> list) {
            writeItems(list, out, level);
        } else if (value instanceof String string) {
            writeString(string, out);
        } else if (value instanceof Number number) {
            out.append(number.text());
        } else if (value instanceof Boolean bool) {
            out.append(bool.booleanValue());
        } else if (value == null) {
            out.append("null");
        } else {
            throw new IllegalArgumentException("no JSON form for " + value.getClass());
        }
    }

    private static void writeMembers(Map<?, ?> map, StringBuilder out, int level) {
        if (map.isEmpty()) {
            out.append("{}");
            return;
        }
        int memberLevel = level < 0 ? -1 : level + 1;
        out.append('{');
        boolean first = true;
        for (Map.Entry<?, ?> member : map.entrySet()) {
            separate(out, memberLevel, first);
            first = false;
            writeString((String) member.getKey(), out);
            out.append(": ");
            write(member.getValue(), out, memberLevel);
        }
        close(out, level, '}');
    }

    private static void writeItems(List<?> list, StringBuilder out, int level) {
        if (list.isEmpty()) {
            out.append("[]");
            return;
        }
        boolean plain =
                list.stream().noneMatch(item -> item instanceof Map || item instanceof List);
        int itemLevel = level < 0 || plain ? -1 : level + 1;
        out.append('[');
        boolean first = true;
        for (Object item : list) {
            separate(out, itemLevel, first);
            first = false;
            write(item, out, itemLevel);
        }
        close(out, itemLevel < 0 ? -1 : level, ']');
    }

    private static void separate(StringBuilder out, int level, boolean first) {
        if (!first) {
            out.append(level < 0 ? ", " : ",");
        }
        if (level >= 0) {
            out.append('\n').append("  ".repeat(level));
        }
    }

    private static void close(StringBuilder out, int level, char bracket) {
        if (level >= 0) {
            out.append('\n').append("  ".repeat(level));
        }
        out.append(bracket);
    }

    private static void writeString(String string, StringBuilder out) {
        out.append('"');
        for (int i = 0; i < string.length(); i++) {
            char c = string.charAt(i);
            switch (c) {
            case '"' -> out.append("\\\"");
            case '\\' -> out.append("\\\\");
            case '\n' -> out.append("\\n");
            case '\r' -> out.append("\\r");
            case '\t' -> out.append("\\t");
            default -> {
                if (c < 0x20) {
                    out.append(String.format("\\u%04x", (int) c));
                } else {
                    out.append(c);
                }
            }
            }
        }
        out.append('"');
    }
}
