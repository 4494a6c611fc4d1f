/*
 * Turns renderer names into backends and back, and settles which backend draws once a GL driver
 * has named itself. A backend the caller asked for wins whatever the driver is; otherwise the
 * driver's name decides, compared in lower case.
 */
#include "platform/render/Backend.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::optional<Backend> backendNamed(std::string_view name) {
    if (name == "gles") {
        return Backend::Gles;
    }
    if (name == "software") {
        return Backend::Software;
    }
    return std::nullopt;
}

const char* nameOf(Backend backend) {
    return backend == Backend::Gles ? "gles" : "software";
}

bool isSoftwareRasterizer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can be.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Mesa's classic software driver calls itself "Software Rasterizer".
    for (const std::string_view rasterizer :
         {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (lower.find(rasterizer) != std::string::npos) {
            return true;
        }
    }
    return false;
}

Backend backendThrough(std::optional<Backend> wanted, std::string_view glRenderer,
                       std::string& why) {
    if (wanted || !isSoftwareRasterizer(glRenderer)) {
        return wanted.value_or(Backend::Gles);
    }
    // Only this path writes `why`; on the other one the caller's string stays as it was.
    why = "the GL driver, " + std::string(glRenderer) +
          ", is a software rasterizer and draws slower; --renderer gles draws with it";
    return Backend::Software;
}

} // namespace engine
