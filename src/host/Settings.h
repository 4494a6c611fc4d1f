#pragma once

#include <cstdint>

// The design screen that every position and size is given for, and the game the host named.
namespace Settings {

inline constexpr std::int32_t VIRTUAL_SCREEN_WIDTH = 1280;
inline constexpr std::int32_t VIRTUAL_SCREEN_HEIGHT = 800;

// The game number last received from the host; 0 until a loading screen has asked.
extern std::int32_t selectedGame;

} // namespace Settings
