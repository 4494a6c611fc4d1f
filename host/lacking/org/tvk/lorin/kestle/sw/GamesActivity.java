package org.tvk.lorin.kestle.sw;

/**
 * A host activity that offers none of the methods the game library's host bridge looks up, for
 * checking that the library copes with such a host: every bridge operation must yield its default
 * (no game selected, nothing stored, no thumbnails). It keeps the set-up and inspection statics of
 * the desktop host so the same test harness can drive either.
 */
public final class GamesActivity {
    private GamesActivity() {}

    /** Not a bridge method: proves the class loads while the bridge's look-ups fail. */
    public static String describeHost() {
        return "a host without the bridge methods";
    }

    /** Nothing to set up: this host keeps no progress and selects no game. */
    public static void configureForTests(String storePath, int selectedGame) {}

    /** The library cannot call this host, so there is never a call to report. */
    public static String[] takeCallLog() {
        return new String[0];
    }

    /** This host stores nothing. */
    public static String storeAsJson() {
        return "{}";
    }

    /** This host is never asked to leave, so it never needs to come back. */
    public static boolean takeComeBackRequest() {
        return false;
    }
}
