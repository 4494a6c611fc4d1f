#include "host/JavaText.h"
#include "host/PooledText.h"
#include "host/RunJava.h"
#include "platform/base/Log.h"
#include "platform/jni/JniSupport.h"

#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr const char* kHostClass = "org/tvk/lorin/kestle/sw/GamesActivity";

// A looked-up method of the host class; deletes the class reference when it goes.
class HostMethod {
  public:
    [[nodiscard]] static HostMethod findStatic(const char* name, const char* signature) {
        return HostMethod(engine::jni::staticMethod(kHostClass, name, signature), name);
    }
    [[nodiscard]] static HostMethod findInstance(const char* name, const char* signature) {
        return HostMethod(engine::jni::instanceMethod(kHostClass, name, signature), name);
    }
    HostMethod(const HostMethod&) = delete;
    HostMethod& operator=(const HostMethod&) = delete;
    ~HostMethod() {
        if (info_.env != nullptr && info_.classRef != nullptr) {
            info_.env->DeleteLocalRef(info_.classRef);
        }
    }

    [[nodiscard]] bool found() const { return info_.found; }
    [[nodiscard]] JNIEnv* env() const { return info_.env; }
    [[nodiscard]] jclass classRef() const { return info_.classRef; }
    [[nodiscard]] jmethodID id() const { return info_.method; }
    // Clears an exception the host method threw, so that no later JNI call runs with one
    // pending; true if it threw, and the caller then yields its default result.
    bool clearException() const { return engine::jni::clearPendingException(env(), name_); }

  private:
    HostMethod(engine::jni::MethodInfo info, const char* name) : info_(info), name_(name) {}

    engine::jni::MethodInfo info_;
    const char* name_;
};

// A new Java string made from a C string (null stays null); deletes its local reference when
// it goes.
class JavaString {
  public:
    JavaString(JNIEnv* env, const char* text)
        : env_(env), string_(JavaText::newString(env, text)),
          failed_(text != nullptr && string_ == nullptr) {}
    JavaString(const JavaString&) = delete;
    JavaString& operator=(const JavaString&) = delete;
    ~JavaString() {
        if (string_ != nullptr) {
            env_->DeleteLocalRef(string_);
        }
    }
    [[nodiscard]] jstring get() const { return string_; }
    // Whether the VM could not make the string; its exception is pending, and the host method
    // is then not called.
    [[nodiscard]] bool failed() const { return failed_; }

  private:
    JNIEnv* env_;
    jstring string_;
    bool failed_;
};

// The UTF-8 text of a string returned by the host, or null; deletes the returned reference.
const char* takeText(JNIEnv* env, jstring string) {
    const std::optional<std::string> text = JavaText::toUtf8(env, string);
    if (string != nullptr) {
        env->DeleteLocalRef(string);
    }
    return text ? PooledText::keep(*text) : nullptr;
}

int callStaticInt(const char* name) {
    HostMethod method = HostMethod::findStatic(name, "()I");
    if (!method.found()) {
        return 0;
    }
    const jint result = method.env()->CallStaticIntMethod(method.classRef(), method.id());
    return method.clearException() ? 0 : result;
}

void callStaticVoidWithInt(const char* name, int value) {
    HostMethod method = HostMethod::findStatic(name, "(I)V");
    if (!method.found()) {
        return;
    }
    method.env()->CallStaticVoidMethod(method.classRef(), method.id(), static_cast<jint>(value));
    method.clearException();
}

void callStaticVoidWithStringAndInt(const char* name, const char* text, int value) {
    HostMethod method = HostMethod::findStatic(name, "(Ljava/lang/String;I)V");
    if (!method.found()) {
        return;
    }
    JavaString javaText(method.env(), text);
    if (javaText.failed()) {
        method.clearException();
        return;
    }
    method.env()->CallStaticVoidMethod(method.classRef(), method.id(), javaText.get(),
                                       static_cast<jint>(value));
    method.clearException();
}

