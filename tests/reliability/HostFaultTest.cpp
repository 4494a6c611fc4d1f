#include "BridgeCalls.h"
#include "entry/NativeEntryPoints.h"
#include "games/GameCatalogue.h"
#include "harness/GameHarness.h"
#include "harness/HostJvm.h"
#include "host/JavaText.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

// Each host method throwing or answering oddly in turn, while every built game is played: the
// bridge yields its default or takes the odd answer as it stands, no Java exception is left
// pending, and the game goes on.
namespace {

struct HostFault {
    const char* method;
    // Optional, because an empty string is an odd answer in its own right and must stay distinct
    // from throwing.
    std::optional<std::string> answer; // nothing: the method throws
};

// The answer that makes the host method call back into every entry point of the library from
// inside the library's call, then answer as usual: each nested call is refused with a log line.
const std::string reenter = "<reenter>";

std::vector<HostFault> everyFault() {
    const std::vector<std::string> odd[] = {
        // int answers
        {"-1", "0", "6", "-2147483648", "2147483647"},
        // String answers
        {"<null>", "", "<long>", "\xed\xa0\x80lone", "../../../etc/passwd", "a\nb"},
    };
    struct Method {
        const char* name;
        int answers; // -1 none, 0 int, 1 String, 2 boolean
    };
    const Method methods[] = {{"getSelectedGame", 0},
                              {"setInt", -1},
                              {"getInt", 0},
                              {"getLeftItem", 1},
                              {"getMiddleItem", 1},
                              {"getRightItem", 1},
                              {"isGame", 2},
                              {"getGameId", 0},
                              {"setGameId", -1},
                              {"cppGetContext", 1},
                              {"goBack", -1},
                              {"goToOtherActivity", -1},
                              {"setProxyActivity", -1},
                              {"terminateProcess", -1}};
    std::vector<HostFault> faults;
    for (const Method& method : methods) {
        faults.push_back({method.name, std::nullopt});
        faults.push_back({method.name, reenter});
        if (method.answers == 2) {
            faults.push_back({method.name, "false"});
        } else if (method.answers >= 0) {
            for (const std::string& answer : odd[method.answers]) {
                faults.push_back({method.name, answer});
            }
        }
    }
    return faults;
}

// Binds the fault host's GamesRenderer to the entry points of the library this test links, so
// that its methods can call back into the library as a real host's renderer would.
void bindEntryPoints(JNIEnv* env) {
    static bool bound = false;
    if (bound) {
        return;
    }
    jclass renderer = env->FindClass("org/tvk/lorin/kestle/sw/GamesRenderer");
    ASSERT_NE(renderer, nullptr);
    const JNINativeMethod entries[] = {
        {const_cast<char*>("nativeInit"), const_cast<char*>("(II)V"),
         reinterpret_cast<void*>(&Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeInit)},
        {const_cast<char*>("nativeRender"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeRender)},
        {const_cast<char*>("nativeTouchesBegin"), const_cast<char*>("([I[F[F)V"),
         reinterpret_cast<void*>(&Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeTouchesBegin)},
        {const_cast<char*>("nativeKeyBack"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeKeyBack)},
        {const_cast<char*>("nativeOnPause"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeOnPause)},
        {const_cast<char*>("nativeOnResume"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeOnResume)},
        {const_cast<char*>("nativeDumpScene"), const_cast<char*>("()Ljava/lang/String;"),
         reinterpret_cast<void*>(&Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeDumpScene)},
        {const_cast<char*>("nativeSetRenderer"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetRenderer)},
        {const_cast<char*>("nativeSetDrawEveryFrame"), const_cast<char*>("(Z)V"),
         reinterpret_cast<void*>(
             &Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetDrawEveryFrame)},
        {const_cast<char*>("nativeSetLogWarningsOnly"), const_cast<char*>("(Z)V"),
         reinterpret_cast<void*>(
             &Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetLogWarningsOnly)},
        {const_cast<char*>("nativeShutdown"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeShutdown)},
    };
    ASSERT_EQ(env->RegisterNatives(renderer, entries, std::size(entries)), JNI_OK);
    env->DeleteLocalRef(renderer);
    bound = true;
}

void setFault(const HostFault& fault) {
    JNIEnv* env = HostJvm::env();
    bindEntryPoints(env);
    jclass host = env->FindClass("org/tvk/lorin/kestle/sw/GamesActivity");
    ASSERT_NE(host, nullptr);
    jmethodID set =
        env->GetStaticMethodID(host, "setFault", "(Ljava/lang/String;Ljava/lang/String;)V");
    ASSERT_NE(set, nullptr);
    jstring method = JavaText::newString(env, fault.method);
    jstring answer = fault.answer ? JavaText::newString(env, fault.answer->c_str()) : nullptr;
    env->CallStaticVoidMethod(host, set, method, answer);
    ASSERT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(method);
    if (answer != nullptr) {
        env->DeleteLocalRef(answer);
    }
    env->DeleteLocalRef(host);
}

std::string describe(const HostFault& fault) {
    // The answer is cut to 20 bytes so that a long one does not swell the test's name.
    return std::string(fault.method) +
           (fault.answer ? " answering \"" + fault.answer->substr(0, 20) + "\"" : " throwing");
}

// Makes every bridge call once, from its first drawing: inside a frame, as the library calls.
class BridgeCallingNode : public engine::Node {
  public:
    static BridgeCallingNode* create() {
        auto* node = new BridgeCallingNode();
        node->autorelease();
        return node;
    }
    void draw(engine::Renderer& /*renderer*/) override {
        if (called_) {
            return;
        }
        called_ = true;
        for (const BridgeCall& call : everyBridgeCall()) {
            call.call();
            EXPECT_FALSE(HostJvm::env()->ExceptionCheck()) << call.operation;
        }
    }

