// One offscreen frame of a busy game screen at 1280 x 800 on each backend: a full-window colour
// layer, 150 or 2,000 textured sprites (some turned, faded or mirrored, from five pictures) and
// 20 labels. On GLES the draw calls of a frame are counted too.
#include "RenderBackends.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/engine/Engine.h"
#include "platform/render/View.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Writes a `size` x `size` picture with a soft round shape in one colour.
void writePicture(const std::filesystem::path& path, int size, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < size; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < size; ++x) {
            const int dx = 2 * x - size;
            const int dy = 2 * y - size;
            const bool inside = dx * dx + dy * dy < size * size;
            row[x * 4 + 0] = r;
            row[x * 4 + 1] = g;
            row[x * 4 + 2] = b;
            row[x * 4 + 3] = inside ? 255 : 0;
        }
    }
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

// The sprites are added picture by picture, as a game adds a family of actors, so that a
// batching renderer sees runs of one texture.
engine::Scene* busyScene(int sprites) {
    using namespace engine;
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({30, 60, 120}, 255), -1);
    for (int i = 0; i < sprites; ++i) {
        Sprite* sprite = Sprite::create("picture" + std::to_string(i * 5 / sprites) + ".png");
        sprite->setPosition(static_cast<float>(40 + (i * 97) % 1200),
                            static_cast<float>(40 + (i * 53) % 720));
        if (i % 10 == 0) {
            sprite->setRotation(static_cast<float>(i));
        }
        if (i % 7 == 0) {
            sprite->setOpacity(160);
        }
        sprite->setFlipX(i % 4 == 0);
        scene->addChild(sprite);
    }
    for (int i = 0; i < 20; ++i) {
        Label* label = Label::create("Score " + std::to_string(i * 10), font, 28);
        label->setPosition(static_cast<float>(100 + (i % 5) * 250),
                           static_cast<float>(100 + (i / 5) * 180));
        label->setColor({255, 240, 200});
        scene->addChild(label, 5);
    }
    return scene;
}

// Whether every sprite and label has a picture: a missing file would draw nothing and make the
// frame look faster than it is.
bool everythingHasAPicture(const engine::Scene& scene) {
    for (const engine::Node* child : scene.children()) {
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child)) {
            if (sprite->isEmpty()) {
                return false;
            }
        } else if (const auto* label = dynamic_cast<const engine::Label*>(child)) {
            if (label->contentSize().width <= 0) {
                return false;
            }
        }
    }
    return true;
}

void offscreenFrame(benchmark::State& state, engine::Backend backend, int sprites) {
    // Of this process alone, so that two runs at once do not remove each other's pictures.
    const auto assets = std::filesystem::temp_directory_path() /
                        ("bench_engine_render." + std::to_string(::getpid()));
    std::filesystem::create_directories(assets);
    const int sizes[5] = {48, 64, 96, 128, 80};
    for (int i = 0; i < 5; ++i) {
        writePicture(assets / ("picture" + std::to_string(i) + ".png"), sizes[i],
                     static_cast<Uint8>(60 * i), 200, static_cast<Uint8>(255 - 50 * i));
    }

    engine::EngineConfig config;
    config.assetRoot = assets.string();
    config.backend = backend;
    engine::Engine& engine = engine::Engine::start(config);
    engine.sharedView().setFrameSize({1280, 800});
    engine.director().setView(&engine.sharedView());
    engine::Scene* scene = busyScene(sprites);
    engine.director().runWithScene(scene);
    // The first frame uploads the pictures; the measured ones are the steady state.
    engine.director().drawFrame();

    if (!everythingHasAPicture(*scene)) {
        state.SkipWithError("a picture or the font is missing: the frame would draw too little");
    }
    if (engine.sharedView().backend() != backend) {
        state.SkipWithError("no GL context: the frame would be drawn in software");
    }
    for (auto _ : state) {
        engine.director().drawFrame();
        benchsupport::finishDrawing(backend);
    }
    benchsupport::countDrawCalls(state, engine.sharedView().renderer());

    engine::Engine::shutdown();
    std::filesystem::remove_all(assets);
}

const bool registered = [] {
    for (const int sprites : {150, 2000}) {
        benchsupport::forEveryBackend(
            "offscreenFrame" + std::to_string(sprites),
            [sprites](benchmark::State& state, engine::Backend backend) {
                offscreenFrame(state, backend, sprites);
            },
            [](benchmark::internal::Benchmark* benchmark) {
                benchmark->Unit(benchmark::kMillisecond)
                    ->Repetitions(9)
                    ->ReportAggregatesOnly(true);
            });
    }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
