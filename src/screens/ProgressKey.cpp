/*
 * Formats a game's progress key into the caller's fixed-size buffer.
 */
#include "screens/ProgressKey.h"

#include <cstdio>

void makeProgressKey(const char* gameName, NameBuffer& key) {
    // `key` is a reference to the array, so sizeof gives 128, not a pointer's size.
    std::snprintf(key, sizeof key, "%s_level", gameName);
}
