#pragma once

#include "platform/audio/AudioEngine.h"
#include "platform/base/Current.h"

// The running engine's audio, on which every game and screen plays its music and effects.
// Inline, so that the game's own libraries (the platformer's actors) use it without the
// screens' library.
[[nodiscard]] inline engine::AudioEngine& audio() {
    return engine::Current<engine::AudioEngine>::get();
}
