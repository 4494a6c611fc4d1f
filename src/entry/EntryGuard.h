#pragma once

#include <exception>
#include <utility>

// No C++ exception may cross into the Java VM: one that does aborts the whole process. Every
// entry point runs its body through guardEntry, which catches everything, logs one line naming
// the entry point and the reason, and returns `fallback`. The library stays usable: the next
// call runs as usual (a frame cut short is simply drawn again by the next one).
void reportEntryFailure(const char* entry, const std::exception* failure) noexcept;

template <typename Result, typename Body>
Result guardEntry(const char* entry, Result fallback, Body&& body) noexcept {
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception& failure) {
        reportEntryFailure(entry, &failure);
    } catch (...) {
        reportEntryFailure(entry, nullptr);
    }
    return fallback;
}

template <typename Body> void guardEntry(const char* entry, Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& failure) {
        reportEntryFailure(entry, &failure);
    } catch (...) {
        reportEntryFailure(entry, nullptr);
    }
}
