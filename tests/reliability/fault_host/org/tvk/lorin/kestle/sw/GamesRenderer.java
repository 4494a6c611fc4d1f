package org.tvk.lorin.kestle.sw;

/**
 * The library's entry points as this host calls them back from inside its own methods. The test
 * binds them to the library it links (no library is loaded here); the signatures are those of the
 * real host's renderer.
 */
final class GamesRenderer {
    native void nativeInit(int width, int height);

    native void nativeRender();

    native void nativeTouchesBegin(int[] ids, float[] xs, float[] ys);

    native void nativeKeyBack();

    native void nativeOnPause();

    native void nativeOnResume();

    static native String nativeDumpScene();

    static native void nativeSetRenderer(String name);

    static native void nativeSetDrawEveryFrame(boolean every);

    static native void nativeSetLogWarningsOnly(boolean warningsOnly);

    static native void nativeShutdown();

    /** Every entry above in turn, as a host that answers a call by calling back into it. */
    static void callEveryEntry() {
        GamesRenderer renderer = new GamesRenderer();
        renderer.nativeRender();
        renderer.nativeTouchesBegin(new int[] {7}, new float[] {10}, new float[] {10});
        renderer.nativeKeyBack();
        renderer.nativeOnPause();
        renderer.nativeOnResume();
        renderer.nativeInit(320, 200);
        nativeDumpScene();
        nativeSetRenderer("software");
        nativeSetDrawEveryFrame(false);
        nativeSetLogWarningsOnly(true);
        nativeShutdown();
    }
}
