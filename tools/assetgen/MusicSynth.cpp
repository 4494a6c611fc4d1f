/*
 * Turns a written tune into one loop of samples by adding up decaying sine partials. playTune
 * first checks that the melody and the chords cover the same bars, then lays melody, bass and
 * plucked chords into one Score, which sums them in floating point. Pitches are scale degrees that
 * degreeHz turns into frequencies, and each instrument is a Voice that Score::play reads.
 * Score::finished has to come last, because it scales the whole mix by its loudest sample.
 */
#include "MusicSynth.h"

#include "SineTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

constexpr int MAJOR_SCALE[7] = {0, 2, 4, 5, 7, 9, 11};
// Nothing sounds in the loop's last moment: the join falls in silence.
constexpr double QUIET_END_SECONDS = 0.12;

struct Partial {
    double multiple;  // of the note's frequency
    double amplitude; // at the attack
    double decay;     // per second: the partial falls to 1/e in 1/decay seconds
};

// How an instrument sounds: its partials, how it starts and stops, and how long a written note
// sounds (a share of its written length plus a ring that goes on after it).
struct Voice {
    // Score::play sounds the first four of these and ignores the rest.
    std::vector<Partial> partials;
    double attackSeconds;
    double releaseSeconds;
    // Together with ringSeconds this sets when a note stops: a flute note written for 0.5 s ends
    // after 0.46 s (share 0.92, no ring), a bell note of the same length after 1.1 s (share 1,
    // ring 0.6).
    double heldShare;
    double ringSeconds;
    double vibratoDepth = 0; // of the frequency, at 5 Hz, growing in over the first 0.2 s
};

const Voice& leadVoice(Lead lead) {
    static const Voice flute{
        {{1, 1, 0.8}, {2, 0.18, 1.2}, {3, 0.06, 1.5}}, 0.04, 0.06, 0.92, 0, 0.004};
    static const Voice bell{{{1, 1, 2.5}, {2, 0.35, 5}, {3, 0.12, 8}}, 0.003, 0.05, 1.0, 0.6};
    static const Voice marimba{{{1, 1, 5}, {4, 0.22, 25}, {10, 0.05, 60}}, 0.002, 0.04, 1.0, 0.2};
    static const Voice chip{
        {{1, 1, 1.5}, {3, 0.28, 1.5}, {5, 0.12, 1.5}, {7, 0.06, 1.5}}, 0.006, 0.03, 0.8, 0};
    switch (lead) {
    case Lead::Flute:
        return flute;
    case Lead::Bell:
        return bell;
    case Lead::Marimba:
        return marimba;
    case Lead::Chip:
        break;
    }
    return chip;
}

const Voice BASS{{{1, 1, 3}, {2, 0.35, 5}}, 0.008, 0.06, 1.0, 0};
const Voice CHORD_PLUCK{{{1, 1, 6}, {2, 0.2, 10}}, 0.004, 0.04, 1.0, 0};

// Degree 0 is the key note, and negative degrees lie below it. These round towards the lower
// octave so that the table index stays within 0 to 6: degree -1 gives octave -1, index 6 and 11 -
// 12 = -1 semitone, while degree 9 gives octave 1, index 2 and 4 + 12 = 16 semitones.
double degreeHz(double keyHz, int degree) {
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int step = MAJOR_SCALE[degree - octave * 7] + 12 * octave;
    return keyHz * std::pow(2.0, step / 12.0);
}

// The music being mixed, in seconds, with every note stopped before the quiet end.
class Score {
  public:
    explicit Score(double seconds)
        : mix(static_cast<std::size_t>(std::lround(seconds * SOUND_SAMPLE_RATE)), 0.0),
          lastSounding(seconds - QUIET_END_SECONDS) {}

