#include "SpeechSynth.h"

#include <algorithm>
#include <cstdlib>
#include <espeak-ng/speak_lib.h>
#include <mutex>
#include <stdexcept>
#include <string_view>

namespace assetgen {

namespace {

// Words a minute: well below the synthesiser's everyday 175, for children listening.
constexpr int WORDS_PER_MINUTE = 125;
constexpr double LEAD_SECONDS = 0.15;
constexpr double TAIL_SECONDS = 0.3;
// The words of a clause run together as one phrase: a stillness inside it (a stop consonant, or
// a pause the synthesiser puts before a word such as "og") lasts at most this long.
constexpr double INNER_STILLNESS_SECONDS = 0.06;
// Between clauses, a breath: short after a comma, longer after a sentence.
constexpr double COMMA_PAUSE_SECONDS = 0.12;
constexpr double SENTENCE_PAUSE_SECONDS = 0.28;
// A sample this close to zero (of 32767) is still.
constexpr int STILL_LEVEL = 300;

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
        espeak_SetParameter(espeakWORDGAP, 0, 0);
        return r;
    }();
    return rate;
}

// A clause of the text and the mark that ends it ('.', ',' and the like, or 0 at the end).
struct Clause {
    std::string text;
    char mark = 0;
};

// The text cut after each mark that ends a clause, marks kept with their clauses so that each
// is spoken with the melody its mark asks for.
std::vector<Clause> clauses(const std::string& text) {
    std::vector<Clause> out;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        current += c;
        const bool ends = std::string_view(".,!?:;").find(c) != std::string_view::npos &&
                          (i + 1 == text.size() || text[i + 1] == ' ');
        if (ends) {
            out.push_back({current, c});
            current.clear();
        }
    }
    if (current.find_first_not_of(' ') != std::string::npos) {
        out.push_back({current, 0});
    }
    return out;
}

// The clause as the synthesiser says it, at its own rate, without the silence around it and
// with every stillness inside it cut to INNER_STILLNESS_SECONDS.
std::vector<std::int16_t> sayClause(const std::string& text, int rate) {
    std::vector<std::int16_t> voice;
    collecting = &voice;
    const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    collecting = nullptr;
    if (result != EE_OK) {
        throw std::runtime_error("the speech synthesiser gave no sound for \"" + text + "\"");
    }
    const auto still = [](std::int16_t v) { return std::abs(v) < STILL_LEVEL; };
    const auto first = std::find_if_not(voice.begin(), voice.end(), still);
    const auto last = std::find_if_not(voice.rbegin(), voice.rend(), still).base();
    const auto longest = static_cast<std::ptrdiff_t>(INNER_STILLNESS_SECONDS * rate);
    std::vector<std::int16_t> out;
    for (auto at = first; at < last;) {
        const auto quietEnd = std::find_if_not(at, last, still);
        if (quietEnd - at > longest) {
            // Keep the stillness's two ends, where the sound fades out and in again.
            out.insert(out.end(), at, at + longest / 2);
            out.insert(out.end(), quietEnd - longest / 2, quietEnd);
        } else {
            out.insert(out.end(), at, quietEnd);
        }
        const auto loudEnd = std::find_if(quietEnd, last, still);
        out.insert(out.end(), quietEnd, loudEnd);
        at = loudEnd;
    }
    return out;
}

} // namespace

Samples speak(const std::string& text) {
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    const int rate = startedRate();
    std::vector<std::int16_t> voice;
    const std::vector<Clause> parts = clauses(text);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::vector<std::int16_t> said = sayClause(parts[i].text, rate);
        voice.insert(voice.end(), said.begin(), said.end());
        if (i + 1 < parts.size() && !said.empty()) {
            const bool sentence =
                std::string_view(".!?").find(parts[i].mark) != std::string_view::npos;
            const double pause = sentence ? SENTENCE_PAUSE_SECONDS : COMMA_PAUSE_SECONDS;
            voice.insert(voice.end(), static_cast<std::size_t>(pause * rate), 0);
        }
    }
    if (voice.empty()) {
        throw std::runtime_error("the speech synthesiser gave no sound for \"" + text + "\"");
    }
    // Linear interpolation up to the collection's rate.
    const double step = static_cast<double>(rate) / SOUND_SAMPLE_RATE;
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
