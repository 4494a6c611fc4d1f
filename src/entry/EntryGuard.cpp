#include "entry/EntryGuard.h"

#include "platform/base/Log.h"

void reportEntryFailure(const char* entry, const std::exception* failure) noexcept {
    // The log itself may fail (no memory left); nothing more can be done then.
    try {
        engine::log("%s: stopped by an unexpected error (%s); the library goes on", entry,
                    failure != nullptr ? failure->what() : "not a standard exception");
    } catch (...) {
    }
}

namespace {

// The entry point that runs now on this thread, the one the host calls the library on.
thread_local const char* runningEntry = nullptr;

} // namespace

RunningEntry::RunningEntry(const char* entry) noexcept : admitted_(runningEntry == nullptr) {
    if (admitted_) {
        runningEntry = entry;
        return;
    }
    try {
        engine::log("%s: called from inside %s (a host method called back into the library); "
                    "ignored",
                    entry, runningEntry);
    } catch (...) {
    }
}

RunningEntry::~RunningEntry() {
    if (admitted_) {
        runningEntry = nullptr;
    }
}
