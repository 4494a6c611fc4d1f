#include "SoundSynth.h"

#include "CharacterEffects.h"
#include "MusicSynth.h"
#include "Seed.h"
#include "SpeechSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

// A major pentatonic scale: any few of its notes sound friendly together.
constexpr double PENTATONIC[] = {1.0, 9.0 / 8, 5.0 / 4, 3.0 / 2, 5.0 / 3};

constexpr double DEFAULT_BABBLE_SECONDS = 3.0;
// Loudest sample of a loop, of full scale: a voice stays clear over it.
constexpr double LOOP_PEAK = 0.18;

enum class Timbre {
    Bell,  // bright, ringing: partials that die away quickly
    Soft,  // a rounded tone for low and quiet sounds
    Brass, // a fuller tone for the fanfare
};

// Adds a note with a quick attack and a smooth decay; the pitch glides from `from` to `to` Hz.
void addNote(std::vector<double>& mix, double start, double length, double from, double to,
             double volume, Timbre timbre) {
    const std::size_t first = static_cast<std::size_t>(start * SOUND_SAMPLE_RATE);
    const std::size_t count = static_cast<std::size_t>(length * SOUND_SAMPLE_RATE);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / count;
        const double frequency = from + (to - from) * t;
        phase += 2 * std::numbers::pi * frequency / SOUND_SAMPLE_RATE;
        const double attack = std::min(1.0, i / (0.006 * SOUND_SAMPLE_RATE));
        double wave = 0;
        double envelope = attack;
        switch (timbre) {
        case Timbre::Bell:
            envelope *= std::exp(-4.0 * t);
            wave = std::sin(phase) + 0.4 * std::sin(2 * phase) * std::exp(-6.0 * t) +
                   0.2 * std::sin(3 * phase) * std::exp(-9.0 * t);
            break;
        case Timbre::Soft:
            envelope *= std::pow(1 - t, 1.5);
            wave = std::sin(phase) + 0.3 * std::sin(2 * phase);
            break;
        case Timbre::Brass:
            envelope *= std::min(1.0, (1 - t) * 6);
            wave = std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase) +
                   0.15 * std::sin(4 * phase);
            break;
        }
        mix[first + i] += volume * envelope * wave;
    }
}

// Note `step` of the pentatonic scale above `base` (steps of 5 make an octave).
double scaleNote(double base, int step) {
    const int octave = step >= 0 ? step / 5 : -((-step + 4) / 5);
    return base * PENTATONIC[step - octave * 5] * std::pow(2.0, octave);
}

void effect(std::vector<double>& mix, EffectTune tune, double base, std::uint32_t seed) {
    const double seconds = static_cast<double>(mix.size()) / SOUND_SAMPLE_RATE;
    switch (tune) {
    case EffectTune::Chime: {
        // Three bell notes climbing, the last ringing on.
        const double step = seconds / 4;
        for (int i = 0; i < 3; ++i) {
            const double pitch = scaleNote(base * 2, i * 2);
            addNote(mix, i * step, seconds - i * step, pitch, pitch, 0.32, Timbre::Bell);
        }
        break;
    }
    case EffectTune::Low:
        // One soft low note that sinks a little: "not that one", without a fright. Low, but not
        // so low that a tablet's small speaker loses it.
        addNote(mix, 0, seconds, base * 0.8, base * 0.7, 0.5, Timbre::Soft);
        break;
    case EffectTune::Fanfare: {
        // Ta-ta-ta-taaa: three quick notes and a long high one.
        const double quick = seconds / 7;
        const int steps[] = {0, 2, 3};
        for (int i = 0; i < 3; ++i) {
            const double pitch = scaleNote(base, steps[i]);
            addNote(mix, i * quick, quick * 0.9, pitch, pitch, 0.25, Timbre::Brass);
        }
        addNote(mix, 3 * quick, seconds - 3 * quick, scaleNote(base, 5), scaleNote(base, 5), 0.3,
                Timbre::Brass);
        break;
    }
    case EffectTune::Pop:
        addNote(mix, 0, seconds, base * 2.2, base * 1.6, 0.4, Timbre::Soft);
        break;
    case EffectTune::Whoosh:
        whoosh(mix, seed);
        break;
    case EffectTune::Growl:
        growl(mix);
        break;
    case EffectTune::Boing:
        boing(mix);
        break;
    case EffectTune::Squawk:
        squawk(mix);
        break;
    case EffectTune::Chomp:
        chomp(mix, seed);
        break;
    case EffectTune::Hoot:
        hoot(mix);
        break;
    }
}

double effectSeconds(EffectTune tune) {
    switch (tune) {
    case EffectTune::Chime:
        return 0.5;
    case EffectTune::Low:
        return 0.4;
    case EffectTune::Fanfare:
        return 0.6;
    case EffectTune::Pop:
        return 0.12;
    case EffectTune::Whoosh:
        return 2.0;
    case EffectTune::Growl:
    case EffectTune::Hoot:
        return 0.6;
    case EffectTune::Boing:
    case EffectTune::Squawk:
    case EffectTune::Chomp:
        return 0.5;
    }
    return 0.3;
}

void babble(std::vector<double>& mix, double base, SeededRandom& random) {
    const double seconds = static_cast<double>(mix.size()) / SOUND_SAMPLE_RATE;
    double at = 0.05;
    while (at < seconds - 0.2) {
        const double syllable = random.between(0.12, 0.28);
        const double pitch = base * random.between(0.9, 1.4);
        addNote(mix, at, syllable, pitch, pitch * random.between(0.8, 1.15), 0.35, Timbre::Soft);
        // Short gaps between syllables, longer ones between words.
        at += syllable + (random.next() % 4 == 0 ? 0.18 : 0.03);
    }
}

Samples toSamples(const std::vector<double>& mix) {
    Samples out(mix.size());
    std::transform(mix.begin(), mix.end(), out.begin(), [](double v) {
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32000));
    });
    return out;
}

} // namespace

Samples synthesize(const SoundEntry& sound) {
    if (sound.kind == SoundKind::Speech && !sound.text.empty()) {
        Samples spoken = speak(sound.text);
        // `seconds` is the least length: the rest is silence.
        spoken.resize(
            std::max(spoken.size(), static_cast<std::size_t>(sound.seconds * SOUND_SAMPLE_RATE)),
            0);
        return spoken;
    }
    const std::uint32_t seed = seedFromName(sound.path);
    SeededRandom random(seed);
    // A key from the name, and a fine shift of it, so that two games' chimes never share their
    // bytes.
    const double key = (random.next() % 12) + (random.next() % 1000) / 4000.0;
    if (sound.kind == SoundKind::Loop) {
        // The melody's key note between C4 and F4: a child can sing along.
        const double keyNote = 261.63 * std::pow(2.0, std::fmod(key, 6.0) / 12.0);
        return playTune(*findTune(sound.melody), keyNote, LOOP_PEAK);
    }
    const double base = 220 * std::pow(2.0, key / 12.0);
    double seconds = sound.seconds;
    if (seconds == 0) {
        seconds =
            sound.kind == SoundKind::Speech ? DEFAULT_BABBLE_SECONDS : effectSeconds(sound.tune);
    }
    std::vector<double> mix(static_cast<std::size_t>(seconds * SOUND_SAMPLE_RATE), 0.0);
    if (sound.kind == SoundKind::Effect) {
        effect(mix, sound.tune, base, seed);
    } else {
        babble(mix, base, random);
    }
    return toSamples(mix);
}

} // namespace assetgen
