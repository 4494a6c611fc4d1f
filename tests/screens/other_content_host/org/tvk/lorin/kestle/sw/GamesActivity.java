package org.tvk.lorin.kestle.sw;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * A host whose end-screen thumbnails are not the usual ones: it has no name for the left
 * thumbnail, and its middle thumbnail stands for other content rather than for one of the games.
 * Progress lives in memory. It keeps the set-up and inspection statics that the test harness
 * drives, and records every bridge call as the desktop host does.
 */
public final class GamesActivity {
    private static final GamesActivity INSTANCE = new GamesActivity();

    private static final Map<String, Integer> store = new TreeMap<>();
    private static int selectedGame = 2;
    private static List<String> callLog = new ArrayList<>();
    private static boolean comeBackRequested;

    private GamesActivity() {}

    public static synchronized int getSelectedGame() {
        callLog.add("getSelectedGame");
        return selectedGame;
    }

    public static synchronized void setInt(String key, int value) {
        callLog.add("setInt " + key + " " + value);
        store.put(key, value);
    }

    public static synchronized int getInt(String key, int defaultValue) {
        callLog.add("getInt " + key + " " + defaultValue);
        return store.getOrDefault(key, defaultValue);
    }

    /** No name for the left thumbnail. */
    public static synchronized String getLeftItem() {
        callLog.add("getLeftItem");
        return null;
    }

    /**
     * The middle thumbnail: a picture the size of the side ones, except that for the game index 3
     * the host names none, and for 4 it names a picture that is not among the assets.
     */
    public static synchronized String getMiddleItem(int gameIndex) {
        callLog.add("getMiddleItem " + gameIndex);
        return switch (gameIndex) {
        case 3 -> null;
        case 4 -> "no_such_thumbnail.png";
        default -> "game_1.png";
        };
    }

    public static synchronized String getRightItem() {
        callLog.add("getRightItem");
        return "right_item.png";
    }

    /** The middle thumbnail stands for other content. */
    public static synchronized boolean isGame() {
        callLog.add("isGame");
        return false;
    }

    public static synchronized int getGameId() {
        callLog.add("getGameId");
        return 1;
    }

    public static synchronized void setGameId(int id) {
        callLog.add("setGameId " + id);
        selectedGame = id;
    }

    public static synchronized Object cppGetContext() {
        callLog.add("cppGetContext");
        return INSTANCE;
    }

    public void goToOtherActivity(int item) {
        synchronized (GamesActivity.class) {
            callLog.add("goToOtherActivity " + item);
            comeBackRequested = true;
        }
    }

    public void goBack(int item) {
        synchronized (GamesActivity.class) {
            callLog.add("goBack " + item);
            comeBackRequested = true;
        }
    }

    public static synchronized void configureForTests(String storePath, int game) {
        store.clear();
        selectedGame = game;
        callLog = new ArrayList<>();
        comeBackRequested = false;
    }

    public static synchronized String[] takeCallLog() {
        String[] calls = callLog.toArray(new String[0]);
        callLog = new ArrayList<>();
        return calls;
    }

    public static synchronized String storeAsJson() {
        StringBuilder json = new StringBuilder("{");
        store.forEach((key, value) -> {
            if (json.length() > 1) {
                json.append(", ");
            }
            json.append('"').append(key).append("\": ").append(value);
        });
        return json.append('}').toString();
    }

    public static synchronized boolean takeComeBackRequest() {
        boolean requested = comeBackRequested;
        comeBackRequested = false;
        return requested;
    }
}
