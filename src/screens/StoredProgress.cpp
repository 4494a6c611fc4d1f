#include "screens/StoredProgress.h"

#include "host/RunJava.h"
#include "platform/base/Log.h"

int readStoredProgress(const char* key, int levelCount, int absent) {
    const int stored = RunJava::getIntJNI(key, absent);
    if (stored == absent || (stored >= 1 && stored <= levelCount)) {
        return stored;
    }
    engine::log("%s: stored %d lies outside 1 to %d; read as no progress", key, stored, levelCount);
    return absent;
}

bool raiseStoredProgress(const char* key, int unlocked, int absent) {
    if (unlocked <= RunJava::getIntJNI(key, absent)) {
        return false;
    }
    RunJava::setIntJNI(key, unlocked);
    return true;
}
