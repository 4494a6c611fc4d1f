/*
 * Tests the JNI helpers against a real Java VM running inside the test process. The VM is created
 * on first use and kept, and the fixture hands it to the helpers before each test. A test then
 * looks up methods of a small Java class, calls them through the returned environment and deletes
 * the local class reference it was given. Further cases cover failed lookups, pending exceptions,
 * a second thread and having no VM at all.
 */
#include "platform/jni/JniSupport.h"

#include "platform/base/Log.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {
namespace {

constexpr const char* lookups = "enginetest/Lookups";

// One Java VM for the whole process (a process cannot create a second one).
JavaVM* processVM() {
    // The static initialiser runs once, so a failed creation is remembered as null and later tests
    // fail in SetUp without trying again.
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + ENGINE_TEST_CLASS_PATH;
        JavaVMOption options[2] = {};
        // The option points into classPath's buffer, so the string has to outlive the
        // JNI_CreateJavaVM call.
        options[0].optionString = classPath.data();
        // Makes the VM use fewer operating system signals, leaving them to the test process.
        options[1].optionString = const_cast<char*>("-Xrs");
        JavaVMInitArgs arguments{};
        arguments.version = JNI_VERSION_1_6;
        arguments.nOptions = 2;
        arguments.options = options;
        // With JNI_FALSE an option the VM does not know makes creation fail instead of being
        // skipped.
        arguments.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        void* env = nullptr;
        return JNI_CreateJavaVM(&created, &env, &arguments) == JNI_OK ? created : nullptr;
    }();
    return vm;
}

class JniSupportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(processVM(), nullptr);
        // Set again for each test because one test replaces the VM with null; this keeps the tests
        // independent of their order.
        jni::setJavaVM(processVM());
    }
};

TEST_F(JniSupportTest, FindsStaticAndInstanceMethods) {
    const jni::MethodInfo answer = jni::staticMethod(lookups, "answer", "()I");
    ASSERT_TRUE(answer.found);
    ASSERT_NE(answer.classRef, nullptr);
    EXPECT_EQ(answer.env->CallStaticIntMethod(answer.classRef, answer.method), 42);
    // The test's thread does not return to Java after each test, so local references are not
    // released for it and are deleted by hand.
    answer.env->DeleteLocalRef(answer.classRef);

    const jni::MethodInfo twice = jni::instanceMethod(lookups, "twice", "(I)I");
    ASSERT_TRUE(twice.found);
    JNIEnv* env = twice.env;
    jobject object =
        env->NewObject(twice.classRef, env->GetMethodID(twice.classRef, "<init>", "()V"));
    EXPECT_EQ(env->CallIntMethod(object, twice.method, 21), 42);
    env->DeleteLocalRef(object);
    env->DeleteLocalRef(twice.classRef);
}

// One lookup that must fail; `instance` selects which of the two lookup functions is tried.
struct Missing {
    const char* classPath;
    const char* name;
    const char* signature;
    bool instance;
};

TEST_F(JniSupportTest, AMissingClassOrMethodIsNotFoundWithNothingPending) {
    const std::vector<Missing> cases = {
        {"enginetest/Nowhere", "answer", "()I", false},
        {lookups, "question", "()I", false},
        {lookups, "answer", "()J", false},
        // An instance method is not a static one, and the other way round.
        {lookups, "twice", "(I)I", false},
        {lookups, "answer", "()I", true},
    };
    for (const Missing& missing : cases) {
        const jni::MethodInfo info =
            missing.instance
                ? jni::instanceMethod(missing.classPath, missing.name, missing.signature)
                : jni::staticMethod(missing.classPath, missing.name, missing.signature);
        EXPECT_FALSE(info.found) << missing.classPath << "." << missing.name;
        EXPECT_EQ(info.classRef, nullptr);
        // The environment is still supplied when the lookup fails, and the next line needs it to
        // ask about exceptions. JNI's own failed lookups leave one pending, so the helper has to
        // clear it.
        ASSERT_NE(info.env, nullptr);
        EXPECT_FALSE(info.env->ExceptionCheck()) << missing.name;
    }
}

TEST_F(JniSupportTest, AThrownExceptionIsLoggedAndCleared) {
    std::vector<std::string> lines;
    const LogCapture capture(
        [&](const std::string&, const std::string& line) { lines.push_back(line); });
    const jni::MethodInfo fail = jni::staticMethod(lookups, "fail", "()I");
    ASSERT_TRUE(fail.found);
    JNIEnv* env = fail.env;
    (void)env->CallStaticIntMethod(fail.classRef, fail.method);
    // DeleteLocalRef is among the few JNI calls allowed while an exception is pending.
    env->DeleteLocalRef(fail.classRef);

    EXPECT_TRUE(jni::clearPendingException(env, "Lookups.fail"));
    EXPECT_FALSE(env->ExceptionCheck());
    // The result tells whether there was anything to clear, so a second call returns false and
    // logs nothing more.
    EXPECT_FALSE(jni::clearPendingException(env, "Lookups.fail"));
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find("Lookups.fail"), std::string::npos);
    EXPECT_NE(lines[0].find("java.lang.IllegalStateException: host method failed"),
              std::string::npos);
}

TEST_F(JniSupportTest, AnExceptionLeftPendingIsClearedBeforeTheNextLookup) {
    std::vector<std::string> lines;
    const LogCapture capture(
        [&](const std::string&, const std::string& line) { lines.push_back(line); });
    const jni::MethodInfo fail = jni::staticMethod(lookups, "fail", "()I");
    ASSERT_TRUE(fail.found);
    (void)fail.env->CallStaticIntMethod(fail.classRef, fail.method);
    fail.env->DeleteLocalRef(fail.classRef);
    ASSERT_TRUE(fail.env->ExceptionCheck());

    // JNI does not allow a class lookup while an exception is pending, so the helper must clear
    // the old one first. It also logs it, which gives the single line checked below.
    const jni::MethodInfo answer = jni::staticMethod(lookups, "answer", "()I");
    ASSERT_TRUE(answer.found);
    EXPECT_FALSE(answer.env->ExceptionCheck());
    EXPECT_EQ(answer.env->CallStaticIntMethod(answer.classRef, answer.method), 42);
    answer.env->DeleteLocalRef(answer.classRef);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find("host method failed"), std::string::npos);
}

TEST_F(JniSupportTest, AnotherThreadIsAttachedOnDemand) {
    bool found = false;
    std::thread other([&] {
        const jni::MethodInfo answer = jni::staticMethod(lookups, "answer", "()I");
        found = answer.found;
        if (answer.found) {
            // Must come before the detach, after which this thread's environment is no longer
            // valid.
            answer.env->DeleteLocalRef(answer.classRef);
        }
        // JNI requires an attached native thread to detach before it exits.
        processVM()->DetachCurrentThread();
    });
    // The join also makes it correct to read `found` here without a lock.
    other.join();
    EXPECT_TRUE(found);
}

TEST_F(JniSupportTest, WithoutAVirtualMachineNothingIsFound) {
    jni::setJavaVM(nullptr);
    EXPECT_EQ(jni::env(), nullptr);
    EXPECT_FALSE(jni::staticMethod(lookups, "answer", "()I").found);
    EXPECT_FALSE(jni::clearPendingException(nullptr, "nothing"));
}

} // namespace
} // namespace engine::testing
