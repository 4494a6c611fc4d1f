#pragma once

#include "Params.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

struct PictureKind;

// Where an entry was written, for messages in the usual "file:line: message" form.
struct SourceLine {
    std::string file;
    int line = 0;
};

// A fault in the manifest, or in what an entry asks for, reported at the line that caused it.
class ManifestError : public std::runtime_error {
  public:
    ManifestError(const SourceLine& where, const std::string& message)
        : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": " + message) {}
};

// What to draw: a kind from the painter registry and its parameters, on a canvas of a given size.
struct Drawing {
    Size size;
    const PictureKind* kind = nullptr;
    Params params;
};

// A single picture file (".png" or ".jpg"), path relative to the asset tree.
struct PictureEntry {
    SourceLine where;
    std::string path;
    Drawing drawing;
};

// One sprite frame of an atlas. A trimmed frame is stored as its non-transparent bounding box.
struct FrameEntry {
    SourceLine where;
    std::string name;
    Drawing drawing;
    bool trim = false;
};

// A property-list atlas and its sheet picture, which lies in the atlas's folder.
struct AtlasEntry {
    SourceLine where;
    std::string plistPath;
    std::string sheetPath;
    Size maxSheetSize{4096, 4096};
    std::vector<FrameEntry> frames;
};

enum class SoundKind { Effect, Loop, Speech };

// What an effect tells a child: a rising chime for right, a soft low tone for wrong, a short
// fanfare for a finished task, a gentle pop for a button; or what it stands for in a game: a
// rising whoosh for a take-off, and the five monsters' calls (growl, boing, squawk, chomp, hoot).
enum class EffectTune { Chime, Low, Fanfare, Pop, Whoosh, Growl, Boing, Squawk, Chomp, Hoot };

// A sound file (".mp3" or ".ogg"). seconds is 0 when the length is left to the sound kind.
struct SoundEntry {
    SourceLine where;
    std::string path;
    SoundKind kind = SoundKind::Effect;
    double seconds = 0;
    // An effect's tune: the manifest's `tune`, else what the file name says.
    EffectTune tune = EffectTune::Pop;
    // Speech: the words to say (`say`); empty for a babble of syllables.
    std::string text;
    // A loop: the name of its tune (`melody`, else one chosen by the file name).
    std::string melody;
};

// A TrueType face installed under this path: a copy of the face the generator draws its text with.
struct FontEntry {
    SourceLine where;
    std::string path;
};

struct Manifest {
    std::vector<PictureEntry> pictures;
    std::vector<AtlasEntry> atlases;
    std::vector<SoundEntry> sounds;
    std::vector<FontEntry> fonts;
};

// Reads every "*.txt" file of the folder, in name order, into one manifest and checks it as a
// whole (no name twice, every frame fits its sheet). Throws ManifestError on the first fault.
[[nodiscard]] Manifest loadManifest(const std::filesystem::path& folder);

// Reads one manifest text; file is the name used in messages.
void parseManifestText(const std::string& text, const std::string& file, Manifest& into);

// The checks that need the whole manifest: unique names and frames that fit their sheets.
void checkManifest(const Manifest& manifest);

} // namespace assetgen
