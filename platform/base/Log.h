#pragma once

#include <functional>
#include <string>

namespace engine {

// The platform log: plain lines to standard error as "[TAG] text". printf-style, one line per
// call (a trailing newline is not needed).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Same, with a tag other than the default "games". The engine's lines ("engine") report
// trouble, so a line of any other tag counts as a warning.
void logTagged(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A warning with the default tag: something a player or a host would miss (a picture the host
// did not name, a host answer that cannot be used).
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Standard error gets every line (the default) or only the warnings, so that the running
// diagnostics (ten "HelloWorld tick" lines a second) do not bury them. Captures receive every
// line either way.
void setEchoWarningsOnly(bool warningsOnly);

// Receives every log line (without the tag) while installed; tests capture the log with it.
// Lines still go to standard error unless `echo` is false. Captures are process-wide and nest:
// the one installed last receives the lines until it is destroyed, so destroy them in reverse
// order (a capture destroyed out of order aborts with a message).
class LogCapture {
  public:
    explicit LogCapture(std::function<void(const std::string& tag, const std::string& line)> sink,
                        bool echo = false);
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();
};

} // namespace engine
