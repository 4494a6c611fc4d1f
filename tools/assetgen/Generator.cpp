/*
 * Turns a parsed manifest into a finished asset tree: pictures, atlases, sounds, then fonts, each
 * written to a path handed out by one `StagedTree`. Its `commit` is the last step, so an exception
 * anywhere before it skips it. Painting goes through `paintAt`, which ties a failure to the
 * manifest line that asked for the drawing.
 */
#include "Generator.h"

#include "Atlas.h"
#include "Paint.h"
#include "Seed.h"
#include "SoundEncoders.h"
#include "StagedTree.h"
#include "TextRenderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fstream>
#include <stdexcept>

namespace assetgen {

namespace {

// The libraries the drawing needs, started for one run.
class Libraries {
  public:
    // When this throws, the destructor does not run, so nothing is shut down that was never
    // started.
    Libraries() {
        if (TTF_Init() != 0) {
            throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
        }
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    }
    ~Libraries() {
        IMG_Quit();
        TTF_Quit();
    }
    // A copy would shut the libraries down a second time without having started them.
    Libraries(const Libraries&) = delete;
    Libraries& operator=(const Libraries&) = delete;
};

void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened also leaves the stream failed, so this one test covers
    // opening and writing.
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// Runs a painting step; a drawing that cannot be made is reported at the line that asked for it.
template <typename Step> auto paintAt(const SourceLine& where, Step step) {
    try {
        return step();
    } catch (const ManifestError&) {
        // This error already carries its own line, so it goes on unchanged instead of being
        // wrapped with `where`.
        throw;
    } catch (const std::runtime_error& error) {
        throw ManifestError(where, error.what());
    }
}

} // namespace

void generateAssets(const Manifest& manifest, const std::filesystem::path& fontFile,
                    const std::filesystem::path& destination) {
    // Must be declared before `text`: locals are destroyed in reverse order, so the renderer is
    // gone before SDL_ttf is shut down.
    const Libraries libraries;
    TextRenderer text(fontFile);
    StagedTree tree(destination);
    for (const PictureEntry& picture : manifest.pictures) {
        // Saving stays outside `paintAt`, so a failed write is not blamed on a manifest line.
        saveImage(
            paintAt(picture.where, [&] { return paint(picture.drawing, picture.path, text); }),
            tree.prepare(picture.path));
    }
    for (const AtlasEntry& atlasEntry : manifest.atlases) {
        const Atlas atlas = paintAt(atlasEntry.where, [&] { return buildAtlas(atlasEntry, text); });
        saveImage(atlas.sheet, tree.prepare(atlasEntry.sheetPath));
        writeAtlasPlist(atlas, std::filesystem::path(atlasEntry.sheetPath).filename().string(),
                        tree.prepare(atlasEntry.plistPath));
    }
    for (const SoundEntry& sound : manifest.sounds) {
        const Samples samples = synthesize(sound);
        const bool ogg = sound.path.ends_with(".ogg");
        // The mask drops the top bit so that the serial is never negative. It depends only on the
        // path, so a sound keeps its serial from run to run.
        const int serial = static_cast<int>(seedFromName(sound.path) & 0x7fffffff);
        const OggForm oggForm =
            sound.kind == SoundKind::Effect ? OggForm::Effect : OggForm::LongSound;
        const Mp3Form form = sound.kind == SoundKind::Loop     ? MUSIC_MP3
                             : sound.kind == SoundKind::Speech ? SPEECH_MP3
                                                               : EFFECT_MP3;
        writeBytes(tree.prepare(sound.path),
                   ogg ? encodeOgg(samples, serial, oggForm) : encodeMp3(samples, form));
    }
    for (const FontEntry& font : manifest.fonts) {
        // Without options copy_file refuses to overwrite, so two fonts must not share a path;
        // `checkManifest` rejects such manifests.
        std::filesystem::copy_file(fontFile, tree.prepare(font.path));
    }
    tree.commit();
}

} // namespace assetgen
