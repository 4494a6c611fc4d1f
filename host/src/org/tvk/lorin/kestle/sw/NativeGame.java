package org.tvk.lorin.kestle.sw;

/**
 * What a session does to the running game library, one finger at a time. The launcher drives the
 * real library through {@link LibraryGame}; tests drive a recording stand-in.
 */
interface NativeGame {
    /** The GL surface was created (again) with this size. */
    void init(int width, int height);

    /** Runs and draws one frame. */
    void render();

    /** Positions are window pixels, origin top-left. */
    void touchBegin(int id, float x, float y);

    void touchMove(int id, float x, float y);

    void touchEnd(int id, float x, float y);

    void touchCancel(int id, float x, float y);

    void keyBack();

    void pause();

    void resume();

    /** Writes the last frame as a PNG file; false if that failed. */
    boolean saveScreenshot(String pngPath);

    /** The running scene as a JSON object text. */
    String dumpScene();

    /** The next window event in the script language's words, or null. */
    String pollWindowEvent();

    /** Whether the library has ended the application. */
    boolean hasEnded();
}
