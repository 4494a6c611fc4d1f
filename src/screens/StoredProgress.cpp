/*
 * Puts each number from the host's store through one range test before reading or raising relies
 * on it.
 */
#include "screens/StoredProgress.h"

#include "host/RunJava.h"
#include "platform/base/Log.h"

namespace {

[[nodiscard]] bool isProgress(int stored, int levelCount, int absent) {
    // `absent` passes even when it is outside the range, so a default of 0 is not logged as
    // damage.
    return stored == absent || (stored >= 1 && stored <= levelCount);
}

} // namespace

int readStoredProgress(const char* key, int levelCount, int absent) {
    const int stored = RunJava::getIntJNI(key, absent);
    if (isProgress(stored, levelCount, absent)) {
        return stored;
    }
    engine::log("%s: stored %d lies outside 1 to %d; read as no progress", key, stored, levelCount);
    return absent;
}

bool raiseStoredProgress(const char* key, int unlocked, int levelCount, int absent) {
    const int stored = RunJava::getIntJNI(key, absent);
    // A stored 99 in a game of 12 levels fails the range test and so cannot block the write.
    if (isProgress(stored, levelCount, absent) && unlocked <= stored) {
        return false;
    }
    RunJava::setIntJNI(key, unlocked);
    return true;
}
