#pragma once

// The library's only way to reach its host. The build chooses one of two implementations, so
// that no game or screen knows which host it runs in:
// - RunJavaJni.cpp, for the Java host activity "org/tvk/lorin/kestle/sw/GamesActivity": every
//   operation looks up one Java method of the host class by name and JNI signature, calls it
//   on the current thread and converts the result. Local references it creates are deleted.
//   C string arguments reach the host as new Java strings with the same characters (a null
//   pointer as null); strings the host returns come back as UTF-8 (see JavaText.h).
// - RunJavaWeb.cpp, for the browser: every operation calls the method of the same name on the
//   page's host object (`Module.gamesHost`, web/host-bridge.js), with JavaScript strings and
//   numbers; the page has no activity object, so goToOtherActivity calls "goBack" or
//   "goToOtherActivity" on the host object itself.
// Either way, when the method is missing or throws (a Java exception is cleared, a JavaScript
// one logged as a warning), the operation yields the default result named below and the
// caller goes on. The signatures named below are the Java host's.
class RunJava {
  public:
    RunJava() = delete;

    // "getSelectedGame" "()I": the number of the game to run now (1 to 5); 0 when missing.
    [[nodiscard]] static int getSelectedGameJNI();

    // "setInt" "(Ljava/lang/String;I)V": stores `value` under `key`; nothing when missing.
    static void setIntJNI(const char* key, int value);
    // "getInt" "(Ljava/lang/String;I)I": the value stored under `key`, or `defaultValue` for a
    // key never written; 0 when missing.
    [[nodiscard]] static int getIntJNI(const char* key, int defaultValue);

    // The three end-screen thumbnails: picture file names relative to "thumbs/", as UTF-8, or
    // null when the method is missing or returns null. The text belongs to the engine's
    // autorelease pool: it stays valid until the pool drains at the end of the frame, so
    // callers copy it at once.
    // "getLeftItem" "()Ljava/lang/String;"
    [[nodiscard]] static const char* getLeftItem();
    // "getMiddleItem" "(I)Ljava/lang/String;", for the running game's number minus 1.
    [[nodiscard]] static const char* getMiddleItem(int gameIndex);
    // "getRightItem" "()Ljava/lang/String;"
    [[nodiscard]] static const char* getRightItem();

    // "isGame" "()Z": whether the middle thumbnail stands for one of the games; false when
    // missing.
    [[nodiscard]] static bool isGame();
    // "getGameId" "()I": the game the middle thumbnail starts; 0 when missing.
    [[nodiscard]] static int getGameId();
    // "setGameId" "(I)V": the game the next loading screen starts; nothing when missing.
    static void setGameId(int id);

    // Asks the host activity (from "cppGetContext" "()Ljava/lang/Object;") to leave: `which`
    // "back" (compared byte by byte) calls its "goBack" "(I)V" with `item`, anything else (null
    // included) its "goToOtherActivity" "(I)V". Nothing happens when a method is missing or the
    // host has no activity; a context object that is no instance of the host class is not
    // called either, and one warning says so.
    static void goToOtherActivity(const char* which, int item);

    // "setProxyActivity" "(Ljava/lang/String;I)V"; nothing when missing.
    static void setProxyActivity(const char* name, int value);
    // "terminateProcess" "()V"; nothing when missing.
    static void terminateProcess();
};
