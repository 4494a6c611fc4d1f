package org.tvk.lorin.kestle.sw;

import java.util.ArrayList;
import java.util.List;

/**
 * A host activity whose strings are awkward for a native bridge: names with characters outside
 * the Basic Multilingual Plane, an embedded U+0000, unpaired surrogates, a very long name and a
 * null. It records every string it receives as its UTF-16 code units in hex ("0061.d83d.de00",
 * "null"), so a test sees exactly which characters arrived. It selects no game. Its context
 * object is null unless a test chooses another with useContext: the activity itself, or a string,
 * which is no activity. It keeps the set-up and inspection statics that the test harness drives.
 */
public final class GamesActivity {
    /** Length of the long middle item, far beyond any file name. */
    static final int LONG_NAME_LENGTH = 1 << 20;

    private static final GamesActivity INSTANCE = new GamesActivity();

    private static List<String> callLog = new ArrayList<>();
    private static Object context;

    private GamesActivity() {}

    private static String codeUnits(String text) {
        if (text == null) {
            return "null";
        }
        List<String> units = new ArrayList<>();
        for (int i = 0; i < text.length(); i++) {
            units.add(String.format("%04x", (int) text.charAt(i)));
        }
        return String.join(".", units);
    }

    public static synchronized int getSelectedGame() {
        callLog.add("getSelectedGame");
        return 0;
    }

    public static synchronized void setInt(String key, int value) {
        callLog.add("setInt " + codeUnits(key) + " " + value);
    }

    public static synchronized int getInt(String key, int defaultValue) {
        callLog.add("getInt " + codeUnits(key) + " " + defaultValue);
        return defaultValue;
    }

    public static String getLeftItem() {
        return "\uD83E\uDD86 duck.png";
    }

    public static String getMiddleItem(int gameIndex) {
        return switch (gameIndex) {
        case 0 -> "a\u0000b.png";
        case 1 -> "\uD800x.png";
        case 2 -> "x\uDC00.png";
        case 3 -> "\u00FC\u20AC.png";
        case 4 -> "a".repeat(LONG_NAME_LENGTH);
        default -> null;
        };
    }

    public static String getRightItem() {
        return null;
    }

    public static synchronized Object cppGetContext() {
        callLog.add("cppGetContext");
        return context;
    }

    /** What cppGetContext returns from now on: "activity", "text" (a string) or "none". */
    public static synchronized void useContext(String kind) {
        context = switch (kind) {
        case "activity" -> INSTANCE;
        case "text" -> "an object that is no activity";
        default -> null;
        };
    }

    public void goToOtherActivity(int item) {
        synchronized (GamesActivity.class) {
            callLog.add("goToOtherActivity " + item);
        }
    }

    public void goBack(int item) {
        synchronized (GamesActivity.class) {
            callLog.add("goBack " + item);
        }
    }

    public static synchronized void setProxyActivity(String name, int value) {
        callLog.add("setProxyActivity " + codeUnits(name) + " " + value);
    }

    public static synchronized void configureForTests(String storePath, int selectedGame) {
        callLog = new ArrayList<>();
        context = null;
    }

    public static synchronized String[] takeCallLog() {
        String[] calls = callLog.toArray(new String[0]);
        callLog = new ArrayList<>();
        return calls;
    }

    public static String storeAsJson() {
        return "{}";
    }

    public static boolean takeComeBackRequest() {
        return false;
    }
}
