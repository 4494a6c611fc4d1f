#pragma once

#include <jni.h>

// The functions the Java host calls: JNI_OnLoad when it loads libgames.so, and the native
// methods of org.tvk.lorin.kestle.sw.GamesRenderer. All but JNI_OnLoad run on the renderer
// thread. They are plain C functions, so a test may call them directly with a null `self`.
extern "C" {

// Hands the Java VM to the engine's JNI support; returns JNI_VERSION_1_4.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

// --- instance methods --------------------------------------------------------------------
// The GL surface was created with this size in pixels; a second call means re-created.
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeInit(JNIEnv* env,
                                                                             jobject self,
                                                                             jint width,
                                                                             jint height);
// Runs and draws one frame.
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeRender(JNIEnv* env,
                                                                               jobject self);
// Touches with ids and positions in window pixels, origin top-left; the three arrays are
// read up to the length of the shortest.
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeTouchesBegin(
    JNIEnv* env, jobject self, jintArray ids, jfloatArray xs, jfloatArray ys);
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeTouchesMove(
    JNIEnv* env, jobject self, jintArray ids, jfloatArray xs, jfloatArray ys);
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeTouchesEnd(
    JNIEnv* env, jobject self, jintArray ids, jfloatArray xs, jfloatArray ys);
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeTouchesCancel(
    JNIEnv* env, jobject self, jintArray ids, jfloatArray xs, jfloatArray ys);
// The device back key.
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeKeyBack(JNIEnv* env,
                                                                                jobject self);
// The application goes to the background / comes back.
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeOnPause(JNIEnv* env,
                                                                                jobject self);
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeOnResume(JNIEnv* env,
                                                                                 jobject self);

// --- static methods: desktop and test extras ---------------------------------------------
// Engine settings; they take effect at the first nativeInit after start or shutdown.
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetAssetRoot(JNIEnv* env,
                                                                                     jclass type,
                                                                                     jstring path);
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetHeadless(
    JNIEnv* env, jclass type, jboolean headless);
// Headless runs draw only for a screenshot unless this asks for every frame (a window always
// draws every frame).
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetDrawEveryFrame(
    JNIEnv* env, jclass type, jboolean every);
// The backend asked for by name: "gles" (OpenGL ES 2 where a context can be had, else software)
// or "software"; any other word is refused with a log line and changes nothing. Without a
// call, GLES draws unless the GL driver is a software rasterizer (then the software renderer).
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetRenderer(JNIEnv* env,
                                                                                    jclass type,
                                                                                    jstring name);
// Seconds per frame; 0 follows the real clock.
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetFixedStep(
    JNIEnv* env, jclass type, jdouble seconds);
// The random source's seed (its low 32 bits).
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetSeed(JNIEnv* env,
                                                                                jclass type,
                                                                                jlong seed);
// Any time: true sends only the warnings of the log to standard error, false every line.
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetLogWarningsOnly(
    JNIEnv* env, jclass type, jboolean warningsOnly);
// Writes the current picture as PNG (drawn first if frames ran without drawing); false if
// that failed.
JNIEXPORT jboolean JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSaveScreenshot(
    JNIEnv* env, jclass type, jstring pngPath);
// The scene dump as JSON text, or null before the library started.
JNIEXPORT jstring JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeDumpScene(JNIEnv* env,
                                                                                     jclass type);
// The next window event ("down ID X Y", "move ID X Y", "up ID X Y", "back", "lose-context",
// "pause", "resume", "resize W H", "quit"), or null.
JNIEXPORT jstring JNICALL
Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativePollWindowEvent(JNIEnv* env, jclass type);
// Whether the library has ended the application.
JNIEXPORT jboolean JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeHasEnded(JNIEnv* env,
                                                                                     jclass type);
// Ends the engine cleanly and forgets all state; the next nativeInit starts afresh.
JNIEXPORT void JNICALL Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeShutdown(JNIEnv* env,
                                                                                 jclass type);
}