    // Adds one note on top of what is already mixed, so notes may overlap and come in any order. A
    // note that would begin at or after the quiet end is dropped, and one that reaches into it is
    // cut short but still fades out.
    void play(const Voice& voice, double start, double writtenSeconds, double hz, double volume) {
        const double end =
            std::min(start + writtenSeconds * voice.heldShare + voice.ringSeconds, lastSounding);
        if (end <= start) {
            return;
        }
        const auto first = static_cast<std::size_t>(std::lround(start * SOUND_SAMPLE_RATE));
        const auto count = static_cast<std::size_t>((end - start) * SOUND_SAMPLE_RATE);
        const double attack = voice.attackSeconds * SOUND_SAMPLE_RATE;
        // A very short note spends at most half its length on the fade-out.
        const double release = std::min(voice.releaseSeconds * SOUND_SAMPLE_RATE, count / 2.0);
        const SineTable& sine = sineTable();
        std::array<double, 4> level{};
        std::array<double, 4> fall{};
        const std::size_t partials = std::min(voice.partials.size(), level.size());
        for (std::size_t k = 0; k < partials; ++k) {
            level[k] = voice.partials[k].amplitude;
            // The loss per sample; multiplying by it each time gives the exponential decay without
            // calling exp for every sample.
            fall[k] = std::exp(-voice.partials[k].decay / SOUND_SAMPLE_RATE);
        }
        double phase = 0;
        for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double seconds = static_cast<double>(i) / SOUND_SAMPLE_RATE;
            double wobble = 1;
            if (voice.vibratoDepth > 0) {
                wobble += voice.vibratoDepth * std::min(1.0, seconds / 0.2) * sine(5 * seconds);
            }
            // The phase is summed up, in turns, rather than computed as frequency times time, so
            // the vibrato can bend the frequency without a jump in the wave.
            phase += hz * wobble / SOUND_SAMPLE_RATE;
            double wave = 0;
            for (std::size_t k = 0; k < partials; ++k) {
                wave += level[k] * sine(voice.partials[k].multiple * phase);
                level[k] *= fall[k];
            }
            const double fromEnd = static_cast<double>(count - i);
            // The lowest of full level, rise and fall wins: the first sample is silent, and a note
            // too short for its attack never reaches full level.
            const double envelope =
                std::min({1.0, static_cast<double>(i) / attack, fromEnd / release});
            mix[first + i] += volume * envelope * wave;
        }
    }

    [[nodiscard]] Samples finished(double peak) const {
        double loudest = 0;
        for (double v : mix) {
            loudest = std::max(loudest, std::abs(v));
        }
        // A silent mix gets a gain of 0 instead of a division by zero. The peak must not exceed 1,
        // which maps the loudest sample to 32767, the top of the 16-bit range.
        const double gain = loudest > 0 ? peak / loudest : 0;
        Samples out(mix.size());
        std::transform(mix.begin(), mix.end(), out.begin(), [gain](double v) {
            return static_cast<std::int16_t>(std::lround(v * gain * 32767));
        });
        return out;
    }

  private:
    std::vector<double> mix;
    double lastSounding;
};

// Rests count like notes here: 8 bars of 3 beats need exactly 48 eighths. This runs before the
// score is made, since the chords alone decide its length and a longer melody would be cut off.
void checkBars(const Tune& tune) {
    int eighths = 0;
    for (const TuneNote& note : tune.melody) {
        eighths += note.eighths;
    }
    const int bars = static_cast<int>(tune.chords.size());
    if (bars == 0 || eighths != bars * tune.beatsPerBar * 2) {
        throw std::logic_error("the melody of the tune '" + std::string(tune.name) +
                               "' does not fill its " + std::to_string(bars) + " bars");
    }
}

} // namespace

Samples playTune(const Tune& tune, double keyHz, double peak) {
    checkBars(tune);
    const double beat = tune.beatSeconds;
    const double eighth = beat / 2;
    const int bars = static_cast<int>(tune.chords.size());
    Score score(bars * tune.beatsPerBar * beat);

    double at = 0;
    const Voice& lead = leadVoice(tune.lead);
    for (const TuneNote& note : tune.melody) {
        if (note.degree != TuneNote::REST) {
            score.play(lead, at, note.eighths * eighth, degreeHz(keyHz, note.degree), 1.0);
        }
        // A rest moves the time on as well, which keeps the melody in step with the bars.
        at += note.eighths * eighth;
    }

    // Bass on the first beat (and the fifth on the third of four), the chord on the others;
    // the last bar only settles on its root.
    const double bassKey = keyHz / 2;
    for (int bar = 0; bar < bars; ++bar) {
        const int root = tune.chords[static_cast<std::size_t>(bar)];
        const double start = bar * tune.beatsPerBar * beat;
        const bool last = bar == bars - 1;
        if (last) {
            score.play(BASS, start, 2 * beat, degreeHz(bassKey, root), 0.5);
            continue;
        }
        const bool fourBeats = tune.beatsPerBar == 4;
        score.play(BASS, start, (fourBeats ? 2 : 1.6) * beat, degreeHz(bassKey, root), 0.5);
        if (fourBeats) {
            // Four scale steps above the root is its fifth: 7 semitones for root 0.
            score.play(BASS, start + 2 * beat, 2 * beat, degreeHz(bassKey, root + 4), 0.4);
        }
        for (int b = 1; b < tune.beatsPerBar; ++b) {
            // The bass fifth has this beat to itself, so the chord falls on beats 1 and 3 of four,
            // or 1 and 2 of three, counting from 0.
            if (fourBeats && b == 2) {
                continue;
            }
            // The chord sits just below the melody's key note.
            const int chordRoot = root >= 3 ? root - 7 : root;
            // Every second degree from the chord's root: root 4 drops an octave to -3 and sounds
            // -3, -1 and 1.
            for (int third = 0; third < 3; ++third) {
                score.play(CHORD_PLUCK, start + b * beat, 0.6 * beat,
                           degreeHz(keyHz, chordRoot + 2 * third), 0.16);
            }
        }
    }
    return score.finished(peak);
}

} // namespace assetgen
