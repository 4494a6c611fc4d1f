/*
 * Runs one Java VM inside the test process and wraps static methods of a host activity class as
 * plain C++ calls. The class path has to be stored before anything asks for the VM, because the
 * first request builds it and later requests get the same one. Each wrapper goes through one
 * template, which looks the method up by name and signature, runs a small lambda inside a local
 * reference frame and turns a missing method or a Java exception into a test failure. Results are
 * copied into C++ values before that frame ends, so no Java reference reaches the caller.
 */
#include "harness/HostJvm.h"

#include "host/JavaText.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

constexpr const char* kHostClass = "org/tvk/lorin/kestle/sw/GamesActivity";

// A function-local static exists from its first use, whatever the order of static initialisation.
// createJvm reads it once, so a path set after the VM exists changes nothing.
std::string& classPath() {
    static std::string path;
    return path;
}

struct Jvm {
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
};

Jvm createJvm() {
    if (classPath().empty()) {
        std::fprintf(stderr, "HostJvm: call HostJvm::setClassPath before the first test\n");
        std::abort();
    }
    // The option array points into this string, so it has to stay alive and unchanged until
    // JNI_CreateJavaVM returns.
    std::string classPathOption = "-Djava.class.path=" + classPath();
    // -Xrs leaves the process's signals to the test runner; a small heap keeps the VM's
    // reservations clear of the sanitizers' shadow memory.
    JavaVMOption options[] = {
        {classPathOption.data(), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-Xmx256m"), nullptr},
        {const_cast<char*>("-Djava.awt.headless=true"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(std::size(options));
    args.options = options;
    // An option the VM does not know makes the creation fail, and so abort below, instead of being
    // skipped silently.
    args.ignoreUnrecognized = JNI_FALSE;
    Jvm jvm;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&jvm.vm, &env, &args) != JNI_OK) {
        std::fprintf(stderr, "HostJvm: the Java VM could not be created\n");
        std::abort();
    }
    jvm.env = static_cast<JNIEnv*>(env);
    return jvm;
}

const Jvm& jvm() {
    static const Jvm created = createJvm();
    return created;
}

// Calls a static method of the host class; fails the test when the host lacks it or it threw.
// `call` returns the converted result, converting nothing once the method threw (no JNI call
// may follow a pending exception); its local references go with the frame.
template <class Call> auto callHost(const char* name, const char* signature, Call call) {
    JNIEnv* env = HostJvm::env();
    LocalFrame frame(env);
    jclass host = env->FindClass(kHostClass);
    jmethodID method = host != nullptr ? env->GetStaticMethodID(host, name, signature) : nullptr;
    if (method == nullptr) {
        env->ExceptionClear();
        ADD_FAILURE() << "the host class " << kHostClass << " has no static " << name << " "
                      << signature;
        // decltype does not run the call; it only gives the type to return empty: 0, false, an
        // empty string or an empty list.
        return decltype(call(env, host, method)){};
    }
    auto result = call(env, host, method);
    if (env->ExceptionCheck() == JNI_TRUE) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        ADD_FAILURE() << "the host method " << name << " threw";
    }
    return result;
}

std::string toString(JNIEnv* env, jstring text) {
    return JavaText::toUtf8(env, text).value_or(std::string());
}

} // namespace

void HostJvm::setClassPath(std::string path) {
    classPath() = std::move(path);
}

JavaVM* HostJvm::vm() {
    return jvm().vm;
}

JNIEnv* HostJvm::env() {
    return jvm().env;
}

void HostJvm::configureForTests(const std::string& storePath, int game) {
    callHost("configureForTests", "(Ljava/lang/String;I)V",
             [&](JNIEnv* e, jclass host, jmethodID method) {
                 e->CallStaticVoidMethod(host, method, JavaText::newString(e, storePath.c_str()),
                                         static_cast<jint>(game));
                 // callHost keeps the lambda's result in a variable, so a void Java method still
                 // needs some value here.
                 return 0;
             });
}

std::vector<std::string> HostJvm::takeCallLog() {
    return callHost(
        "takeCallLog", "()[Ljava/lang/String;", [](JNIEnv* e, jclass host, jmethodID method) {
            auto* calls = static_cast<jobjectArray>(e->CallStaticObjectMethod(host, method));
            std::vector<std::string> result;
            if (e->ExceptionCheck() == JNI_TRUE) {
                return result;
            }
            // A null array counts as an empty log; GetArrayLength must not be given null.
            const jsize count = calls != nullptr ? e->GetArrayLength(calls) : 0;
            for (jsize i = 0; i < count; ++i) {
                auto* call = static_cast<jstring>(e->GetObjectArrayElement(calls, i));
                result.push_back(toString(e, call));
                // Released in each round, since the log may hold more entries than the 32
                // references the frame reserves.
                e->DeleteLocalRef(call);
            }
            return result;
        });
}

std::string HostJvm::storeAsJson() {
    return callHost("storeAsJson", "()Ljava/lang/String;",
                    [](JNIEnv* e, jclass host, jmethodID method) {
                        auto* json = static_cast<jstring>(e->CallStaticObjectMethod(host, method));
                        return e->ExceptionCheck() == JNI_TRUE ? std::string() : toString(e, json);
                    });
}

bool HostJvm::takeComeBackRequest() {
    return callHost("takeComeBackRequest", "()Z", [](JNIEnv* e, jclass host, jmethodID method) {
        return e->CallStaticBooleanMethod(host, method) == JNI_TRUE;
    });
}

void HostJvm::setGameId(int id) {
    callHost("setGameId", "(I)V", [&](JNIEnv* e, jclass host, jmethodID method) {
        e->CallStaticVoidMethod(host, method, static_cast<jint>(id));
        return 0;
    });
}

LocalFrame::LocalFrame(JNIEnv* env, jint capacity) : env_(env) {
    if (env_->PushLocalFrame(capacity) != 0) {
        std::fprintf(stderr, "LocalFrame: the Java VM is out of memory\n");
        std::abort();
    }
}

LocalFrame::~LocalFrame() {
    // Null means that no reference is carried over into the outer frame.
    env_->PopLocalFrame(nullptr);
}
