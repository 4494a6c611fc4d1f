/*
 * Adds six synthesised sounds into a caller's buffer, whose size decides how long each one lasts.
 * Pitched parts are summed from sine harmonics by `tone`, which takes pitch and loudness as
 * functions of time; noisy parts draw on a seeded generator and are filtered or faded quickly.
 * Each public function adds its parts with += and then calls `normalise`, so whatever the buffer
 * already held is rescaled along with the new sound.
 */
#include "CharacterEffects.h"

#include "Seed.h"
#include "SineTable.h"
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double PEAK = 0.5;
constexpr double RATE = SOUND_SAMPLE_RATE;

double seconds(const std::vector<double>& mix) {
    return static_cast<double>(mix.size()) / RATE;
}

// Rises over `attack` seconds, falls over the last `release` seconds of `length`.
double envelope(double t, double length, double attack, double release) {
    // The lower of the two ramps wins, so a sound shorter than attack plus release stays below
    // full level instead of jumping. Past the end `length - t` is negative and the clamp gives 0.
    return std::clamp(std::min(t / attack, (length - t) / release), 0.0, 1.0);
}

void normalise(std::vector<double>& mix) {
    double loudest = 0;
    for (double v : mix) {
        loudest = std::max(loudest, std::abs(v));
    }
    // A silent buffer is left alone, since scaling it would divide by zero. Otherwise the largest
    // magnitude becomes PEAK: a loudest value of 0.25 doubles every sample.
    if (loudest > 0) {
        for (double& v : mix) {
            v *= PEAK / loudest;
        }
    }
}

// White noise in [-1, 1).
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : random(seed) {}
    double operator()() { return random.between(-1, 1); }

  private:
    SeededRandom random;
};

// A state-variable band-pass filter: `resonance` below 1 rings, near 2 is broad.
class BandPass {
  public:
    double operator()(double in, double hz, double resonance) {
        // The cap at RATE / 6 keeps f at or below 2 * sin(pi / 6) = 1; with larger steps this kind
        // of filter can become unstable.
        const double f = 2 * std::sin(std::numbers::pi * std::min(hz, RATE / 6) / RATE);
        // The order matters: `low` uses the band value of the previous sample, `high` the new
        // `low`, and `band` the new `high`. Because both values carry over, each filtered signal
        // needs an object of its own.
        low += f * band;
        const double high = in - low - resonance * band;
        band += f * high;
        return band;
    }

  private:
    double low = 0;
    double band = 0;
};

// A buzzy tone whose pitch follows `hz(t)`: harmonics 1 to `harmonics` with weight 1/k^tilt.
template <typename Pitch, typename Level>
void tone(std::vector<double>& mix, double from, double to, Pitch hz, Level level, int harmonics,
          double tilt) {
    const SineTable& sine = sineTable();
    const auto first = static_cast<std::size_t>(from * RATE);
    const auto last = std::min(mix.size(), static_cast<std::size_t>(to * RATE));
    double phase = 0;
    for (std::size_t i = first; i < last; ++i) {
        // Time counts from the start of this tone, not of the buffer, so squawk's second call
        // follows the same curves as its first.
        const double t = static_cast<double>(i - first) / RATE;
        // The phase is summed in whole cycles, step by step, so a gliding pitch bends without
        // clicks; computing hz(t) * t would give a wrong frequency while the pitch moves.
        phase += hz(t) / RATE;
        double wave = 0;
        for (int k = 1; k <= harmonics; ++k) {
            wave += sine(k * phase) / std::pow(k, tilt);
        }
        mix[i] += level(t) * wave;
    }
}

} // namespace

void whoosh(std::vector<double>& mix, std::uint32_t seed) {
    const double length = seconds(mix);
    Noise noise(seed);
    BandPass sweep;
    BandPass rumble;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double progress = t / length;
        // From 180 Hz to 4 kHz, evenly in pitch.
        const double hz = 180 * std::pow(4000.0 / 180, progress);
        const double in = noise();
        const double air = sweep(in, hz, 0.6) * (0.4 + progress);
        // The rumble fades with the square of the time left: its weight is 3 at the start, 0.75
        // halfway and 0 at the end.
        const double low = rumble(in, 70, 0.5) * 3 * (1 - progress) * (1 - progress);
        mix[i] += (air + low) * envelope(t, length, 0.25, 0.45);
    }
    normalise(mix);
}

void growl(std::vector<double>& mix) {
    const double length = seconds(mix);
    const SineTable& sine = sineTable();
    tone(
        mix, 0, length, [length](double t) { return 125 - 30 * t / length; },
        [&](double t) {
            // A purr: the loudness flutters 26 times a second.
            return envelope(t, length, 0.04, 0.12) * (0.6 + 0.4 * sine(26 * t));
        },
        8, 1.0);
    normalise(mix);
}

void boing(std::vector<double>& mix) {
    const double length = seconds(mix);
    const SineTable& sine = sineTable();
    tone(
        mix, 0, length,
        [&](double t) {
            // The base pitch climbs from 170 to 374 Hz, while the 15 per cent wobble around it
            // dies away.
            return 170 * (1 + 1.2 * t / length) * (1 + 0.15 * std::exp(-4 * t) * sine(13 * t));
        },
        [length](double t) { return envelope(t, length, 0.005, 0.1) * std::exp(-2.5 * t); }, 2,
        1.5);
    normalise(mix);
}

void squawk(std::vector<double>& mix) {
    const double length = seconds(mix);
    // Each call takes 40 per cent of the length, leaving a pause after both: in 0.5 s they run
    // from 0 to 0.2 and from 0.25 to 0.45.
    const double call = length * 0.4;
    for (const double start : {0.0, length * 0.5}) {
        tone(
            mix, start, start + call,
            // Up and back down: "kra-a".
            [call](double t) { return 620 + 320 * std::sin(std::numbers::pi * t / call); },
            [call](double t) { return envelope(t, call, 0.012, 0.05); }, 6, 0.4);
    }
    normalise(mix);
}

void chomp(std::vector<double>& mix, std::uint32_t seed) {
    const double length = seconds(mix);
    Noise noise(seed);
    for (const double start : {0.0, length * 0.45}) {
        // The snap: a few milliseconds of noise; then the jaw's thump, sinking.
        const auto first = static_cast<std::size_t>(start * RATE);
        for (std::size_t i = first;
             i < mix.size() && i < first + static_cast<std::size_t>(0.03 * RATE); ++i) {
            const double t = static_cast<double>(i - first) / RATE;
            mix[i] += noise() * std::exp(-120 * t);
        }
        tone(
            mix, start, std::min(length, start + 0.2), [](double t) { return 95 - 45 * t / 0.2; },
            [](double t) { return 0.9 * envelope(t, 0.2, 0.002, 0.05) * std::exp(-14 * t); }, 3,
            1.2);
    }
    normalise(mix);
}

void hoot(std::vector<double>& mix) {
    const double length = seconds(mix);
    const SineTable& sine = sineTable();
    tone(
        mix, 0, length,
        [&](double t) {
            const double arch = std::sin(std::numbers::pi * t / length);
            return (290 + 230 * arch) * (1 + 0.03 * sine(6 * t));
        },
        [length](double t) { return envelope(t, length, 0.08, 0.15); }, 2, 2.0);
    normalise(mix);
}

} // namespace assetgen
