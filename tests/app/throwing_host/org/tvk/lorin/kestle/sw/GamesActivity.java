package org.tvk.lorin.kestle.sw;

/**
 * A host activity whose bridge methods all exist and all throw, for checking that the game
 * library clears the exception and yields each operation's default. The context object exists,
 * so the instance methods are reached and throw too. It keeps the set-up and inspection statics
 * that the test harness drives.
 */
public final class GamesActivity {
    private static final GamesActivity INSTANCE = new GamesActivity();

    private GamesActivity() {}

    private static RuntimeException failure(String method) {
        return new IllegalStateException(method + " fails in this host on purpose");
    }

    public static int getSelectedGame() {
        throw failure("getSelectedGame");
    }

    public static void setInt(String key, int value) {
        throw failure("setInt");
    }

    public static int getInt(String key, int defaultValue) {
        throw failure("getInt");
    }

    public static String getLeftItem() {
        throw failure("getLeftItem");
    }

    public static String getMiddleItem(int gameIndex) {
        throw failure("getMiddleItem");
    }

    public static String getRightItem() {
        throw failure("getRightItem");
    }

    public static boolean isGame() {
        throw failure("isGame");
    }

    public static int getGameId() {
        throw failure("getGameId");
    }

    public static void setGameId(int id) {
        throw failure("setGameId");
    }

    public static Object cppGetContext() {
        return INSTANCE;
    }

    public void goToOtherActivity(int item) {
        throw failure("goToOtherActivity");
    }

    public void goBack(int item) {
        throw failure("goBack");
    }

    public static void setProxyActivity(String name, int value) {
        throw failure("setProxyActivity");
    }

    public static void terminateProcess() {
        throw failure("terminateProcess");
    }

    public static void configureForTests(String storePath, int selectedGame) {}

    public static String[] takeCallLog() {
        return new String[0];
    }

    public static String storeAsJson() {
        return "{}";
    }

    public static boolean takeComeBackRequest() {
        return false;
    }
}
