#pragma once

#include <jni.h>
#include <string>
#include <vector>

// The one Java VM of a test process, with a host's classes on its class path, and the
// set-up and inspection statics of its host activity class. The VM is created on first use,
// so listing a suite's tests starts no VM, and lives until the process ends.
class HostJvm {
  public:
    HostJvm() = delete;

    // The class path of the host jar; set by the suite's main before any test runs.
    static void setClassPath(std::string classPath);

    [[nodiscard]] static JavaVM* vm();
    // The JNIEnv of the test thread, which created the VM.
    [[nodiscard]] static JNIEnv* env();

    // GamesActivity.configureForTests: a fresh host with progress in `storePath` that names
    // `game`, with no calls recorded.
    static void configureForTests(const std::string& storePath, int game);
    // GamesActivity.takeCallLog: the bridge calls made since the last take, oldest first.
    [[nodiscard]] static std::vector<std::string> takeCallLog();
    // GamesActivity.storeAsJson: the stored progress, e.g. {"Dots_level": 2}.
    [[nodiscard]] static std::string storeAsJson();
    // GamesActivity.takeComeBackRequest: true once after the library asked the host to leave.
    [[nodiscard]] static bool takeComeBackRequest();
    // GamesActivity.setGameId: the game the next loading screen starts (recorded as a call).
    static void setGameId(int id);
};

// Releases every local reference made between its construction and its end, as the VM does
// when a native method returns to Java.
class LocalFrame {
  public:
    explicit LocalFrame(JNIEnv* env, jint capacity = 32);
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame();

  private:
    JNIEnv* env_;
};
