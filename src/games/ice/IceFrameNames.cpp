/*
 * Builds atlas frame names and turns a run of them into an animation: frameAnimation asks its name
 * callback for each number in order and passes the list to the engine.
 */
#include "games/ice/IceFrameNames.h"

#include "platform/scene/Animate.h"

#include <cstdio>
#include <vector>

namespace ice {

std::string floeFrameName(std::string_view prefix, int number) {
    // Two zeros before numbers up to 99 and one before larger ones: four digits for every frame
    // the floes have (49 to 537).
    const std::string pattern = std::string(prefix) + (number <= 99 ? "00%d.png" : "0%d.png");
    return numberedName(pattern.c_str(), number);
}

engine::Animate* frameAnimation(int first, int last, float frameTime,
                                const std::function<std::string(int)>& name) {
    std::vector<std::string> names;
    // last may not be below first - 1: a negative count would become a huge size_t and reserve
    // would throw.
    names.reserve(static_cast<std::size_t>(last - first + 1));
    for (int number = first; number <= last; ++number) {
        names.push_back(name(number));
    }
    return engine::Animate::create(engine::Animation::createWithFrameNames(names, frameTime));
}

std::string numberedName(const char* pattern, int number) {
    char name[128] = {};
    // snprintf cuts a longer name to 127 characters and its closing zero.
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

std::string numberedName(const char* pattern, int first, int second) {
    char name[128] = {};
    std::snprintf(name, sizeof name, pattern, first, second);
    return name;
}

} // namespace ice
