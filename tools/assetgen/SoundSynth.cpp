#include "SoundSynth.h"

#include "Seed.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

// A major pentatonic scale: any few of its notes sound friendly together.
constexpr double PENTATONIC[] = {1.0, 9.0 / 8, 5.0 / 4, 3.0 / 2, 5.0 / 3, 2.0};

constexpr double DEFAULT_LOOP_SECONDS = 4.0;
constexpr double DEFAULT_SPEECH_SECONDS = 3.0;

// Adds a tone with a quick attack and a smooth decay; the pitch glides from `from` to `to` Hz.
void addTone(std::vector<double>& mix, double start, double length, double from, double to,
             double volume) {
    const std::size_t first = static_cast<std::size_t>(start * SOUND_SAMPLE_RATE);
    const std::size_t count = static_cast<std::size_t>(length * SOUND_SAMPLE_RATE);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / count;
        const double frequency = from + (to - from) * t;
        phase += 2 * std::numbers::pi * frequency / SOUND_SAMPLE_RATE;
        const double attack = std::min(1.0, i / (0.005 * SOUND_SAMPLE_RATE));
        const double envelope = attack * std::pow(1 - t, 1.5);
        mix[first + i] += volume * envelope * (std::sin(phase) + 0.3 * std::sin(2 * phase));
    }
}

double scaleNote(double base, std::uint32_t step) {
    return base * PENTATONIC[step % 6] * (step % 12 >= 6 ? 2 : 1);
}

} // namespace

Samples synthesize(const SoundEntry& sound) {
    SeededRandom random(seedFromName(sound.path));
    const double base = 220 * std::pow(2.0, (random.next() % 12) / 12.0);
    double seconds = sound.seconds;
    if (seconds == 0) {
        seconds = sound.kind == SoundKind::Loop     ? DEFAULT_LOOP_SECONDS
                  : sound.kind == SoundKind::Speech ? DEFAULT_SPEECH_SECONDS
                                                    : 0.1 + (random.next() % 11) * 0.05;
    }
    std::vector<double> mix(static_cast<std::size_t>(seconds * SOUND_SAMPLE_RATE), 0.0);
    switch (sound.kind) {
    case SoundKind::Effect: {
        const int notes = 1 + static_cast<int>(random.next() % 3);
        const bool rising = random.next() % 2 == 0;
        const double length = seconds / notes;
        for (int i = 0; i < notes; ++i) {
            const std::uint32_t step = rising ? 2 * i : 2 * (notes - 1 - i);
            const double pitch = scaleNote(base * 2, step);
            addTone(mix, i * length, length, pitch, pitch, 0.45);
        }
        break;
    }
    case SoundKind::Loop: {
        // Eighth notes of a slow tune; the last one has died away when the loop starts over.
        const double beat = 0.25;
        const int beats = std::max(1, static_cast<int>(seconds / beat));
        for (int i = 0; i < beats; ++i) {
            if (random.next() % 4 != 0) {
                const double pitch = scaleNote(base, random.next() % 12);
                addTone(mix, i * beat, beat * 0.95, pitch, pitch, 0.22);
            }
        }
        break;
    }
    case SoundKind::Speech: {
        double at = 0.05;
        while (at < seconds - 0.2) {
            const double syllable = random.between(0.12, 0.28);
            const double pitch = base * random.between(0.9, 1.4);
            addTone(mix, at, syllable, pitch, pitch * random.between(0.8, 1.15), 0.35);
            // Short gaps between syllables, longer ones between words.
            at += syllable + (random.next() % 4 == 0 ? 0.18 : 0.03);
        }
        break;
    }
    }
    Samples out(mix.size());
    std::transform(mix.begin(), mix.end(), out.begin(), [](double v) {
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32000));
    });
    return out;
}

} // namespace assetgen
