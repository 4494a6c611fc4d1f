/*
 * Translates JNI calls into calls on LibraryContext: Java arrays and strings become C++ values on
 * the way in, and optional texts become a Java string or null on the way out. Each exported
 * function runs its body as a lambda through guardEntry(), which gets the entry's name and, for
 * functions with a result, a fallback value. The settings functions write into the context's
 * engine configuration, which is read when nativeInit starts the engine, so they have to be called
 * before it. Frames, touches and keys have an effect only after nativeInit.
 */
#include "entry/NativeEntryPoints.h"

#include "entry/EntryGuard.h"
#include "entry/LibraryContext.h"
#include "host/JavaText.h"
#include "platform/base/Log.h"
#include "platform/jni/JniSupport.h"
#include "platform/render/Backend.h"

// The host's own declarations: a native method whose signature drifted from Java fails here.
#include "org_tvk_lorin_kestle_sw_GamesRenderer.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::TouchPhase;

// The touches of three parallel Java arrays, as far as all three reach.
engine::TouchSet readTouches(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys) {
    // JNI does not allow asking a null array for its length, so a missing array yields an empty
    // set.
    if (ids == nullptr || xs == nullptr || ys == nullptr) {
        return {};
    }
    // The shortest array sets the count: with 3 ids, 2 xs and 3 ys, two touches are read. A longer
    // range would make the region calls below raise a Java exception.
    const jsize count =
        std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    std::vector<jint> idValues(static_cast<std::size_t>(count));
    std::vector<jfloat> xValues(idValues.size());
    std::vector<jfloat> yValues(idValues.size());
    // The region calls copy into the vectors, so no array elements stay pinned and nothing has to
    // be released afterwards.
    env->GetIntArrayRegion(ids, 0, count, idValues.data());
    env->GetFloatArrayRegion(xs, 0, count, xValues.data());
    env->GetFloatArrayRegion(ys, 0, count, yValues.data());
    engine::TouchSet touches;
    touches.reserve(idValues.size());
    for (std::size_t i = 0; i < idValues.size(); ++i) {
        // Entries with the same index in the three arrays make up one touch.
        touches.push_back({idValues[i], {xValues[i], yValues[i]}});
    }
    return touches;
}

// Shared by the four touch entries, which differ only in the phase. Touches that come before the
// application has launched are read here and then dropped by LibraryContext::touches().
void deliverTouches(TouchPhase phase, JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys) {
    LibraryContext::instance().touches(phase, readTouches(env, ids, xs, ys));
}

// An absent text becomes Java's null, which the host can tell from an empty string. The text is
// passed as a C string and therefore ends at its first zero byte.
jstring newStringOrNull(JNIEnv* env, const std::optional<std::string>& text) {
    return text ? JavaText::newString(env, text->c_str()) : nullptr;
}

} // namespace

extern "C" {

// The VM accepts the library only when a JNI version it knows is returned. JNI_ERR is not one, so
// the fallback makes the loading fail.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    return guardEntry("JNI_OnLoad", static_cast<jint>(JNI_ERR), [&] {
        engine::jni::setJavaVM(vm);
        return static_cast<jint>(JNI_VERSION_1_4);
    });
}

// Serves both the first surface and later ones; surfaceCreated() works out from the engine's state
// which case it is.
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeInit(JNIEnv* /*env*/,
                                                                             jobject /*self*/,
                                                                             jint width,
                                                                             jint height) {
    guardEntry("nativeInit", [&] { LibraryContext::instance().surfaceCreated(width, height); });
}

// Does nothing until nativeInit has launched the application, so an early frame callback has no
// effect.
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeRender(JNIEnv* /*env*/,
                                                                               jobject /*self*/) {
    guardEntry("nativeRender", [&] { LibraryContext::instance().renderFrame(); });
}

JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeTouchesBegin(
    JNIEnv* env, jobject /*self*/, jintArray ids, jfloatArray xs, jfloatArray ys) {
    guardEntry("nativeTouchesBegin", [&] { deliverTouches(TouchPhase::Began, env, ids, xs, ys); });
}

JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeTouchesMove(
    JNIEnv* env, jobject /*self*/, jintArray ids, jfloatArray xs, jfloatArray ys) {
    guardEntry("nativeTouchesMove", [&] { deliverTouches(TouchPhase::Moved, env, ids, xs, ys); });
}

JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeTouchesEnd(
    JNIEnv* env, jobject /*self*/, jintArray ids, jfloatArray xs, jfloatArray ys) {
    guardEntry("nativeTouchesEnd", [&] { deliverTouches(TouchPhase::Ended, env, ids, xs, ys); });
}

// Has a phase of its own, so that the director can tell a gesture the system broke off from a
// finger that was lifted.
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeTouchesCancel(
    JNIEnv* env, jobject /*self*/, jintArray ids, jfloatArray xs, jfloatArray ys) {
    guardEntry("nativeTouchesCancel",
               [&] { deliverTouches(TouchPhase::Cancelled, env, ids, xs, ys); });
}

JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeKeyBack(JNIEnv* /*env*/,
                                                                                jobject /*self*/) {
    guardEntry("nativeKeyBack", [&] { LibraryContext::instance().backKey(); });
}

JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeOnPause(JNIEnv* /*env*/,
                                                                                jobject /*self*/) {
    guardEntry("nativeOnPause", [&] { LibraryContext::instance().enteredBackground(); });
}

JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeOnResume(JNIEnv* /*env*/,
                                                                                 jobject /*self*/) {
    guardEntry("nativeOnResume", [&] { LibraryContext::instance().willEnterForeground(); });
}

