#pragma once

#include <string>
#include <vector>

namespace dots {

// The names of a numbered frame animation: `pattern` (one %d, such as "explo%d.png") filled
// with `first` to `last`.
[[nodiscard]] std::vector<std::string> numberedFrameNames(const char* pattern, int first, int last);

} // namespace dots
