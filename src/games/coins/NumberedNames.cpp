/*
 * Formats one name per number from `first` to `last`, both included, so equal ends give a single
 * name and 7 to 1 gives seven, highest first.
 */
#include "games/coins/NumberedNames.h"

#include <cstdio>

namespace coins {

std::vector<std::string> numberedNames(const char* pattern, int first, int last) {
    std::vector<std::string> names;
    const int step = last >= first ? 1 : -1;
    for (int number = first;; number += step) {
        char name[128] = {};
        std::snprintf(name, sizeof name, pattern, number);
        names.emplace_back(name);
        if (number == last) {
            break;
        }
    }
    return names;
}

} // namespace coins
