#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Animate;
} // namespace engine

namespace ice {

// A floe's frame: the number with four digits behind the prefix ("anim_CS6" and 49 give
// "anim_CS60049.png", "anim_CS5" and 181 give "anim_CS50181.png").
[[nodiscard]] std::string floeFrameName(std::string_view prefix, int number);

// The frames first to last, named by `name`, shown `frameTime` seconds each.
[[nodiscard]] engine::Animate* frameAnimation(int first, int last, float frameTime,
                                              const std::function<std::string(int)>& name);

// A name from a printf pattern with one or two whole numbers ("fish_blue_%d.png",
// "penguin%d_%d.png").
[[nodiscard]] std::string numberedName(const char* pattern, int number);
[[nodiscard]] std::string numberedName(const char* pattern, int first, int second);

} // namespace ice
