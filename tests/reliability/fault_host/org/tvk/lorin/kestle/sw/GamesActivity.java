package org.tvk.lorin.kestle.sw;

import java.util.HashMap;
import java.util.Map;

/**
 * A host activity whose bridge methods answer normally until a test sets a fault on one of
 * them: then that method throws or returns the odd value the test chose. A method missing
 * altogether is the host of host/lacking. The set-up and inspection statics that the test harness
 * drives are kept.
 */
public final class GamesActivity {
    private static final GamesActivity INSTANCE = new GamesActivity();
    private static final Map<String, Integer> values = new HashMap<>();
    private static int selectedGame = 2;
    private static String faultyMethod = "";
    private static String oddAnswer;
    private static boolean comeBack;

    private GamesActivity() {}

    /** The answer that makes a method call back into every entry point, then answer as usual. */
    static final String REENTER = "<reenter>";

    /**
     * From now on, method throws when answer is null, and otherwise answers with its text:
     * an int method parses it, a String method returns it ("<null>" stands for null, "<long>"
     * for 100000 characters), a boolean method takes "true" or "false" and cppGetContext
     * returns the text itself instead of the activity. With "<reenter>" the method first calls
     * back into every entry point of the library, then answers as usual.
     */
    public static void setFault(String method, String answer) {
        faultyMethod = method;
        oddAnswer = answer;
    }

    private static boolean faulty(String method) {
        if (!faultyMethod.equals(method)) {
            return false;
        }
        if (oddAnswer == null) {
            throw new IllegalStateException(method + " fails in this host on purpose");
        }
        if (oddAnswer.equals(REENTER)) {
            GamesRenderer.callEveryEntry();
            return false;
        }
        return true;
    }

    private static int oddInt() {
        return Integer.parseInt(oddAnswer);
    }

    private static String oddString() {
        return switch (oddAnswer) {
        case "<null>" -> null;
        case "<long>" -> "x".repeat(100_000);
        default -> oddAnswer;
        };
    }

    public static int getSelectedGame() {
        return faulty("getSelectedGame") ? oddInt() : selectedGame;
    }

    public static void setInt(String key, int value) {
        if (!faulty("setInt")) {
            values.put(key, value);
        }
    }

    public static int getInt(String key, int defaultValue) {
        return faulty("getInt") ? oddInt() : values.getOrDefault(key, defaultValue);
    }

    public static String getLeftItem() {
        return faulty("getLeftItem") ? oddString() : "left_item.png";
    }

    public static String getMiddleItem(int gameIndex) {
        return faulty("getMiddleItem") ? oddString() : "game_" + (gameIndex % 5 + 2) + ".png";
    }

    public static String getRightItem() {
        return faulty("getRightItem") ? oddString() : "right_item.png";
    }

    public static boolean isGame() {
        return faulty("isGame") ? Boolean.parseBoolean(oddAnswer) : true;
    }

    public static int getGameId() {
        return faulty("getGameId") ? oddInt() : selectedGame % 5 + 1;
    }

    public static void setGameId(int id) {
        if (!faulty("setGameId")) {
            selectedGame = id;
        }
    }

    public static Object cppGetContext() {
        return faulty("cppGetContext") ? oddString() : INSTANCE;
    }

    public void goToOtherActivity(int item) {
        if (!faulty("goToOtherActivity")) {
            comeBack = true;
        }
    }

    public void goBack(int item) {
        if (!faulty("goBack")) {
            comeBack = true;
        }
    }

    public static void setProxyActivity(String name, int value) {
        faulty("setProxyActivity");
    }

    public static void terminateProcess() {
        faulty("terminateProcess");
    }

    public static void configureForTests(String storePath, int game) {
        values.clear();
        selectedGame = game;
        faultyMethod = "";
        comeBack = false;
    }

    public static String[] takeCallLog() {
        return new String[0];
    }

    public static String storeAsJson() {
        return "{}";
    }

    public static boolean takeComeBackRequest() {
        boolean requested = comeBack;
        comeBack = false;
        return requested;
    }
}
