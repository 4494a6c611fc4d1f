/*
 * Passes text both ways through RunJava and compares it exactly, then checks which context objects
 * are asked to leave. Outgoing keys are read back from the host's record as UTF-16 units, and
 * incoming picture names are compared as UTF-8 bytes. The context tests compare the recorded
 * calls, and one of them also counts warnings in the log, so leftovers from earlier calls have to
 * be cleared first.
 */
#include "harness/GameHarness.h"
#include "harness/HostJvm.h"
#include "host/RunJava.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Runs against a host whose strings are awkward (see text_host/): the bridge hands the host
// the characters of its UTF-8 text, whatever they are, and hands the library UTF-8 text of
// what the host returns.
namespace {

class HostText : public testing::Test {
  protected:
    void SetUp() override {
        // Launching calls the host too; those calls are dropped because the tests compare the
        // whole record.
        game.start(0);
        (void)game.takeHostCalls();
    }
    GameHarness game;
};

// One text to send, with the form in which the host should record it. A null key stands for no
// text and is recorded as the word null.
struct KeyCase {
    const char* what;
    const char* key;
    // The UTF-16 code units the host received, as the host writes them.
    const char* received;
};

TEST_F(HostText, TheHostReceivesTheCharactersOfTheUtf8Text) {
    // Valid text becomes UTF-16: f0 9f 98 80 is U+1F600, which splits into d83d and de00.
    // Malformed text yields one fffd per bad byte, so the three bytes ed a0 80 give three. JNI's
    // modified UTF-8 would accept c0 80 as NUL and ed a0 80 as half a pair; here both are refused.
    // The literal with ff is split because the letter b is a hex digit and would extend the
    // escape.
    const std::vector<KeyCase> cases = {
        {"ASCII", "Dots_level", "0044.006f.0074.0073.005f.006c.0065.0076.0065.006c"},
        {"two- and three-byte sequences", "\xc3\xbc\xe2\x82\xac", "00fc.20ac"},
        {"a character beyond the 16-bit range", "\xf0\x9f\x98\x80", "d83d.de00"},
        {"a byte that starts no sequence",
         "a\xff"
         "b",
         "0061.fffd.0062"},
        {"a sequence cut short", "a\xe2\x82", "0061.fffd.fffd"},
        {"an overlong NUL", "\xc0\x80", "fffd.fffd"},
        {"an encoded surrogate", "\xed\xa0\x80", "fffd.fffd.fffd"},
        {"no text", nullptr, "null"},
    };
    for (const KeyCase& c : cases) {
        // The same key goes through the three operations that forward their text to the host.
        RunJava::setIntJNI(c.key, 7);
        (void)RunJava::getIntJNI(c.key, 1);
        RunJava::setProxyActivity(c.key, 2);
        const std::string received = c.received;
        EXPECT_EQ(
            game.takeHostCalls(),
            (std::vector<std::string>{"setInt " + received + " 7", "getInt " + received + " 1",
                                      "setProxyActivity " + received + " 2"}))
            << c.what;
        EXPECT_FALSE(HostJvm::env()->ExceptionCheck()) << c.what;
    }
}

// A picture index and the exact bytes expected for the name that the host returns for it.
struct ItemCase {
    const char* what;
    int gameIndex;
    std::string utf8;
};

TEST_F(HostText, HostStringsComeBackAsUtf8) {
    const char* left = RunJava::getLeftItem();
    ASSERT_NE(left, nullptr);
    // The character takes four bytes here; JNI's modified UTF-8 would spell it as two surrogates
    // of three bytes each.
    EXPECT_EQ(std::string(left), "\xf0\x9f\xa6\x86 duck.png") << "a character beyond 16 bits";

    // A C string ends at its first zero byte, so U+0000 has to arrive as U+FFFD, the bytes ef bf
    // bd, as do unpaired surrogates. The last name has 1 << 20 = 1048576 letters, to catch a
    // buffer of fixed size.
    const std::vector<ItemCase> cases = {
        {"an embedded U+0000 does not cut the text short", 0,
         "a\xef\xbf\xbd"
         "b.png"},
        {"an unpaired high surrogate", 1, "\xef\xbf\xbdx.png"},
        {"an unpaired low surrogate", 2, "x\xef\xbf\xbd.png"},
        {"two- and three-byte characters", 3, "\xc3\xbc\xe2\x82\xac.png"},
        {"a very long name, whole", 4, std::string(std::size_t{1} << 20, 'a')},
    };
    for (const ItemCase& c : cases) {
        const char* item = RunJava::getMiddleItem(c.gameIndex);
        ASSERT_NE(item, nullptr) << c.what;
        EXPECT_EQ(std::string(item), c.utf8) << c.what;
    }
    EXPECT_EQ(RunJava::getMiddleItem(5), nullptr) << "a null string";
    EXPECT_EQ(RunJava::getRightItem(), nullptr) << "a null string";
}

// The calls and warnings cover two attempts to leave, "aaa" and then "back". A text object
// therefore warns twice, while a missing context is passed over silently.
struct ContextCase {
    const char* kind;
    std::vector<std::string> calls;
    std::size_t warnings;
};

// The instance methods are called only on an instance of the host class; any other context
// object is left alone (calling them on it is undefined in JNI), with one warning.
TEST_F(HostText, OnlyAnActivityIsAskedToLeave) {
    const std::vector<ContextCase> cases = {
        {"activity", {"cppGetContext", "goToOtherActivity 2", "cppGetContext", "goBack 0"}, 0},
        {"text", {"cppGetContext", "cppGetContext"}, 2},
        {"none", {"cppGetContext", "cppGetContext"}, 0},
    };
    JNIEnv* env = HostJvm::env();
    jclass host = env->FindClass("org/tvk/lorin/kestle/sw/GamesActivity");
    ASSERT_NE(host, nullptr);
    // This static method of the test host chooses what cppGetContext returns from then on.
    jmethodID useContext = env->GetStaticMethodID(host, "useContext", "(Ljava/lang/String;)V");
    ASSERT_NE(useContext, nullptr);
    for (const ContextCase& c : cases) {
        jstring kind = env->NewStringUTF(c.kind);
        env->CallStaticVoidMethod(host, useContext, kind);
        // A local reference lasts until it is deleted or native code returns to Java, so the loop
        // frees its own.
        env->DeleteLocalRef(kind);
        (void)game.takeLog();
        // The log was emptied just before, so the two warnings of the text case do not count
        // towards the next one.
        RunJava::goToOtherActivity("aaa", 2);
        RunJava::goToOtherActivity("back", 0);
        EXPECT_EQ(game.takeHostCalls(), c.calls) << c.kind;
        EXPECT_EQ(game.countLogLines("RunJava::goToOtherActivity: cppGetContext returned no "
                                     "org/tvk/lorin/kestle/sw/GamesActivity"),
                  c.warnings)
            << c.kind;
        EXPECT_FALSE(env->ExceptionCheck()) << c.kind;
    }
    env->DeleteLocalRef(host);
}

TEST_F(HostText, AHostWithoutAnActivityIsNotAskedToLeave) {
    RunJava::goToOtherActivity("back", 0);
    RunJava::goToOtherActivity("aaa", 1);
    // A null target still looks up the context, like any other text.
    RunJava::goToOtherActivity(nullptr, 2);
    EXPECT_EQ(game.takeHostCalls(),
              (std::vector<std::string>{"cppGetContext", "cppGetContext", "cppGetContext"}));
    EXPECT_FALSE(HostJvm::env()->ExceptionCheck());
}

} // namespace
