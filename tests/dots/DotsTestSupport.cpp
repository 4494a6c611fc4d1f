#include "dots/DotsTestSupport.h"

#include "games/dots/GameDots.h"
#include "harness/NodeQueries.h"
#include "platform/base/Ref.h"
#include "platform/resources/Texture.h"
#include "platform/scene/Label.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

const char* const kLetterPictures[] = {"a1.png", "b1.png", "c1.png", "d1.png", "e1.png",
                                       "f1.png", "g1.png", "h1.png", "i1.png", "j1.png",
                                       "k1.png", "l1.png", "m1.png", "n1.png", "o1.png"};
const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H",
                                "I", "J", "K", "L", "M", "N", "O"};

template <class T> T* only(const std::vector<T*>& found, const char* what) {
    EXPECT_EQ(found.size(), 1u) << what;
    return found.empty() ? nullptr : found.front();
}

bool isDotFrame(const std::string& frame) {
    return frame == kPendingDot || frame == kAwaitedDot || frame == kJoinedDot;
}

} // namespace

void DotsTest::startDots(int width, int height, std::uint32_t seed) {
    game.start(kDotsGame, width, height, seed);
    ASSERT_TRUE(runUntil(
        [this] {
            auto layers = findAll<GameDots>(game.runningScene());
            return !layers.empty() && isShown(*layers.front());
        },
        3))
        << "the dot-to-dot game never showed";
}

void DotsTest::tapButton(const std::string& normalPicture) {
    for (engine::Sprite* picture : game.findByFile(normalPicture)) {
        auto* button = dynamic_cast<engine::MenuItem*>(picture->parent());
        if (button != nullptr && button->normalImage() == picture && isShown(*button)) {
            game.tapNode(*button);
            game.frames(1);
            return;
        }
    }
    ADD_FAILURE() << "no button shows " << normalPicture;
}

void DotsTest::openLevelSelection() {
    tapButton("buttons/gameStart_play_normal.png");
    ASSERT_TRUE(levelSelectionShown());
}

void DotsTest::startLevel(int n) {
    if (!game.findByClass("StartGameLayer").empty()) {
        openLevelSelection();
    }
    dotsLayer().onLevelSelect(n);
    game.frames(1);
    forgetSounds();
}

bool DotsTest::runUntil(const std::function<bool()>& done, double maxSeconds) {
    for (double waited = 0; waited <= maxSeconds; waited += GameHarness::kFrameStep) {
        if (done()) {
            return true;
        }
        game.frames(1);
    }
    return done();
}

GameDots& DotsTest::dotsLayer() const {
    auto layers = findAll<GameDots>(game.runningScene());
    if (layers.empty()) {
        ADD_FAILURE() << "no dot-to-dot layer is running";
        std::abort();
    }
    return *layers.front();
}

std::vector<engine::Sprite*> DotsTest::levelDots() const {
    std::vector<engine::Sprite*> dots;
    // Tree order is drawing order, and the dots were added in touch order.
    for (engine::Node* node : findNodes(game.runningScene(), [](const engine::Node& n) {
             const auto* sprite = dynamic_cast<const engine::Sprite*>(&n);
             return sprite != nullptr && isDotFrame(sprite->frameName());
         })) {
        dots.push_back(static_cast<engine::Sprite*>(node));
    }
    return dots;
}

engine::Sprite* DotsTest::letterPicture(int index) const {
    return only(game.findByFrame(kLetterPictures[index]), kLetterPictures[index]);
}

engine::Label* DotsTest::bottomLetter(int index) const {
    // The shadow is drawn first, so it comes first in tree order.
    auto labels = game.findByText(kLetters[index]);
    EXPECT_EQ(labels.size(), 2u) << kLetters[index];
    return labels.empty() ? nullptr : labels.back();
}

engine::Sprite* DotsTest::letterMarker() const {
    return only(game.findByFile("dot2dot/dotLetter.png"), "letter marker");
}

engine::Sprite* DotsTest::explosion() const {
    auto found = findNodes(game.runningScene(), [](const engine::Node& n) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(&n);
        return sprite != nullptr && sprite->frameName().starts_with("explo");
    });
    EXPECT_EQ(found.size(), 1u) << "star burst";
    return found.empty() ? nullptr : static_cast<engine::Sprite*>(found.front());
}

bool DotsTest::endScreenShown() const {
    auto screens = game.findByClass("EndScreenLayer");
    return !screens.empty() && isShown(*screens.front());
}

bool DotsTest::levelSelectionShown() const {
    auto screens = game.findByClass("GameLevelLayer");
    return !screens.empty() && isShown(*screens.front());
}

void DotsTest::touchDot(int index) {
    game.tap(worldCentre(*dot(index)));
}

void DotsTest::joinDots(int count) {
    for (int i = 0; i < count; ++i) {
        touchDot(i);
        game.frames(1);
    }
}

std::vector<std::string> DotsTest::takeEffects() {
    std::vector<std::string> effects;
    for (const auto& entry : game.takeAudioJournal()) {
        if (entry.call == "playEffect") {
            effects.push_back(entry.path);
        }
    }
    return effects;
}

void DotsTest::forgetSounds() {
    (void)game.takeAudioJournal();
}

engine::Color4 DotsTest::pixelAt(engine::Vec2 point) const {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("dots-pixel-" + std::to_string(::getpid()) + ".png");
    EXPECT_TRUE(game.saveScreenshot(file.string()));
    const engine::Ref<engine::Texture> shot = engine::Texture::createFromFile(file.string());
    // Decoded before the file goes: a texture reads its pixels when they are first asked for.
    SDL_Surface* surface = shot->surface();
    std::filesystem::remove(file);
    if (surface == nullptr) {
        ADD_FAILURE() << "the screenshot could not be read";
        return {};
    }
    const int column = static_cast<int>(point.x);
    const int row = surface->h - 1 - static_cast<int>(point.y);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    std::uint32_t value = 0;
    std::memcpy(&value, pixels + row * surface->pitch + column * surface->format->BytesPerPixel,
                sizeof value);
    engine::Color4 color;
    SDL_GetRGBA(value, surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

std::vector<std::string> DotsTest::missingAssetWarnings() const {
    std::vector<std::string> warnings;
    for (const std::string& line : game.logLines()) {
        for (const char* symptom : {"no sprite frame named", "cannot read picture",
                                    "cannot open font", "no frames loaded"}) {
            if (line.find(symptom) != std::string::npos) {
                warnings.push_back(line);
                break;
            }
        }
    }
    return warnings;
}
