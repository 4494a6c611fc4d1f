package org.tvk.lorin.kestle.sw;

import java.nio.file.Path;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * The host activity as the game library sees it on the desktop: every method that the library's
 * host bridge looks up by name and JNI signature, plus a few statics through which the launcher
 * and the tests set the host up and read back what the library asked of it.
 *
 * <p>The library calls these methods synchronously on its renderer thread. The state is static and
 * guarded by the class lock, so the launcher may also touch it from another thread.
 */
public final class GamesActivity {
    /** The game that runs when nobody chose one: the dot-to-dot game. */
    static final int DEFAULT_GAME = 2;

    private static final GamesActivity INSTANCE = new GamesActivity();

    private static ProgressStore store = ProgressStore.inMemory();
    private static int selectedGame = DEFAULT_GAME;
    /** The game the middle thumbnail last handed out shows, or 0 before one was asked for. */
    private static int middleGame;
    private static List<String> callLog = new ArrayList<>();
    private static boolean comeBackRequested;
    private static boolean terminateRequested;

    private GamesActivity() {}

    // --- Host bridge: static methods -----------------------------------------------------------

    /** "()I": the number of the game to run now, 1 to 5. */
    public static synchronized int getSelectedGame() {
        logCall("getSelectedGame");
        return selectedGame;
    }

    /** "(Ljava/lang/String;I)V": stores value under key; it lasts across restarts. */
    public static synchronized void setInt(String key, int value) {
        logCall("setInt " + key + " " + value);
        store.set(key, value);
    }

    /** "(Ljava/lang/String;I)I": the value stored under key, or defaultValue for an unknown key. */
    public static synchronized int getInt(String key, int defaultValue) {
        logCall("getInt " + key + " " + defaultValue);
        return store.get(key, defaultValue);
    }

    /** "()Ljava/lang/String;": the left end-screen thumbnail, relative to "thumbs/". */
    public static synchronized String getLeftItem() {
        logCall("getLeftItem");
        return ContentThumbnails.LEFT;
    }

    /**
     * "(I)Ljava/lang/String;": the middle thumbnail while the game with this index (its number
     * minus 1) runs; it shows the next game of the collection, which getGameId then names.
     */
    public static synchronized String getMiddleItem(int gameIndex) {
        logCall("getMiddleItem " + gameIndex);
        middleGame = ContentThumbnails.nextGame(gameIndex);
        return ContentThumbnails.middle(gameIndex);
    }

    /** "()Ljava/lang/String;": the right end-screen thumbnail, relative to "thumbs/". */
    public static synchronized String getRightItem() {
        logCall("getRightItem");
        return ContentThumbnails.RIGHT;
    }

    /** "()Z": the middle thumbnail always stands for one of the games. */
    public static synchronized boolean isGame() {
        logCall("isGame");
        return true;
    }

    /**
     * "()I": the game that the middle thumbnail starts: the one its picture shows, so the picture
     * and the game agree whatever index the library handed over; before any middle thumbnail was
     * asked for, the one after the selected game.
     */
    public static synchronized int getGameId() {
        logCall("getGameId");
        return middleGame != 0 ? middleGame : ContentThumbnails.nextGame(selectedGame - 1);
    }

    /** "(I)V": makes id the game that the next loading screen starts. */
    public static synchronized void setGameId(int id) {
        logCall("setGameId " + id);
        selectedGame = id;
    }

    /** "()Ljava/lang/Object;": the running activity, on which the instance methods are called. */
    public static synchronized Object cppGetContext() {
        logCall("cppGetContext");
        return INSTANCE;
    }

    /** "(Ljava/lang/String;I)V": hands over to a proxy activity; the desktop only reports it. */
    public static synchronized void setProxyActivity(String name, int value) {
        logCall("setProxyActivity " + name + " " + value);
        HostLog.info("setProxyActivity " + name + " " + value
                + " (would hand over to the proxy activity)");
    }

    /** "()V": ends the process; the launcher ends cleanly after the running frame. */
    public static synchronized void terminateProcess() {
        logCall("terminateProcess");
        HostLog.info("terminateProcess (the launcher ends after this frame)");
        terminateRequested = true;
    }

    // --- Host bridge: instance methods ---------------------------------------------------------

    /**
     * "(I)V": leaves for the content of thumbnail item (0 left, 1 middle, 2 right). The desktop
     * has no such content, so it reports what would open and then comes back as a device does.
     */
    public void goToOtherActivity(int item) {
        synchronized (GamesActivity.class) {
            logCall("goToOtherActivity " + item);
            HostLog.info("goToOtherActivity " + item + " (would open "
                    + ContentThumbnails.describeItem(item) + ")");
            comeBackRequested = true;
        }
    }

    /** "(I)V": returns to the previous activity; on the desktop it reports and comes back. */
    public void goBack(int item) {
        synchronized (GamesActivity.class) {
            logCall("goBack " + item);
            HostLog.info("goBack " + item + " (would return to the previous activity)");
            comeBackRequested = true;
        }
    }

    // --- Set-up and inspection for the launcher and the tests ----------------------------------

    /** Starts afresh: progress kept in storePath, selectedGame to run, no calls recorded. */
    public static void configureForTests(String storePath, int selectedGame) {
        configure(ProgressStore.open(Path.of(storePath)), selectedGame);
    }

    /** Starts afresh with the given store and game. */
    static synchronized void configure(ProgressStore progress, int game) {
        store = progress;
        selectedGame = game;
        middleGame = 0;
        callLog = new ArrayList<>();
        comeBackRequested = false;
        terminateRequested = false;
    }

    /** The calls made since the last take, oldest first, e.g. "setInt Dots_level 2". */
    public static synchronized String[] takeCallLog() {
        String[] calls = callLog.toArray(new String[0]);
        callLog = new ArrayList<>();
        return calls;
    }

    /** The stored progress as one JSON object line, keys sorted: {"Dots_level": 2}. */
    public static synchronized String storeAsJson() {
        return Json.compact(storeAsJsonObject());
    }

    /** The stored progress as a JSON object for embedding in a scene dump. */
    static synchronized Map<String, Object> storeAsJsonObject() {
        Map<String, Object> object = new LinkedHashMap<>();
        store.snapshot().forEach((key, value) -> object.put(key, Json.Number.of(value)));
        return object;
    }

    /**
     * True once after goToOtherActivity or goBack: the host left and must now come back, which on
     * a device re-creates the GL context.
     */
    public static synchronized boolean takeComeBackRequest() {
        boolean requested = comeBackRequested;
        comeBackRequested = false;
        return requested;
    }

    /** True once after terminateProcess. */
    public static synchronized boolean takeTerminateRequest() {
        boolean requested = terminateRequested;
        terminateRequested = false;
        return requested;
    }

    private static void logCall(String call) {
        callLog.add(call);
    }
}
