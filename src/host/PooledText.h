#pragma once

#include <string>

// Text the bridge hands out as a C string: the engine's autorelease pool owns it, so it stays
// valid until the pool drains at the end of the frame.
namespace PooledText {
[[nodiscard]] const char* keep(std::string text);
}
