#include "host/PooledText.h"
#include "host/RunJava.h"

#include <cstdlib>
#include <cstring>
#include <emscripten/emscripten.h>
#include <string>

namespace {

// Calls `method` of the page's host object with `count` arguments: none, (value), or
// (key, value). A number result comes back as an int, a boolean as 0 or 1; 0 (every number
// operation's default, false for isGame) when the method is missing or throws.
// clang-format off
EM_JS(int, callHostNumber, (const char* method, int count, const char* key, int value), {
    const host = Module["gamesHost"];
    const name = UTF8ToString(method);
    if (!host || typeof host[name] !== "function") {
        return 0;
    }
    try {
        const args = count === 2 ? [UTF8ToString(key), value] : count === 1 ? [value] : [];
        const result = host[name].apply(host, args);
        return typeof result === "boolean" ? (result ? 1 : 0) : (Number(result) | 0);
    } catch (error) {
        console.warn("host method " + name + " failed: " + error);
        return 0;
    }
});

// The text `method` returns (called with `value` when `withValue`), as UTF-8 in memory the
// caller frees; null when it returns no string, is missing or throws.
EM_JS(char*, callHostText, (const char* method, int withValue, int value), {
    const host = Module["gamesHost"];
    const name = UTF8ToString(method);
    if (!host || typeof host[name] !== "function") {
        return 0;
    }
    let text;
    try {
        text = withValue ? host[name](value) : host[name]();
    } catch (error) {
        console.warn("host method " + name + " failed: " + error);
        return 0;
    }
    if (typeof text !== "string") {
        return 0;
    }
    const size = lengthBytesUTF8(text) + 1;
    const memory = _malloc(size);
    stringToUTF8(text, memory, size);
    return memory;
});
// clang-format on

int callWith(const char* method, int value) {
    return callHostNumber(method, 1, nullptr, value);
}

int callWithout(const char* method) {
    return callHostNumber(method, 0, nullptr, 0);
}

const char* takeText(char* text) {
    if (text == nullptr) {
        return nullptr;
    }
    const char* pooled = PooledText::keep(text);
    std::free(text);
    return pooled;
}

} // namespace

int RunJava::getSelectedGameJNI() {
    return callWithout("getSelectedGame");
}

void RunJava::setIntJNI(const char* key, int value) {
    callHostNumber("setInt", 2, key, value);
}

int RunJava::getIntJNI(const char* key, int defaultValue) {
    return callHostNumber("getInt", 2, key, defaultValue);
}

const char* RunJava::getLeftItem() {
    return takeText(callHostText("getLeftItem", 0, 0));
}

const char* RunJava::getMiddleItem(int gameIndex) {
    return takeText(callHostText("getMiddleItem", 1, gameIndex));
}

const char* RunJava::getRightItem() {
    return takeText(callHostText("getRightItem", 0, 0));
}

bool RunJava::isGame() {
    return callWithout("isGame") != 0;
}

int RunJava::getGameId() {
    return callWithout("getGameId");
}

void RunJava::setGameId(int id) {
    callWith("setGameId", id);
}

void RunJava::goToOtherActivity(const char* which, int item) {
    const bool back = which != nullptr && std::strcmp(which, "back") == 0;
    callWith(back ? "goBack" : "goToOtherActivity", item);
}

void RunJava::setProxyActivity(const char* name, int value) {
    callHostNumber("setProxyActivity", 2, name, value);
}

void RunJava::terminateProcess() {
    callWithout("terminateProcess");
}
