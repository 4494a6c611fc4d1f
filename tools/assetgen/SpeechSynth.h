#pragma once

#include "SoundSynth.h"

#include <string>

namespace assetgen {

// Spoken Danish at a slow, clear pace: the text read by the speech synthesiser, at
// SOUND_SAMPLE_RATE, with a short silence before and after. The synthesiser gives the same
// samples for the same text and synthesiser version. Throws std::runtime_error when it cannot
// start or gives no sound for the text.
[[nodiscard]] Samples speak(const std::string& text);

} // namespace assetgen
