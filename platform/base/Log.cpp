/*
 * Formats printf-style messages into single lines and sends each to the innermost installed
 * capture, to standard error, or to both. The three log functions differ only in tag and severity
 * and meet in writeLine. Captures and the echo setting live in one process-wide stack, which is
 * touched only under its mutex.
 */
#include "platform/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr const char* defaultTag = "games";

using Sink = std::function<void(const std::string& tag, const std::string& line)>;

struct InstalledCapture {
    const LogCapture* owner;
    Sink sink;
    bool echo;
};

// Captures nest: the innermost one receives the lines until it is destroyed. The log may be
// written from the audio thread too; a sink may log in turn, hence the recursive mutex.
struct CaptureStack {
    std::recursive_mutex mutex;
    std::vector<InstalledCapture> captures;
    bool echoWarningsOnly = false;
};

// Built on first use, so code that logs during static initialization finds it ready.
CaptureStack& captureStack() {
    static CaptureStack stack;
    return stack;
}

std::string formatLine(const char* format, va_list arguments) {
    va_list measure;
    // Measuring uses up a va_list, so it works on a copy and leaves `arguments` for the real
    // formatting.
    va_copy(measure, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0) {
        return {};
    }
    // The extra character holds the terminator vsnprintf writes; the resize below drops it again.
    std::string line(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(line.data(), line.size(), format, arguments);
    line.resize(static_cast<std::size_t>(length));
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }
    return line;
}

enum class Severity { Info, Warning };

void writeLine(const char* tag, const std::string& line, Severity severity) {
    CaptureStack& stack = captureStack();
    // Held while the sink runs, so other threads wait for it, and a line logged by the sink comes
    // back to that same sink unless it installs another capture.
    std::lock_guard lock(stack.mutex);
    bool echo = severity == Severity::Warning || !stack.echoWarningsOnly;
    if (!stack.captures.empty()) {
        // Copied, so that a sink may install or remove captures of its own.
        const InstalledCapture capture = stack.captures.back();
        // A capture with echo off keeps even warnings from standard error, whereas
        // echoWarningsOnly holds back just Info lines. Neither setting affects what the sink
        // receives.
        echo = echo && capture.echo;
        capture.sink(tag, line);
    }
    if (echo) {
        std::fprintf(stderr, "[%s] %s\n", tag, line.c_str());
    }
}

} // namespace

LogCapture::LogCapture(Sink sink, bool echo) {
    CaptureStack& stack = captureStack();
    std::lock_guard lock(stack.mutex);
    stack.captures.push_back({this, std::move(sink), echo});
}

LogCapture::~LogCapture() {
    CaptureStack& stack = captureStack();
    std::lock_guard lock(stack.mutex);
    // Only the top entry may go. Popping without this check would remove another object's capture
    // and leave this one's sink in use after its owner is gone.
    if (stack.captures.empty() || stack.captures.back().owner != this) {
        std::fprintf(stderr, "[engine] a LogCapture was destroyed before the capture installed "
                             "after it: destroy captures in reverse order\n");
        std::abort();
    }
    stack.captures.pop_back();
}

void log(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string line = formatLine(format, arguments);
    va_end(arguments);
    writeLine(defaultTag, line, Severity::Info);
}

void logWarning(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string line = formatLine(format, arguments);
    va_end(arguments);
    writeLine(defaultTag, line, Severity::Warning);
}

void logTagged(const char* tag, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string line = formatLine(format, arguments);
    va_end(arguments);
    // The tag is compared by its text, not its address. Any tag but the default counts as a
    // warning, so lines tagged "engine" still echo under echoWarningsOnly.
    writeLine(tag, line, std::string_view(tag) == defaultTag ? Severity::Info : Severity::Warning);
}

void setEchoWarningsOnly(bool warningsOnly) {
    CaptureStack& stack = captureStack();
    std::lock_guard lock(stack.mutex);
    stack.echoWarningsOnly = warningsOnly;
}

} // namespace engine
