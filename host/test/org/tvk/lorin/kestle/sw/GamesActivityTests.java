package org.tvk.lorin.kestle.sw;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.net.MalformedURLException;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;
import java.util.Set;
import java.util.TreeSet;

final class GamesActivityTests {
    private static final String HOST_CLASS = "org.tvk.lorin.kestle.sw.GamesActivity";

    private GamesActivityTests() {}

    static void run(Check check, Path lackingJar) {
        check.group("next game", () -> nextGame(check));
        check.group("bridge calls", () -> bridgeCalls(check));
        check.group("progress through the bridge", () -> progress(check));
        check.group("coming back", () -> comingBack(check));
        check.group("bridge signatures", () -> signatures(check));
        check.group("lacking host", () -> lackingHost(check, lackingJar));
    }

    /** For each running game: the game its middle thumbnail shows and starts. */
    private static void nextGame(Check check) {
        int[][] cases = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}};
        for (int[] c : cases) {
            int running = c[0];
            int next = c[1];
            GamesActivity.configure(ProgressStore.inMemory(), running);
            check.equal("game_" + next + ".png", GamesActivity.getMiddleItem(running - 1),
                    "middle thumbnail while game " + running + " runs");
            check.that(GamesActivity.isGame(), "the middle thumbnail is a game");
            int id = GamesActivity.getGameId();
            check.equal(next, id, "game id while game " + running + " runs");
            GamesActivity.setGameId(id);
            check.equal(next, GamesActivity.getSelectedGame(), "selected after setGameId");
        }
        // The middle picture is made from the index the library hands over, which need not be
        // the selected game's: the game it starts is the one it shows.
        int[][] otherIndex = {{2, 0, 2}, {1, 4, 1}, {3, 3, 5}};
        for (int[] c : otherIndex) {
            GamesActivity.configure(ProgressStore.inMemory(), c[0]);
            String picture = GamesActivity.getMiddleItem(c[1]);
            check.equal("game_" + c[2] + ".png", picture, "middle thumbnail for index " + c[1]);
            check.equal(c[2], GamesActivity.getGameId(),
                    "game id after showing " + picture + " while game " + c[0] + " runs");
        }
        for (int index : new int[] {-1, 5, -7, Integer.MAX_VALUE}) {
            int game = ContentThumbnails.nextGame(index);
            check.that(game >= 1 && game <= 5, "game index " + index + " still names a game");
        }
    }

    private static void bridgeCalls(Check check) {
        GamesActivity.configure(ProgressStore.inMemory(), 4);
        check.equal(4, GamesActivity.getSelectedGame(), "the configured game is selected");
        check.equal("left_item.png", GamesActivity.getLeftItem(), "left thumbnail");
        check.equal("right_item.png", GamesActivity.getRightItem(), "right thumbnail");
        GamesActivity.getMiddleItem(3);
        GamesActivity.setInt("Ice_level", 2);
        GamesActivity.getInt("Ice_level", 1);
        GamesActivity activity = (GamesActivity) GamesActivity.cppGetContext();
        check.that(activity == GamesActivity.cppGetContext(), "the context is one activity");
        List<String> log = Check.logOf(() -> {
            activity.goToOtherActivity(2);
            activity.goBack(0);
            GamesActivity.setProxyActivity("Shop", 1);
            GamesActivity.terminateProcess();
        });
        check.equal(List.of("host: goToOtherActivity 2 (would open the right content)",
                            "host: goBack 0 (would return to the previous activity)",
                            "host: setProxyActivity Shop 1 (would hand over to the proxy activity)",
                            "host: terminateProcess (the launcher ends after this frame)"),
                log, "what the host reports");
        // The same account is left out unless verbose; warnings always show.
        HostLog.setVerbose(false);
        try {
            List<String> quiet = Check.logOf(() -> {
                activity.goToOtherActivity(1);
                HostLog.line("a warning");
            });
            check.equal(List.of("host: a warning"), quiet, "what a quiet host reports");
        } finally {
            HostLog.setVerbose(true);
        }
        check.equal(List.of("getSelectedGame", "getLeftItem", "getRightItem", "getMiddleItem 3",
                            "setInt Ice_level 2", "getInt Ice_level 1", "cppGetContext",
                            "cppGetContext", "goToOtherActivity 2", "goBack 0",
                            "setProxyActivity Shop 1", "terminateProcess",
                            "goToOtherActivity 1"),
                Arrays.asList(GamesActivity.takeCallLog()), "the call log");
        check.equal(0, GamesActivity.takeCallLog().length, "a take empties the call log");
        check.that(GamesActivity.takeTerminateRequest(), "terminateProcess asks to end");
        check.that(!GamesActivity.takeTerminateRequest(), "the end request is taken once");
    }

    private static void progress(Check check) {
        String store = check.folder().resolve(ProgressStore.FILE_NAME).toString();
        GamesActivity.configureForTests(store, 2);
        check.equal(1, GamesActivity.getInt("Dots_level", 1), "fresh install reads the default");
        check.equal("{}", GamesActivity.storeAsJson(), "a fresh store as JSON");
        GamesActivity.setInt("Dots_level", 5);
        GamesActivity.setInt("Ice_level", 3);
        GamesActivity.setInt("say \"hi\"", 1);
        check.equal("{\"Dots_level\": 5, \"Ice_level\": 3, \"say \\\"hi\\\"\": 1}",
                GamesActivity.storeAsJson(), "the store as JSON, keys sorted");
        GamesActivity.configureForTests(store, 2);
        check.equal(5, GamesActivity.getInt("Dots_level", 1), "the value survives a restart");
        check.equal(List.of("getInt Dots_level 1"), Arrays.asList(GamesActivity.takeCallLog()),
                "a restart starts a fresh call log");
    }

    private static void comingBack(Check check) {
        GamesActivity.configure(ProgressStore.inMemory(), 2);
        GamesActivity activity = (GamesActivity) GamesActivity.cppGetContext();
        check.that(!GamesActivity.takeComeBackRequest(), "no come-back request at start");
        Check.logOf(() -> activity.goToOtherActivity(0));
        check.that(GamesActivity.takeComeBackRequest(), "goToOtherActivity asks to come back");
        check.that(!GamesActivity.takeComeBackRequest(), "the request is taken once");
        Check.logOf(() -> activity.goBack(1));
        check.that(GamesActivity.takeComeBackRequest(), "goBack asks to come back");
        GamesActivity.configure(ProgressStore.inMemory(), 2);
        Check.logOf(() -> activity.goBack(1));
        GamesActivity.configure(ProgressStore.inMemory(), 2);
        check.that(!GamesActivity.takeComeBackRequest(), "a fresh start drops an old request");
    }

    /** The methods that the library's bridge looks up, with their JNI signatures. */
    private static final String[] BRIDGE = {
        "static getSelectedGame ()I",
        "static setInt (Ljava/lang/String;I)V",
        "static getInt (Ljava/lang/String;I)I",
        "static getLeftItem ()Ljava/lang/String;",
        "static getMiddleItem (I)Ljava/lang/String;",
        "static getRightItem ()Ljava/lang/String;",
        "static isGame ()Z",
        "static getGameId ()I",
        "static setGameId (I)V",
        "static cppGetContext ()Ljava/lang/Object;",
        "instance goToOtherActivity (I)V",
        "instance goBack (I)V",
        "static setProxyActivity (Ljava/lang/String;I)V",
        "static terminateProcess ()V",
    };

    private static final String[] TEST_SUPPORT = {
        "static configureForTests (Ljava/lang/String;I)V",
        "static takeCallLog ()[Ljava/lang/String;",
        "static storeAsJson ()Ljava/lang/String;",
        "static takeComeBackRequest ()Z",
    };

    private static void signatures(Check check) {
        Set<String> offered = publicMethods(GamesActivity.class);
        for (String method : BRIDGE) {
            check.that(offered.contains(method), "the host offers " + method);
        }
        for (String method : TEST_SUPPORT) {
            check.that(offered.contains(method), "the host offers " + method);
        }
    }

    private static void lackingHost(Check check, Path jar) {
        URL url;
        try {
            url = jar.toUri().toURL();
        } catch (MalformedURLException e) {
            throw new IllegalArgumentException(e);
        }
        try (URLClassLoader loader = new URLClassLoader(new URL[] {url}, null)) {
            Class<?> lacking = Class.forName(HOST_CLASS, false, loader);
            Set<String> names = new TreeSet<>();
            for (Method method : lacking.getDeclaredMethods()) {
                names.add(method.getName());
            }
            for (String method : BRIDGE) {
                String name = method.split(" ")[1];
                check.that(!names.contains(name), "the lacking host has no method " + name);
            }
            Set<String> offered = publicMethods(lacking);
            for (String method : TEST_SUPPORT) {
                check.that(offered.contains(method), "the lacking host offers " + method);
            }
            check.that(names.contains("describeHost"), "the lacking host has an unrelated method");
            check.that(loads(loader, "org.tvk.lorin.kestle.sw.GamesRenderer"),
                    "the lacking host's jar holds the renderer too");
            check.that(!loads(loader, "org.tvk.lorin.kestle.sw.ProgressStore"),
                    "the lacking host's jar holds no store");
        } catch (ReflectiveOperationException | java.io.IOException e) {
            check.that(false, "the lacking host loads from " + jar + ": " + e);
        }
    }

    private static boolean loads(ClassLoader loader, String name) {
        try {
            Class.forName(name, false, loader);
            return true;
        } catch (ClassNotFoundException e) {
            return false;
        }
    }

    /** Public methods as "static NAME SIGNATURE" or "instance NAME SIGNATURE". */
    private static Set<String> publicMethods(Class<?> type) {
        Set<String> methods = new TreeSet<>();
        for (Method method : type.getDeclaredMethods()) {
            if (!Modifier.isPublic(method.getModifiers())) {
                continue;
            }
            StringBuilder signature = new StringBuilder("(");
            for (Class<?> parameter : method.getParameterTypes()) {
                signature.append(descriptor(parameter));
            }
            signature.append(')').append(descriptor(method.getReturnType()));
            String kind = Modifier.isStatic(method.getModifiers()) ? "static" : "instance";
            methods.add(kind + " " + method.getName() + " " + signature);
        }
        return methods;
    }

    private static String descriptor(Class<?> type) {
        if (type.isArray()) {
            return "[" + descriptor(type.getComponentType());
        }
        if (type == int.class) {
            return "I";
        }
        if (type == boolean.class) {
            return "Z";
        }
        if (type == void.class) {
            return "V";
        }
        if (type.isPrimitive()) {
            throw new IllegalArgumentException("no descriptor needed so far for " + type);
        }
        return "L" + type.getName().replace('.', '/') + ";";
    }
}
