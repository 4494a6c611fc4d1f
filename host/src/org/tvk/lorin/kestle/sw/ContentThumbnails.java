package org.tvk.lorin.kestle.sw;

/**
 * The content the desktop host offers on the end screen: a fixed left and right picture, and a
 * middle picture that stands for the next game of the collection, so the middle thumbnail always
 * starts a game. All names are relative to the asset folder "thumbs/".
 */
final class ContentThumbnails {
    /** Games of the collection, numbered 1 to 5 as the host selects them. */
    static final int GAME_COUNT = 5;

    static final String LEFT = "left_item.png";
    static final String RIGHT = "right_item.png";

    private ContentThumbnails() {}

    /**
     * The game that follows the running one, given the running game's index (its number minus 1).
     * Wraps from the last game to the first; any index, even out of range, names a real game.
     */
    static int nextGame(int runningGameIndex) {
        return Math.floorMod(runningGameIndex + 1, GAME_COUNT) + 1;
    }

    /** The middle picture shown while the game with the given index runs: the next game's. */
    static String middle(int runningGameIndex) {
        return "game_" + nextGame(runningGameIndex) + ".png";
    }

    /** What a thumbnail item (0 left, 1 middle, 2 right) would open on a device. */
    static String describeItem(int item) {
        return switch (item) {
        case 0 -> "the left content";
        case 1 -> "the middle content";
        case 2 -> "the right content";
        default -> "content item " + item;
        };
    }
}