  private:
    bool called_ = false;
};

struct FaultCase {
    int game;
    HostFault fault;
};

class HostFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(HostFaultTest, EveryMethodFailingInTurnLeavesAGameThatGoesOn) {
    const int number = GetParam().game;
    const HostFault& fault = GetParam().fault;
    {
        GameHarness game;
        game.start(number, 320, 200);
        setFault(fault);
        // Every operation once, then the game played for a while: the screens ask the host on
        // their own too. A host that calls back into the library is asked from inside a frame,
        // as the library always asks it.
        if (fault.answer == reenter) {
            game.runningScene()->addChild(BridgeCallingNode::create());
            game.frames(2);
            // Every entry point is guarded, the settings too.
            for (const char* entry :
                 {"nativeRender", "nativeInit", "nativeSetRenderer", "nativeSetDrawEveryFrame",
                  "nativeSetLogWarningsOnly", "nativeShutdown"}) {
                EXPECT_GE(game.countLogLines(std::string(entry) +
                                             ": called from inside nativeRender (a host method "
                                             "called back into the library); ignored"),
                          1u)
                    << entry;
            }
        } else {
            for (const BridgeCall& call : everyBridgeCall()) {
                call.call();
                EXPECT_FALSE(HostJvm::env()->ExceptionCheck()) << call.operation;
            }
        }
        game.seconds(1.5);
        for (const auto& point :
             {engine::Vec2{160, 36}, engine::Vec2{60, 125}, engine::Vec2{160, 100}}) {
            game.tap(point);
            game.seconds(0.5);
        }
        game.back();
        game.seconds(0.5);
        game.loseContext();
        game.seconds(1);
        EXPECT_FALSE(HostJvm::env()->ExceptionCheck());
        EXPECT_NE(game.runningScene(), nullptr);
    }
}

// Every fault for every game of the catalogue, so new games join by themselves.
std::vector<FaultCase> everyCase() {
    std::vector<FaultCase> cases;
    for (int number = 1; number <= 5; ++number) {
        // A number without a scene factory adds no case; one with a factory adds the whole fault
        // list.
        if (games::sceneFactory(number) != nullptr) {
            for (const HostFault& fault : everyFault()) {
                cases.push_back({number, fault});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, HostFaultTest, testing::ValuesIn(everyCase()),
                         [](const testing::TestParamInfo<FaultCase>& info) {
                             // GoogleTest wants unique names of letters, digits and underscores.
                             // The index keeps names apart that become equal once punctuation is
                             // replaced: getSelectedGame answering "0" in game 1, at index 2,
                             // becomes game1_getSelectedGame_answering__0__2.
                             std::string name = "game" + std::to_string(info.param.game) + "_" +
                                                describe(info.param.fault) + "_" +
                                                std::to_string(info.index);
                             for (char& ch : name) {
                                 // The cast matters because answers can hold bytes above 127, and
                                 // a negative char is undefined input for isalnum.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

} // namespace
