package org.tvk.lorin.kestle.sw;

import java.nio.file.Path;

/**
 * The desktop host's own checks, run without the game library. The one argument is the path of
 * the jar with the host variant that lacks the bridge methods.
 */
public final class HostTests {
    private HostTests() {}

    public static void main(String[] args) {
        if (args.length != 1) {
            System.out.println("usage: HostTests LACKING_HOST_JAR");
            System.exit(2);
        }
        Check check = new Check();
        ProgressStoreTests.run(check);
        GamesActivityTests.run(check, Path.of(args[0]));
        SessionScriptTests.run(check);
        SessionTests.run(check);
        LauncherTests.run(check);
        JsonTests.run(check);
        RandomInputTests.run(check, 5_000, 1);
        check.cleanUp();
        System.exit(check.summary() ? 0 : 1);
    }
}
