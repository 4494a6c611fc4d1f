/*
 * Spells out the melodies and chords of six looping tunes as tables and hands them out by name.
 * Each tune function writes its bars as small local tables, and phrases() copies them into one
 * melody in playing order, so a repeated bar is written once and listed twice. tunes() builds the
 * whole set on its first call and keeps it, and findTune() searches that set. Melody and chords
 * are separate lists that match only by position, so both must cover the same sixteen bars.
 */
#include "Tunes.h"

#include <algorithm>
#include <initializer_list>

namespace assetgen {

namespace {

using Bar = std::vector<TuneNote>;
// Short enough to keep the tables readable; its value, -100, lies far outside the degrees used
// below, which run from -1 to 7.
constexpr int R = TuneNote::REST;

// The bars in order, joined into one melody.
std::vector<TuneNote> phrases(std::initializer_list<const Bar*> bars) {
    std::vector<TuneNote> melody;
    for (const Bar* bar : bars) {
        // Copies the notes, so the result doesn't depend on the caller's local bars, which are
        // gone once the tune function returns.
        melody.insert(melody.end(), bar->begin(), bar->end());
    }
    return melody;
}

// Mars: a bouncy space march; the tune climbs to the octave and comes home.
Tune march() {
    // The eighths of a bar must add up to twice beatsPerBar, here 2+2+2+2 = 8 for four beats; a
    // bar that is short or long would shift all later notes against the chords.
    const Bar a1{{4, 2}, {7, 2}, {4, 2}, {2, 2}};
    const Bar a2{{3, 1}, {2, 1}, {1, 1}, {2, 1}, {0, 4}};
    const Bar a3{{1, 2}, {2, 2}, {3, 2}, {5, 2}};
    const Bar a4{{4, 6}, {R, 2}};
    // The home bars replace a3 and a4 when the phrase returns, ending on degree 0 instead of 4.
    const Bar home3{{1, 2}, {3, 2}, {2, 2}, {1, 2}};
    const Bar home4{{0, 6}, {R, 2}};
    const Bar b1{{2, 2}, {2, 1}, {3, 1}, {4, 2}, {4, 2}};
    const Bar b2{{5, 2}, {5, 1}, {4, 1}, {3, 4}};
    const Bar b3{{3, 2}, {3, 1}, {2, 1}, {1, 2}, {2, 2}};
    const Bar b4{{1, 1}, {2, 1}, {3, 1}, {1, 1}, {4, 4}};
    // Sixteen bars of 4 beats at 0.375 seconds make a loop of 24 seconds. The chords go by place
    // in the loop, not by bar table: bar 3 (a3) has chord 3, bar 7 (home3) has chord 4.
    return {"march",
            4,
            0.375,
            Lead::Chip,
            phrases({&a1, &a2, &a3, &a4, &a1, &a2, &home3, &home4, &b1, &b2, &b3, &b4, &a1, &a2,
                     &home3, &home4}),
            {0, 0, 3, 4, 0, 0, 4, 0, 0, 3, 4, 4, 0, 0, 4, 0}};
}

// The dot-to-dot game, under water: a slow waltz that rocks like a wave.
Tune waltz() {
    // Three beats, so each bar here holds 6 eighths: 4+2.
    const Bar a1{{2, 4}, {4, 2}};
    const Bar a2{{4, 4}, {2, 2}};
    const Bar a3{{3, 2}, {2, 2}, {1, 2}};
    const Bar a4{{1, 6}};
    // The second phrase has its own four bars instead of repeating a1 and a2; it answers them one
    // step lower at the start, 1 and 3 against 2 and 4.
    const Bar c1{{1, 4}, {3, 2}};
    const Bar c2{{3, 4}, {1, 2}};
    const Bar c3{{2, 2}, {1, 2}, {0, 2}};
    const Bar c4{{0, 6}};
    const Bar b1{{4, 4}, {5, 2}};
    const Bar b2{{4, 2}, {2, 2}, {0, 2}};
    const Bar b3{{5, 4}, {7, 2}};
    const Bar b4{{4, 6}};
    const Bar home3{{3, 2}, {1, 2}, {-1, 2}};
    // Same home note as c4, but cut from 6 eighths to 4 so that the loop ends in a rest; c4 stands
    // mid-tune and holds its note through.
    const Bar home4{{0, 4}, {R, 2}};
    return {"waltz",
            3,
            0.43,
            Lead::Bell,
            phrases({&a1, &a2, &a3, &a4, &c1, &c2, &c3, &c4, &b1, &b2, &b3, &b4, &a1, &a2, &home3,
                     &home4}),
            {0, 0, 4, 4, 4, 4, 0, 0, 0, 0, 3, 4, 0, 0, 4, 0}};
}

// The platformer: a waddling walk in pairs of quick notes, like a train of ducks.
Tune waddle() {
    const Bar a1{{0, 1}, {0, 1}, {2, 1}, {2, 1}, {4, 2}, {4, 2}};
    const Bar a2{{5, 1}, {5, 1}, {4, 1}, {3, 1}, {2, 4}};
    const Bar a3{{3, 1}, {3, 1}, {1, 1}, {1, 1}, {2, 1}, {2, 1}, {0, 2}};
    const Bar a4{{1, 2}, {2, 2}, {1, 4}};
    // Follows a3 for four notes, then dips to -1, the step below the key note, which leads into
    // the 0 of home4.
    const Bar home3{{3, 1}, {3, 1}, {1, 1}, {1, 1}, {-1, 1}, {-1, 1}, {1, 2}};
    const Bar home4{{0, 6}, {R, 2}};
    const Bar b1{{4, 2}, {5, 1}, {4, 1}, {2, 2}, {0, 2}};
    const Bar b2{{3, 2}, {4, 1}, {3, 1}, {1, 2}, {-1, 2}};
    const Bar b3{{2, 2}, {3, 1}, {2, 1}, {0, 2}, {2, 2}};
    const Bar b4{{1, 1}, {2, 1}, {3, 1}, {5, 1}, {4, 4}};
    return {"waddle",
            4,
            0.35,
            Lead::Marimba,
            phrases({&a1, &a2, &a3, &a4, &a1, &a2, &home3, &home4, &b1, &b2, &b3, &b4, &a1, &a2,
                     &home3, &home4}),
            {0, 3, 4, 4, 0, 3, 4, 0, 0, 4, 0, 4, 0, 3, 4, 0}};
}

// The coin game: a music box that steps down from the octave, calm while pictures are moved.
Tune musicBox() {
    const Bar a1{{7, 2}, {6, 1}, {5, 1}, {4, 4}};
    const Bar a2{{5, 2}, {4, 1}, {3, 1}, {2, 4}};
    const Bar a3{{3, 2}, {2, 1}, {1, 1}, {0, 2}, {2, 2}};
    const Bar a4{{1, 6}, {R, 2}};
    const Bar home3{{3, 2}, {2, 1}, {1, 1}, {4, 2}, {-1, 2}};
    const Bar home4{{0, 6}, {R, 2}};
    const Bar b1{{2, 2}, {4, 2}, {7, 2}, {4, 2}};
    const Bar b2{{3, 2}, {5, 2}, {7, 2}, {5, 2}};
    const Bar b3{{4, 2}, {2, 2}, {3, 2}, {1, 2}};
    const Bar b4{{4, 6}, {R, 2}};
    // The name is a view of a string literal, which lives as long as the program, so copying a
    // Tune leaves it valid.
    return {"musicbox",
            4,
            0.4,
            Lead::Bell,
            phrases({&a1, &a2, &a3, &a4, &a1, &a2, &home3, &home4, &b1, &b2, &b3, &b4, &a1, &a2,
                     &home3, &home4}),
            {0, 3, 1, 4, 0, 3, 4, 0, 0, 3, 4, 4, 0, 3, 4, 0}};
}

// The ice floe game: a gliding skater's waltz that sweeps up and leans back down.
Tune skate() {
    const Bar a1{{0, 2}, {2, 2}, {4, 2}};
    // An uneven bar, 3+1+2, still fills the 6 eighths.
    const Bar a2{{7, 3}, {6, 1}, {5, 2}};
    const Bar a3{{4, 2}, {2, 2}, {0, 2}};
    const Bar a4{{1, 6}};
    const Bar c1{{1, 2}, {3, 2}, {5, 2}};
    const Bar c2{{6, 3}, {5, 1}, {4, 2}};
    // Serves both the second and the last phrase, so a change here is heard twice; only the bar
    // after it differs, c4 or home4.
    const Bar home3{{3, 2}, {1, 2}, {-1, 2}};
    const Bar c4{{0, 6}};
    const Bar b1{{2, 2}, {3, 2}, {4, 2}};
    const Bar b2{{5, 4}, {3, 2}};
    const Bar b3{{4, 2}, {5, 2}, {6, 2}};
    const Bar b4{{7, 4}, {4, 2}};
    const Bar home4{{0, 4}, {R, 2}};
    return {"skate",
            3,
            0.44,
            Lead::Flute,
            phrases({&a1, &a2, &a3, &a4, &c1, &c2, &home3, &c4, &b1, &b2, &b3, &b4, &a1, &a2,
                     &home3, &home4}),
            {0, 3, 0, 4, 1, 4, 4, 0, 0, 3, 4, 0, 0, 3, 4, 0}};
}

// The level choice: an easy stroll while a level is picked.
Tune stroll() {
    const Bar a1{{4, 2}, {2, 1}, {4, 1}, {5, 2}, {4, 2}};
    const Bar a2{{2, 2}, {0, 2}, {1, 4}};
    const Bar a3{{2, 2}, {3, 1}, {2, 1}, {1, 2}, {0, 2}};
    const Bar a4{{1, 6}, {R, 2}};
    const Bar home3{{2, 2}, {3, 1}, {2, 1}, {1, 2}, {-1, 2}};
    const Bar home4{{0, 6}, {R, 2}};
    const Bar b1{{5, 2}, {5, 1}, {6, 1}, {7, 2}, {5, 2}};
    const Bar b2{{4, 2}, {4, 1}, {5, 1}, {4, 2}, {2, 2}};
    const Bar b3{{3, 2}, {3, 1}, {4, 1}, {3, 2}, {1, 2}};
    const Bar b4{{1, 2}, {2, 2}, {1, 4}};
    // With a1 and a2 played three times and home3 and home4 twice, ten tables fill sixteen bars:
    // an edit to a1 changes bars 1, 5 and 13.
    return {"stroll",
            4,
            0.42,
            Lead::Marimba,
            phrases({&a1, &a2, &a3, &a4, &a1, &a2, &home3, &home4, &b1, &b2, &b3, &b4, &a1, &a2,
                     &home3, &home4}),
            {0, 4, 5, 4, 0, 4, 4, 0, 3, 0, 1, 4, 0, 4, 4, 0}};
}

} // namespace

const std::vector<Tune>& tunes() {
    // Built once, on the first call, and constant from then on, so references and pointers into it
    // hold until the program ends. A new tune function has no effect until it is listed here.
    static const std::vector<Tune> all = {march(),    waltz(), waddle(),
                                          musicBox(), skate(), stroll()};
    return all;
}

const Tune* findTune(std::string_view name) {
    const auto& all = tunes();
    // The match is exact, including case: "musicbox" is found, "musicBox" is not. If two tunes
    // shared a name, the first in the list would win.
    const auto found = std::find_if(all.begin(), all.end(),
                                    [name](const Tune& tune) { return tune.name == name; });
    // The end iterator must not be dereferenced, so it is tested first; otherwise the result
    // points into the static list and the caller must not delete it.
    return found == all.end() ? nullptr : &*found;
}

} // namespace assetgen
