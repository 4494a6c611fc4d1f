/*
 * Builds picture names in small fixed buffers; a stem made for a martian serves in turn as the
 * prefix of its numbered frames.
 */
#include "games/mars/MarsFrameNames.h"

#include <cstdio>

namespace mars {

std::string numberedFrame(const std::string& prefix, int number) {
    char digits[16] = {};
    std::snprintf(digits, sizeof digits, "%04d", number);
    return prefix + digits + ".png";
}

std::vector<std::string> numberedFrames(const std::string& prefix, int first, int last) {
    std::vector<std::string> names;
    // Both ends are included, so 1 to 8 gives eight names; a last number below the first gives an
    // empty list.
    for (int number = first; number <= last; ++number) {
        names.push_back(numberedFrame(prefix, number));
    }
    return names;
}

std::string martianStem(int world, bool good, int position) {
    char stem[128] = {};
    const char* pattern = world == 1 ? "lev%d_%smars_anim_%02d" : "lev%d_%sanim_%02d";
    std::snprintf(stem, sizeof stem, pattern, world, good ? "" : "x_", position + 1);
    return stem;
}

} // namespace mars