template <class... Args>
const char* callStaticText(const char* name, const char* signature, Args... args) {
    HostMethod method = HostMethod::findStatic(name, signature);
    if (!method.found()) {
        return nullptr;
    }
    auto* result = static_cast<jstring>(
        method.env()->CallStaticObjectMethod(method.classRef(), method.id(), args...));
    if (method.clearException()) {
        return nullptr;
    }
    const char* text = takeText(method.env(), result);
    // The VM may have run out of memory for the characters.
    return method.clearException() ? nullptr : text;
}

} // namespace

int RunJava::getSelectedGameJNI() {
    return callStaticInt("getSelectedGame");
}

void RunJava::setIntJNI(const char* key, int value) {
    callStaticVoidWithStringAndInt("setInt", key, value);
}

int RunJava::getIntJNI(const char* key, int defaultValue) {
    HostMethod method = HostMethod::findStatic("getInt", "(Ljava/lang/String;I)I");
    if (!method.found()) {
        return 0;
    }
    JavaString javaKey(method.env(), key);
    if (javaKey.failed()) {
        method.clearException();
        return 0;
    }
    const jint result = method.env()->CallStaticIntMethod(
        method.classRef(), method.id(), javaKey.get(), static_cast<jint>(defaultValue));
    return method.clearException() ? 0 : result;
}

const char* RunJava::getLeftItem() {
    return callStaticText("getLeftItem", "()Ljava/lang/String;");
}

const char* RunJava::getMiddleItem(int gameIndex) {
    return callStaticText("getMiddleItem", "(I)Ljava/lang/String;", static_cast<jint>(gameIndex));
}

const char* RunJava::getRightItem() {
    return callStaticText("getRightItem", "()Ljava/lang/String;");
}

bool RunJava::isGame() {
    HostMethod method = HostMethod::findStatic("isGame", "()Z");
    if (!method.found()) {
        return false;
    }
    const jboolean result = method.env()->CallStaticBooleanMethod(method.classRef(), method.id());
    return !method.clearException() && result == JNI_TRUE;
}

int RunJava::getGameId() {
    return callStaticInt("getGameId");
}

void RunJava::setGameId(int id) {
    callStaticVoidWithInt("setGameId", id);
}

void RunJava::goToOtherActivity(const char* which, int item) {
    HostMethod getContext = HostMethod::findStatic("cppGetContext", "()Ljava/lang/Object;");
    if (!getContext.found()) {
        return;
    }
    JNIEnv* env = getContext.env();
    jobject context = env->CallStaticObjectMethod(getContext.classRef(), getContext.id());
    if (getContext.clearException() || context == nullptr) {
        // Without an activity there is nothing to call the instance method on.
        return;
    }
    const bool back = which != nullptr && std::strcmp(which, "back") == 0;
    const char* leave = back ? "goBack" : "goToOtherActivity";
    HostMethod method = HostMethod::findInstance(leave, "(I)V");
    // A method of the host class called on an object of another class is undefined in JNI.
    const bool isActivity =
        method.found() && env->IsInstanceOf(context, method.classRef()) == JNI_TRUE;
    if (method.found() && !isActivity) {
        engine::logWarning("RunJava::goToOtherActivity: cppGetContext returned no %s; nothing "
                           "is opened",
                           kHostClass);
    }
    if (isActivity) {
        env->CallVoidMethod(context, method.id(), static_cast<jint>(item));
        method.clearException();
    }
    env->DeleteLocalRef(context);
}

void RunJava::setProxyActivity(const char* name, int value) {
    callStaticVoidWithStringAndInt("setProxyActivity", name, value);
}

void RunJava::terminateProcess() {
    HostMethod method = HostMethod::findStatic("terminateProcess", "()V");
    if (!method.found()) {
        return;
    }
    method.env()->CallStaticVoidMethod(method.classRef(), method.id());
    method.clearException();
}
