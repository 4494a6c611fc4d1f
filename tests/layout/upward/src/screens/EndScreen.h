#pragma once

#include "games/dots/GameDots.h"
