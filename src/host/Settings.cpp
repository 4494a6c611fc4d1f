#include "host/Settings.h"

namespace Settings {

std::int32_t selectedGame = 0;

} // namespace Settings
