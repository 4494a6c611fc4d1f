#pragma once

#include <string>
#include <vector>

namespace coins {

// The names of a numbered frame animation: `pattern` (one %d, such as "clouds%d.png") filled
// with `first` to `last`, counting down when `last` is below `first`.
[[nodiscard]] std::vector<std::string> numberedNames(const char* pattern, int first, int last);

} // namespace coins
