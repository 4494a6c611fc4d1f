#pragma once

#include <string_view>
#include <vector>

namespace assetgen {

// The instrument that plays a tune's melody.
enum class Lead {
    Flute,   // a soft, breathy tone with a little vibrato
    Bell,    // a music box: bright and ringing on
    Marimba, // wooden and short
    Chip,    // a soft square wave, bouncy
};

// One melody note: a step of the major scale from the key note (0 the key note, 7 the octave
// above, -1 the leading note below) held for a number of eighths; REST is silence.
struct TuneNote {
    static constexpr int REST = -100;
    int degree = 0;
    int eighths = 0;
};

// A loop's music: a melody of sixteen bars in four phrases, A, A' (A coming home), B (a
// contrast), A' again, over one chord a bar (the scale degree of its root, 0 the key chord).
// The last bar ends in a rest, so the loop breathes where it starts over.
struct Tune {
    std::string_view name;
    int beatsPerBar = 4;
    double beatSeconds = 0.5;
    Lead lead = Lead::Flute;
    std::vector<TuneNote> melody;
    std::vector<int> chords;
};

// Every tune, by name: the words a manifest's `melody` may name.
[[nodiscard]] const std::vector<Tune>& tunes();
// The tune with this name, or null.
[[nodiscard]] const Tune* findTune(std::string_view name);

} // namespace assetgen