// Changes the stored configuration only. With an engine already running, the new root waits until
// the next engine start, and nativeShutdown before that discards it.
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetAssetRoot(
    JNIEnv* env, jclass /*type*/, jstring path) {
    guardEntry("nativeSetAssetRoot", [&] {
        // When no text comes back, the earlier root stays.
        if (std::optional<std::string> root = JavaText::toUtf8(env, path)) {
            LibraryContext::instance().engineConfig().assetRoot = *root;
        }
    });
}

JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetHeadless(
    JNIEnv* /*env*/, jclass /*type*/, jboolean headless) {
    guardEntry("nativeSetHeadless", [&] {
        engine::EngineConfig& config = LibraryContext::instance().engineConfig();
        // The one flag sets two settings: true gives headless without audio output, false gives a
        // window with it. Each call overwrites both.
        config.headless = headless == JNI_TRUE;
        // A window on the desktop plays sound; a headless run stays silent.
        config.audioOutput = !config.headless;
    });
}

// This flag is kept in the context beside the engine configuration; start() combines it with the
// headless setting, so the two may be set in either order.
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetDrawEveryFrame(
    JNIEnv* /*env*/, jclass /*type*/, jboolean every) {
    guardEntry("nativeSetDrawEveryFrame",
               [&] { LibraryContext::instance().setDrawEveryFrame(every == JNI_TRUE); });
}

JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetRenderer(JNIEnv* env,
                                                                                    jclass /*type*/,
                                                                                    jstring name) {
    guardEntry("nativeSetRenderer", [&] {
        const std::optional<std::string> text = JavaText::toUtf8(env, name);
        // A missing name skips the lookup and ends up in the same refusal as an unknown one.
        const std::optional<engine::Backend> backend =
            text ? engine::backendNamed(*text) : std::nullopt;
        if (!backend) {
            // The configured backend is itself optional; while it is empty no choice has been
            // made, and the log line says "the default".
            const std::optional<engine::Backend> kept =
                LibraryContext::instance().engineConfig().backend;
            engine::logTagged("engine", "unknown renderer \"%s\": keeping %s",
                              text ? text->c_str() : "null",
                              kept ? engine::nameOf(*kept) : "the default");
            // Leaving here keeps the earlier choice, which the assignment below would overwrite.
            return;
        }
        LibraryContext::instance().engineConfig().backend = *backend;
    });
}

// The value is seconds of game time per frame: with 0.05, twenty frames make one second however
// fast they are drawn. The context starts out with 0.
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetFixedStep(
    JNIEnv* /*env*/, jclass /*type*/, jdouble seconds) {
    guardEntry("nativeSetFixedStep",
               [&] { LibraryContext::instance().engineConfig().fixedStep = seconds; });
}

JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetSeed(JNIEnv* /*env*/,
                                                                                jclass /*type*/,
                                                                                jlong seed) {
    guardEntry("nativeSetSeed", [&] {
        // The cast keeps the value modulo 2^32: 4294967301 becomes 5, and -1 becomes 4294967295.
        LibraryContext::instance().engineConfig().seed = static_cast<std::uint32_t>(seed);
    });
}

// Goes straight to the log and not through LibraryContext, so it creates no context and need not
// wait for an engine start.
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetLogWarningsOnly(
    JNIEnv* /*env*/, jclass /*type*/, jboolean warningsOnly) {
    guardEntry("nativeSetLogWarningsOnly",
               [&] { engine::setEchoWarningsOnly(warningsOnly == JNI_TRUE); });
}

JNIEXPORT jboolean JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSaveScreenshot(
    JNIEnv* env, jclass /*type*/, jstring pngPath) {
    return guardEntry("nativeSaveScreenshot", static_cast<jboolean>(JNI_FALSE), [&] {
        const std::optional<std::string> path = JavaText::toUtf8(env, pngPath);
        // && binds tighter than ?:, so without a path the answer is JNI_FALSE and the context is
        // not touched.
        return path && LibraryContext::instance().saveScreenshot(*path) ? JNI_TRUE : JNI_FALSE;
    });
}

JNIEXPORT jstring JNICALL
Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeDumpScene(JNIEnv* env, jclass /*type*/) {
    // The cast gives the null fallback the type jstring, matching what the lambda returns.
    return guardEntry("nativeDumpScene", static_cast<jstring>(nullptr),
                      [&] { return newStringOrNull(env, LibraryContext::instance().dumpScene()); });
}

// The host calls this repeatedly until it gets null, as each call returns a single event.
JNIEXPORT jstring JNICALL
Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativePollWindowEvent(JNIEnv* env, jclass /*type*/) {
    return guardEntry("nativePollWindowEvent", static_cast<jstring>(nullptr), [&] {
        return newStringOrNull(env, LibraryContext::instance().pollWindowEvent());
    });
}

// False also before the first launch, so a host loop may test it from the start.
JNIEXPORT jboolean JNICALL
Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeHasEnded(JNIEnv* /*env*/, jclass /*type*/) {
    return guardEntry("nativeHasEnded", static_cast<jboolean>(JNI_FALSE),
                      [&] { return LibraryContext::instance().hasEnded() ? JNI_TRUE : JNI_FALSE; });
}

// Calls the static function directly, so no context is created just to be destroyed. Settings made
// earlier are lost with the context and must be made again before the next nativeInit.
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeShutdown(JNIEnv* /*env*/,
                                                                                 jclass /*type*/) {
    guardEntry("nativeShutdown", [&] { LibraryContext::shutdown(); });
}

} // extern "C"
