/*
 * Turns a text into padded samples at the collection's rate. speak() holds one lock throughout,
 * lets startedRate() start the engine on the first call, then points the file-wide `collecting` at
 * a local buffer, which the callback collect() fills chunk by chunk. Once the engine has finished,
 * the buffer is resampled and laid between two stretches of silence.
 */
#include "SpeechSynth.h"

#include <espeak-ng/speak_lib.h>
#include <mutex>
#include <stdexcept>

namespace assetgen {

namespace {

// Words a minute: well below the synthesiser's everyday 175, for children listening.
constexpr int WORDS_PER_MINUTE = 125;
// Extra pause between words, in units of 10 ms.
constexpr int WORD_GAP = 3;
constexpr double LEAD_SECONDS = 0.15;
constexpr double TAIL_SECONDS = 0.3;

std::vector<std::int16_t>* collecting = nullptr;

int collect(short* wave, int count, espeak_EVENT*) {
    if (wave != nullptr && count > 0 && collecting != nullptr) {
        collecting->insert(collecting->end(), wave, wave + count);
    }
    // Zero tells the engine to carry on; one would stop it.
    return 0;
}

// The synthesiser is one per process; it is started on first use and kept.
int startedRate() {
    // If the start throws, the static stays uninitialised and the next call tries again.
    static const int rate = [] {
        const int r = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (r <= 0) {
            throw std::runtime_error("cannot start the speech synthesiser");
        }
        espeak_SetSynthCallback(collect);
        if (espeak_SetVoiceByName("da") != EE_OK) {
            throw std::runtime_error("the speech synthesiser has no Danish voice");
        }
        espeak_SetParameter(espeakRATE, WORDS_PER_MINUTE, 0);
        espeak_SetParameter(espeakWORDGAP, WORD_GAP, 0);
        return r;
    }();
    return rate;
}

} // namespace

Samples speak(const std::string& text) {
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    const int rate = startedRate();
    std::vector<std::int16_t> voice;
    collecting = &voice;
    const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    // The buffer dies with this call, so the pointer must not outlive it.
    collecting = nullptr;
    if (result != EE_OK || voice.empty()) {
        throw std::runtime_error("the speech synthesiser gave no sound for \"" + text + "\"");
    }
    // Linear interpolation up to the collection's rate.
    const double step = static_cast<double>(rate) / SOUND_SAMPLE_RATE;
    // The last output lands on or just before the last input sample: 101 samples at 22050 Hz give
    // step 0.5 and 100 / 0.5 + 1 = 201 outputs.
    const std::size_t spoken = static_cast<std::size_t>((voice.size() - 1) / step) + 1;
    const std::size_t lead = static_cast<std::size_t>(LEAD_SECONDS * SOUND_SAMPLE_RATE);
    Samples out(lead + spoken + static_cast<std::size_t>(TAIL_SECONDS * SOUND_SAMPLE_RATE), 0);
    for (std::size_t i = 0; i < spoken; ++i) {
        const double at = i * step;
        const std::size_t j = static_cast<std::size_t>(at);
        const double t = at - j;
        const double next = j + 1 < voice.size() ? voice[j + 1] : voice[j];
        out[lead + i] = static_cast<std::int16_t>(voice[j] + (next - voice[j]) * t);
    }
    return out;
}

} // namespace assetgen
