#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Which renderer draws the frames. OpenGL ES 2 is the API of the device's surface and the
// default wherever a context can be had; SDL's software renderer is the fallback where none
// can, and the reference the GL pixels are compared with.
enum class Backend { Gles, Software };

// "gles" or "software"; nothing for any other word.
[[nodiscard]] std::optional<Backend> backendNamed(std::string_view name);
[[nodiscard]] const char* nameOf(Backend backend);

} // namespace engine
