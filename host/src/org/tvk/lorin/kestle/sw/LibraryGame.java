package org.tvk.lorin.kestle.sw;

/** The real game library, reached through the renderer's native entry points. */
final class LibraryGame implements NativeGame {
    private final GamesRenderer renderer = new GamesRenderer();

    @Override
    public void init(int width, int height) {
        renderer.nativeInit(width, height);
    }

    @Override
    public void render() {
        renderer.nativeRender();
    }

    @Override
    public void touchBegin(int id, float x, float y) {
        renderer.nativeTouchesBegin(new int[] {id}, new float[] {x}, new float[] {y});
    }

    @Override
    public void touchMove(int id, float x, float y) {
        renderer.nativeTouchesMove(new int[] {id}, new float[] {x}, new float[] {y});
    }

    @Override
    public void touchEnd(int id, float x, float y) {
        renderer.nativeTouchesEnd(new int[] {id}, new float[] {x}, new float[] {y});
    }

    @Override
    public void touchCancel(int id, float x, float y) {
        renderer.nativeTouchesCancel(new int[] {id}, new float[] {x}, new float[] {y});
    }

    @Override
    public void keyBack() {
        renderer.nativeKeyBack();
    }

    @Override
    public void pause() {
        renderer.nativeOnPause();
    }

    @Override
    public void resume() {
        renderer.nativeOnResume();
    }

    @Override
    public boolean saveScreenshot(String pngPath) {
        return GamesRenderer.nativeSaveScreenshot(pngPath);
    }

    @Override
    public String dumpScene() {
        return GamesRenderer.nativeDumpScene();
    }

    @Override
    public String pollWindowEvent() {
        return GamesRenderer.nativePollWindowEvent();
    }

    @Override
    public boolean hasEnded() {
        return GamesRenderer.nativeHasEnded();
    }
}
