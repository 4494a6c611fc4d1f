#pragma once

#include "games/dots/GameDots.h"
#include "games/ice/Missing.h"
