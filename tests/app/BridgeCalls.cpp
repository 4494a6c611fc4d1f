/*
 * Builds the table of calls that the bridge tests share. A row pairs a label with a closure that
 * makes one RunJava call with fixed arguments and with the lines the host is expected to record,
 * in order. Building the table calls nothing: a closure reaches the host only when a test invokes
 * it.
 */
#include "BridgeCalls.h"

#include "host/RunJava.h"

std::vector<BridgeCall> everyBridgeCall() {
    // Both goToOtherActivity rows expect cppGetContext first, since the context object has to be
    // fetched before a method can be called on it.
    return {
        {"getSelectedGameJNI", [] { (void)RunJava::getSelectedGameJNI(); }, {"getSelectedGame"}},
        {"setIntJNI", [] { RunJava::setIntJNI("Ice_level", 3); }, {"setInt Ice_level 3"}},
        {"getIntJNI", [] { (void)RunJava::getIntJNI("Mars_level", 7); }, {"getInt Mars_level 7"}},
        {"getLeftItem", [] { (void)RunJava::getLeftItem(); }, {"getLeftItem"}},
        {"getMiddleItem", [] { (void)RunJava::getMiddleItem(3); }, {"getMiddleItem 3"}},
        {"getRightItem", [] { (void)RunJava::getRightItem(); }, {"getRightItem"}},
        {"isGame", [] { (void)RunJava::isGame(); }, {"isGame"}},
        {"getGameId", [] { (void)RunJava::getGameId(); }, {"getGameId"}},
        {"setGameId", [] { RunJava::setGameId(4); }, {"setGameId 4"}},
        {"goToOtherActivity back",
         [] { RunJava::goToOtherActivity("back", 0); },
         {"cppGetContext", "goBack 0"}},
        {"goToOtherActivity aaa",
         [] { RunJava::goToOtherActivity("aaa", 2); },
         {"cppGetContext", "goToOtherActivity 2"}},
        {"setProxyActivity",
         [] { RunJava::setProxyActivity("proxy", 1); },
         {"setProxyActivity proxy 1"}},
        {"terminateProcess", [] { RunJava::terminateProcess(); }, {"terminateProcess"}},
    };
}
