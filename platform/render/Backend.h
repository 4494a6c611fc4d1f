#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Which renderer draws the frames. OpenGL ES 2 is the API of the device's surface and the
// default wherever a context can be had on a GPU's driver; SDL's software renderer draws where
// none can, where the GL driver is itself a software rasterizer (which draws the same frames
// several times slower), and is the reference the GL pixels are compared with.
enum class Backend { Gles, Software };

// "gles" or "software"; nothing for any other word.
[[nodiscard]] std::optional<Backend> backendNamed(std::string_view name);
[[nodiscard]] const char* nameOf(Backend backend);

// Whether `glRenderer`, a GL driver's name for itself (GL_RENDERER: "llvmpipe (LLVM 15.0.6,
// 256 bits)"), names one of Mesa's software rasterizers: llvmpipe, softpipe or swrast.
[[nodiscard]] bool isSoftwareRasterizer(std::string_view glRenderer);

// The backend of a desktop view once a GL context was made through the driver `glRenderer`:
// GLES where it was asked for by name or the driver is a GPU's; the software renderer where
// `wanted` is none (the default) and the driver is a software rasterizer, with the reason for
// the log line in `why`.
[[nodiscard]] Backend backendThrough(std::optional<Backend> wanted, std::string_view glRenderer,
                                     std::string& why);

} // namespace engine
