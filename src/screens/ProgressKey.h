#pragma once

#include <cstddef>

// Size of the text buffers for progress keys and picture names: a name that does not fit is
// cut short, never written past the buffer.
inline constexpr std::size_t kNameBufferSize = 128;

// One picture or key name in a fixed-size, zero-terminated buffer.
using NameBuffer = char[kNameBufferSize];

// The key under which the host keeps a game's number of unlocked levels: "%s_level" made from
// the game's name ("Dots" gives "Dots_level").
void makeProgressKey(const char* gameName, NameBuffer& key);
