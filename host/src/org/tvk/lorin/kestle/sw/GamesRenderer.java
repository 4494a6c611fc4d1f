package org.tvk.lorin.kestle.sw;

/**
 * The game library's entry points. Loading this class loads libgames.so. Every method is called
 * on the one renderer thread that owns the GL context; the library runs its whole game there.
 */
public final class GamesRenderer {
    static {
        System.loadLibrary("games");
    }

    /** The GL surface was created with this size in pixels; a second call means re-created. */
    public native void nativeInit(int width, int height);

    /** Runs and draws one frame. */
    public native void nativeRender();

    /** Touches that began: ids and positions in window pixels, origin top-left, y down. */
    public native void nativeTouchesBegin(int[] ids, float[] xs, float[] ys);

    /** Touches that moved, as nativeTouchesBegin. */
    public native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);

    /** Touches that ended, as nativeTouchesBegin. */
    public native void nativeTouchesEnd(int[] ids, float[] xs, float[] ys);

    /** Touches that the platform took away, as nativeTouchesBegin. */
    public native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);

    /** The device back key was pressed. */
    public native void nativeKeyBack();

    /** The application goes to the background. */
    public native void nativeOnPause();

    /** The application comes back to the foreground. */
    public native void nativeOnResume();

    // --- Desktop extras: set before the first nativeInit unless stated otherwise --------------

    /** The folder that holds the asset tree. */
    public static native void nativeSetAssetRoot(String path);

    /** Draw offscreen, without a window. */
    public static native void nativeSetHeadless(boolean headless);

    /**
     * Headless runs draw a frame only when a screenshot asks for it; true draws every frame, as
     * for timing the renderer. A window always draws every frame.
     */
    public static native void nativeSetDrawEveryFrame(boolean every);

    /**
     * What draws, asked for by name: "gles" (OpenGL ES 2 where a context can be had, else the
     * software renderer) or "software". Without a call, OpenGL ES 2 draws unless the GL driver is
     * a software rasterizer, where the software renderer draws faster.
     */
    public static native void nativeSetRenderer(String name);

    /** Advance every frame by this many seconds; 0 follows the real clock. */
    public static native void nativeSetFixedStep(double seconds);

    /** Seeds the library's random source. */
    public static native void nativeSetSeed(long seed);

    /**
     * Any time: true sends only the library's warnings to standard error, false (the default)
     * every log line.
     */
    public static native void nativeSetLogWarningsOnly(boolean warningsOnly);

    /** Writes the current picture as a PNG file; false if that failed. */
    public static native boolean nativeSaveScreenshot(String pngPath);

    /** The running scene as a JSON object with the keys "scene", "director" and "audio". */
    public static native String nativeDumpScene();

    /** The next pending window event, or null when there is none (see the host README). */
    public static native String nativePollWindowEvent();

    /** Whether the game library has ended the application. */
    public static native boolean nativeHasEnded();

    /** Ends the library's engine; the next nativeInit starts it afresh. */
    public static native void nativeShutdown();
}
