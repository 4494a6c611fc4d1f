package org.tvk.lorin.kestle.sw;

import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Deque;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.function.Function;

/** A stand-in for the game library that records every call as one short line. */
final class FakeGame implements NativeGame {
    final List<String> calls = new ArrayList<>();
    /** Window events; the next frame takes all that are waiting. */
    final Deque<String> windowEvents = new ArrayDeque<>();
    /** What happens during the render of a frame, by frame number counted from 1. */
    final Map<Integer, Runnable> duringFrame = new HashMap<>();
    String sceneDump = "{\"scene\": {}, \"director\": {}, \"audio\": {}}";
    Function<String, Boolean> screenshot = path -> true;
    /** The frame after which the library reports that it ended the application; 0: never. */
    int endAfterFrame;
    private int frames;

    @Override
    public void init(int width, int height) {
        calls.add("init " + width + " " + height);
    }

    @Override
    public void render() {
        frames++;
        calls.add("render");
        duringFrame.getOrDefault(frames, () -> {}).run();
    }

    @Override
    public void touchBegin(int id, float x, float y) {
        calls.add("begin " + id + " " + x + " " + y);
    }

    @Override
    public void touchMove(int id, float x, float y) {
        calls.add("move " + id + " " + x + " " + y);
    }

    @Override
    public void touchEnd(int id, float x, float y) {
        calls.add("end " + id + " " + x + " " + y);
    }

    @Override
    public void touchCancel(int id, float x, float y) {
        calls.add("cancel " + id + " " + x + " " + y);
    }

    @Override
    public void keyBack() {
        calls.add("back");
    }

    @Override
    public void pause() {
        calls.add("pause");
    }

    @Override
    public void resume() {
        calls.add("resume");
    }

    @Override
    public boolean saveScreenshot(String pngPath) {
        calls.add("shot " + pngPath);
        return screenshot.apply(pngPath);
    }

    @Override
    public String dumpScene() {
        calls.add("dump");
        return sceneDump;
    }

    @Override
    public String pollWindowEvent() {
        return windowEvents.isEmpty() ? null : windowEvents.poll();
    }

    @Override
    public boolean hasEnded() {
        return endAfterFrame > 0 && frames >= endAfterFrame;
    }
}
