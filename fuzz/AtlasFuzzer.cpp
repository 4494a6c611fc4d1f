// Feeds arbitrary bytes to the sprite-frame cache as an atlas, XML or binary property list. The
// atlas's folder holds a small valid sheet under the name the corpus atlases give, so that inputs
// which parse go on through the sheet and the checks of every frame against it.
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/engine/Engine.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/Texture.h"
#include "platform/resources/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

constexpr const char* atlasPath = "dot2dot/dotsgfx.plist";
constexpr const char* sheetPath = "dot2dot/dotsgfx.png";
// The corpus atlases place their frames inside a sheet of this side.
constexpr int sheetSide = 256;

void writeSheet(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, sheetSide, sheetSide, 32, SDL_PIXELFORMAT_RGBA32);
    bool saved = false;
    if (surface != nullptr) {
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 40, 120, 200, 255));
        saved = IMG_SavePNG(surface, file.c_str()) == 0;
        SDL_FreeSurface(surface);
    }
    if (!saved) {
        std::fprintf(stderr, "atlas_fuzzer: cannot write the sheet %s\n", file.c_str());
        std::abort();
    }
}

// An engine whose assets resolve in a folder of its own, with the sheet in it and the log
// silenced (every rejected atlas logs a line).
class AtlasLoader {
  public:
    AtlasLoader()
        : silence_([](const std::string&, const std::string&) {}),
          folder_(std::filesystem::temp_directory_path() /
                  ("atlas_fuzzer_" + std::to_string(getpid()))) {
        writeSheet(folder_ / sheetPath);
        engine::EngineConfig config;
        config.assetRoot = folder_.string();
        engine::Engine& engine = engine::Engine::start(config);
        // Held here, the sheet stays in the texture cache: it is read from its file once.
        sheet_ = engine.textureCache().addImage(sheetPath);
        if (sheet_->isEmpty()) {
            std::fprintf(stderr, "atlas_fuzzer: the engine cannot read the sheet\n");
            std::abort();
        }
    }
    AtlasLoader(const AtlasLoader&) = delete;
    AtlasLoader& operator=(const AtlasLoader&) = delete;
    ~AtlasLoader() {
        sheet_ = nullptr;
        engine::Engine::shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Loads the atlas, then empties the caches again so that every input starts alike.
    void load(std::string_view data) {
        engine::Engine& engine = engine::Engine::current();
        engine.spriteFrameCache().addSpriteFramesWithData(atlasPath, data);
        engine.spriteFrameCache().removeSpriteFrames();
        engine.autoreleasePool().drain();
        engine.textureCache().removeUnusedTextures();
    }

  private:
    engine::LogCapture silence_;
    std::filesystem::path folder_;
    engine::Ref<engine::Texture> sheet_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static AtlasLoader loader;
    loader.load(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
