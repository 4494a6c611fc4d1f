#pragma once

#include <exception>
#include <utility>

// No C++ exception may cross into the Java VM: one that does aborts the whole process. Every
// entry point runs its body through guardEntry, which catches everything, logs one line naming
// the entry point and the reason, and returns `fallback`. The library stays usable: the next
// call runs as usual (a frame cut short is simply drawn again by the next one).
//
// No entry point runs inside another either: a host method that calls back into the library
// from inside the library's call to it (a frame, a touch or a new context while the scene graph
// is being walked, or the library shut down under its own feet) is refused with one log line
// naming both entry points, and returns `fallback`.
void reportEntryFailure(const char* entry, const std::exception* failure) noexcept;

// Marks `entry` as running until the returned object goes; false (and one log line) when another
// entry point runs already, so that `entry` must not run.
class RunningEntry {
  public:
    explicit RunningEntry(const char* entry) noexcept;
    ~RunningEntry();
    RunningEntry(const RunningEntry&) = delete;
    RunningEntry& operator=(const RunningEntry&) = delete;
    [[nodiscard]] bool admitted() const { return admitted_; }

  private:
    bool admitted_;
};

template <typename Result, typename Body>
Result guardEntry(const char* entry, Result fallback, Body&& body) noexcept {
    const RunningEntry running(entry);
    if (!running.admitted()) {
        return fallback;
    }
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
    const RunningEntry running(entry);
    if (!running.admitted()) {
        return;
    }
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& failure) {
        reportEntryFailure(entry, &failure);
    } catch (...) {
        reportEntryFailure(entry, nullptr);
    }
}
