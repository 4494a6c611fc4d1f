package org.tvk.lorin.kestle.sw;

import java.util.concurrent.locks.LockSupport;

/**
 * How a session's frames relate to time. Headless sessions use the fixed step: a frame stands for
 * exactly 1/60 s and runs as fast as it can, so a script replays identically. Window sessions
 * follow the real clock and hold 60 frames a second.
 */
interface FrameTiming {
    int FRAMES_PER_SECOND = 60;

    /** Called after each frame; the real clock waits here for the next frame's turn. */
    void afterFrame();

    /** Whether a wait of seconds that began at startNanos is over after framesDone frames. */
    boolean waitOver(double seconds, long framesDone, long startNanos);

    /** The clock that waits are measured with, in nanoseconds. */
    long nanoTime();

    static FrameTiming fixedStep() {
        return new FixedStep();
    }

    static FrameTiming realClock() {
        return new RealClock();
    }

    /** A wait of s seconds is round(s * 60) frames. */
    final class FixedStep implements FrameTiming {
        @Override
        public void afterFrame() {}

        @Override
        public boolean waitOver(double seconds, long framesDone, long startNanos) {
            return framesDone >= Math.round(seconds * FRAMES_PER_SECOND);
        }

        @Override
        public long nanoTime() {
            return 0;
        }
    }

    /** Frames paced at 60 a second; a session that falls behind does not race to catch up. */
    final class RealClock implements FrameTiming {
        private static final long FRAME_NANOS = 1_000_000_000L / FRAMES_PER_SECOND;

        private long nextFrame = System.nanoTime();

        @Override
        public void afterFrame() {
            nextFrame += FRAME_NANOS;
            long now = System.nanoTime();
            if (now - nextFrame > FRAME_NANOS) {
                nextFrame = now;
            }
            while (nextFrame - now > 0) {
                LockSupport.parkNanos(nextFrame - now);
                now = System.nanoTime();
            }
        }

        @Override
        public boolean waitOver(double seconds, long framesDone, long startNanos) {
            return System.nanoTime() - startNanos >= seconds * 1e9;
        }

        @Override
        public long nanoTime() {
            return System.nanoTime();
        }
    }
}
