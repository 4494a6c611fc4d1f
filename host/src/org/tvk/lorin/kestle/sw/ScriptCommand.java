package org.tvk.lorin.kestle.sw;

/**
 * One command of a session script. Touch positions are as the script gives them: window pixels
 * with the origin bottom-left and y up, the games' own coordinates. Window events use the same
 * words with top-left positions (see {@link Session}).
 */
sealed interface ScriptCommand {
    /** Keep rendering for this long: a number of fixed steps headless, real time in a window. */
    record Wait(double seconds) implements ScriptCommand {}

    /** Render this many frames. */
    record Frames(long count) implements ScriptCommand {}

    /** Finger 0 down, one frame, finger 0 up, at the same place. */
    record Tap(float x, float y) implements ScriptCommand {}

    record Down(int id, float x, float y) implements ScriptCommand {}

    record Move(int id, float x, float y) implements ScriptCommand {}

    record Up(int id, float x, float y) implements ScriptCommand {}

    /** The platform takes the touch away where it was last seen. */
    record Cancel(int id) implements ScriptCommand {}

    /** The device back key. */
    record Back() implements ScriptCommand {}

    /** The application goes to the background. */
    record Pause() implements ScriptCommand {}

    /** The application comes back. */
    record Resume() implements ScriptCommand {}

    /** The GL context is lost and re-created. */
    record LoseContext() implements ScriptCommand {}

    /** Save the last frame as a PNG file; relative paths start at the working folder. */
    record Shot(String path) implements ScriptCommand {}

    /** Write the scene dump with the host's stored progress; paths as for Shot. */
    record Dump(String path) implements ScriptCommand {}

    /** End the session. */
    record Quit() implements ScriptCommand {}
}
