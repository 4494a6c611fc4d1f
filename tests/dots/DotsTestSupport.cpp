/*
 * Finds the nodes of a running dot-to-dot level by what they show, taps its dots and reads back
 * window pixels. Each finder searches the scene anew, so a test gets the nodes as they are at that
 * moment. Taps go to the centre of a dot found this way, which needs a level on screen first.
 * Pixels come from a screenshot written to a temporary file and decoded again.
 */
#include "dots/DotsTestSupport.h"

#include "games/dots/GameDots.h"
#include "harness/NodeQueries.h"
#include "platform/base/Ref.h"
#include "platform/resources/Texture.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <SDL.h>
#include <cstring>
#include <filesystem>
#include <unistd.h>

// Pairs with the extern template declaration in the header. The instantiation sits here because
// GameDots is complete in this file, while the header only forward-declares it.
template class GameTest<GameDots>;

namespace {

const char* const kLetterPictures[] = {"a1.png", "b1.png", "c1.png", "d1.png", "e1.png",
                                       "f1.png", "g1.png", "h1.png", "i1.png", "j1.png",
                                       "k1.png", "l1.png", "m1.png", "n1.png", "o1.png"};
const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H",
                                "I", "J", "K", "L", "M", "N", "O"};

// A wrong count is recorded without stopping the test, since gtest's ASSERT macros cannot be used
// in a function that returns a value. No match gives null, several give the first.
template <class T> T* only(const std::vector<T*>& found, const char* what) {
    EXPECT_EQ(found.size(), 1u) << what;
    return found.empty() ? nullptr : found.front();
}

// Accepts all three states, so a dot keeps its index in levelDots() when a touch changes its
// frame.
bool isDotFrame(const std::string& frame) {
    return frame == kPendingDot || frame == kAwaitedDot || frame == kJoinedDot;
}

} // namespace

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
    return spriteFramed("explo", "star burst");
}

void DotsTest::touchDot(int index) {
    game.tap(worldCentre(*dot(index)));
}

// Starts at dot 0 on every call: after two joins, joinDots(5) taps those two again before going
// on.
void DotsTest::joinDots(int count) {
    for (int i = 0; i < count; ++i) {
        touchDot(i);
        game.frames(1);
    }
}

engine::Color4 DotsTest::pixelAt(engine::Vec2 point) const {
    // The process id keeps test processes running side by side from overwriting each other's
    // screenshot.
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
    // Surface rows run from the top down: at height 800, y = 0 reads row 799. The point must lie
    // inside the window.
    const int row = surface->h - 1 - static_cast<int>(point.y);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    std::uint32_t value = 0;
    std::memcpy(&value, pixels + row * surface->pitch + column * surface->format->BytesPerPixel,
                sizeof value);
    engine::Color4 color;
    SDL_GetRGBA(value, surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}
