#pragma once

#include "SoundSynth.h"

#include <string>

namespace assetgen {

// Spoken Danish at a slow, clear pace: the text read by the speech synthesiser, at
// SOUND_SAMPLE_RATE, with a short silence before and after. Each clause is one phrase whose
// words run together (no stillness inside it longer than 0.06 s); clauses are joined by a
// breath of 0.12 s after a comma and 0.28 s after a sentence. The synthesiser gives the same
// samples for the same text and synthesiser version. Throws std::runtime_error when it cannot
// start or gives no sound for the text.
[[nodiscard]] Samples speak(const std::string& text);

} // namespace assetgen
