/*
 * Expands a printf pattern once per number, both ends included; a `last` below `first` gives an
 * empty list.
 */
#include "games/dots/FrameNames.h"

#include <cstdio>

namespace dots {

std::vector<std::string> numberedFrameNames(const char* pattern, int first, int last) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number) {
        // Room for 127 characters and the closing zero; snprintf cuts a longer name instead of
        // overrunning.
        char name[128] = {};
        std::snprintf(name, sizeof name, pattern, number);
        names.emplace_back(name);
    }
    return names;
}

} // namespace dots
