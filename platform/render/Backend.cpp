/*
 * Converts between backends and their names; the match is exact and case-sensitive, so "GLES"
 * gives nothing.
 */
#include "platform/render/Backend.h"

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

} // namespace engine
