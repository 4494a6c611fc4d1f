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
