/*
 * Looks up Java methods and logs Java exceptions for native code, around one process-wide VM
 * pointer that setJavaVM() must store before a lookup can succeed. staticMethod() and
 * instanceMethod() share lookUp(), which takes the thread's environment from env(), drops a
 * leftover exception, then resolves the class and the method. After calling the method, a caller
 * can pass the same environment to clearPendingException(), which turns a thrown exception into a
 * log line.
 */
#include "platform/jni/JniSupport.h"

#include "platform/base/Log.h"

#include <atomic>
#include <string>

namespace engine::jni {

namespace {

std::atomic<JavaVM*> currentVM{nullptr};

// The text of a Java exception (its toString()), or a fixed text when even that fails.
std::string describe(JNIEnv* env, jthrowable exception) {
    std::string text = "a Java exception";
    jclass type = env->GetObjectClass(exception);
    jmethodID toString =
        type ? env->GetMethodID(type, "toString", "()Ljava/lang/String;") : nullptr;
    auto* description =
        toString ? static_cast<jstring>(env->CallObjectMethod(exception, toString)) : nullptr;
    // Reached with an exception pending when GetMethodID failed or toString() itself threw; `text`
    // then keeps its fixed wording.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    } else if (description) {
        if (const char* chars = env->GetStringUTFChars(description, nullptr)) {
            text = chars;
            env->ReleaseStringUTFChars(description, chars);
        }
    }
    if (description) {
        env->DeleteLocalRef(description);
    }
    if (type) {
        env->DeleteLocalRef(type);
    }
    return text;
}

// A failed lookup leaves a pending NoClassDefFoundError or NoSuchMethodError; it only means
// "not found" here.
void forgetLookupFailure(JNIEnv* env) {
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    }
}

template <class Lookup> MethodInfo lookUp(const char* classPath, Lookup getMethodId) {
    MethodInfo info;
    info.env = env();
    if (!info.env) {
        return info;
    }
    // JNI looks nothing up while an exception is pending: one that an earlier call left behind
    // is reported and dropped first.
    clearPendingException(info.env, "an earlier Java call");
    info.classRef = info.env->FindClass(classPath);
    if (!info.classRef) {
        forgetLookupFailure(info.env);
        return info;
    }
    // The one step where static and instance lookups differ: JNI finds each kind only through its
    // own function.
    info.method = getMethodId(info.env, info.classRef);
    if (!info.method) {
        forgetLookupFailure(info.env);
        info.env->DeleteLocalRef(info.classRef);
        info.classRef = nullptr;
        return info;
    }
    info.found = true;
    return info;
}

} // namespace

void setJavaVM(JavaVM* vm) {
    currentVM = vm;
}

JavaVM* javaVM() {
    return currentVM;
}

JNIEnv* env() {
    // Read once, so that the null check and the calls below use the same pointer even if
    // setJavaVM() runs meanwhile.
    JavaVM* vm = currentVM;
    if (!vm) {
        return nullptr;
    }
    void* threadEnv = nullptr;
    const jint state = vm->GetEnv(&threadEnv, JNI_VERSION_1_6);
    if (state == JNI_OK) {
        return static_cast<JNIEnv*>(threadEnv);
    }
    // Only a detached thread can be helped by attaching it; another state, such as an unsupported
    // JNI version, yields null.
    if (state != JNI_EDETACHED) {
        logTagged("engine", "the Java VM gives no JNI environment (error %d)", state);
        return nullptr;
    }
    JNIEnv* attached = nullptr;
#ifdef __ANDROID__
    // Android's jni.h declares this parameter as JNIEnv**, the JDK's as void**, hence the cast in
    // the other branch.
    const jint result = vm->AttachCurrentThread(&attached, nullptr);
#else
    const jint result = vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr);
#endif
    if (result != JNI_OK) {
        logTagged("engine", "cannot attach this thread to the Java VM (error %d)", result);
        return nullptr;
    }
    return attached;
}

MethodInfo staticMethod(const char* classPath, const char* name, const char* signature) {
    return lookUp(classPath,
                  [&](JNIEnv* e, jclass c) { return e->GetStaticMethodID(c, name, signature); });
}

MethodInfo instanceMethod(const char* classPath, const char* name, const char* signature) {
    return lookUp(classPath,
                  [&](JNIEnv* e, jclass c) { return e->GetMethodID(c, name, signature); });
}

bool clearPendingException(JNIEnv* env, const char* what) {
    if (!env || !env->ExceptionCheck()) {
        return false;
    }
    // The reference is taken before the clear, which would lose the exception, and describe() runs
    // after it, because JNI forbids most calls while one is pending.
    jthrowable exception = env->ExceptionOccurred();
    env->ExceptionClear();
    const std::string text = exception ? describe(env, exception) : "a Java exception";
    if (exception) {
        env->DeleteLocalRef(exception);
    }
    logTagged("engine", "%s threw %s", what, text.c_str());
    return true;
}

} // namespace engine::jni
