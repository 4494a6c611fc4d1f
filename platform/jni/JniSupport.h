#pragma once

#include <jni.h>

namespace engine::jni {

// Keeps the Java VM handed to JNI_OnLoad, for the life of the process.
void setJavaVM(JavaVM* vm);
[[nodiscard]] JavaVM* javaVM();

// The JNIEnv of the current thread (attaching the thread if needed), or null without a VM.
[[nodiscard]] JNIEnv* env();

// A looked-up Java method with the local class reference it belongs to. `found` is false when
// the class or the method does not exist; every pending Java exception has then been cleared
// and there is no class reference to delete. An exception left pending by an earlier call is
// logged and cleared before the lookup, found or not.
struct MethodInfo {
    JNIEnv* env = nullptr;
    jclass classRef = nullptr; // local reference; the caller deletes it
    jmethodID method = nullptr;
    bool found = false;
};

// Looks up a static method by class path ("org/x/Y"), name and JNI signature.
[[nodiscard]] MethodInfo staticMethod(const char* classPath, const char* name,
                                      const char* signature);
// Looks up an instance method.
[[nodiscard]] MethodInfo instanceMethod(const char* classPath, const char* name,
                                        const char* signature);

// Clears a pending Java exception after a call (logging it); returns true if there was one,
// so the caller can yield its default result.
bool clearPendingException(JNIEnv* env, const char* what);

} // namespace engine::jni
