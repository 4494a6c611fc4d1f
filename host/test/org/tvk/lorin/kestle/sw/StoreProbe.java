package org.tvk.lorin.kestle.sw;

import java.nio.file.Path;

/**
 * A launcher's use of the progress store, in a process of its own: the store tests start it to
 * share one file between processes, or as another user. Opens the store given first, then sets
 * each KEY=VALUE in turn; the host's log lines go to standard error.
 */
public final class StoreProbe {
    private StoreProbe() {}

    public static void main(String[] args) {
        ProgressStore store = ProgressStore.open(Path.of(args[0]));
        for (int i = 1; i < args.length; i++) {
            String[] pair = args[i].split("=", 2);
            store.set(pair[0], Integer.parseInt(pair[1]));
        }
    }
}
