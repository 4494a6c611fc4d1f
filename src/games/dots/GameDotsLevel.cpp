// Building a dot-to-dot level in playLayer: dots, letter pictures, outline picture, star burst,
// letter marker and the alphabet along the bottom.
#include "games/dots/DotTables.h"
#include "games/dots/DotsLook.h"
#include "games/dots/GameDots.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// The letter pictures beside the dots, in touch order.
constexpr const char* LETTER_PICTURES[::dots::DOTS_PER_DRAWING] = {
    "a1.png", "b1.png", "c1.png", "d1.png", "e1.png", "f1.png", "g1.png", "h1.png",
    "i1.png", "j1.png", "k1.png", "l1.png", "m1.png", "n1.png", "o1.png",
};
// The alphabet along the bottom, one label per dot.
constexpr const char* BOTTOM_LETTERS[::dots::DOTS_PER_DRAWING] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
};
// Letter pictures are drawn at this part of the dots' scale.
constexpr double LETTER_PICTURE_SCALE = 0.45;
constexpr const char* LETTER_FONT = "fonts/CCZoinks.ttf";
constexpr std::uint8_t LETTER_SHADOW_OPACITY = 40;

} // namespace

engine::Vec2 GameDots::placeOnWindow(::dots::TablePoint point) const {
    // Double precision, as the artwork was laid out; the result is rounded to float once.
    return {static_cast<float>(point.x * 0.588 * scaleX),
            static_cast<float>((800 - point.y * 0.505) * scaleY)};
}

void GameDots::drawingFrameName(char (&name)[128], const char* singleDigitPattern,
                                const char* twoDigitPattern) const {
    std::snprintf(name, sizeof name, level <= 9 ? singleDigitPattern : twoDigitPattern, level);
}

void GameDots::createLevel() {
    // Clean-up stops the previous attempt's blinks and star burst with their nodes.
    playLayer->removeAllChildren(true);
    playLayer->setVisible(true);
    // Replacing the arrays releases the previous level's.
    dots = engine::Array<engine::Sprite>::create();
    dotLabels = engine::Array<engine::Sprite>::create();

    const int first = (level - 1) * ::dots::DOTS_PER_DRAWING;
    for (int i = 0; i < ::dots::DOTS_PER_DRAWING; ++i) {
        auto* dot = engine::Sprite::createWithSpriteFrameName(::dots::PENDING_DOT_FRAME);
        dot->setScale(scaleMin);
        dot->setAnchorPoint({0, 1});
        dot->setPosition(placeOnWindow(::dots::dotsArr[first + i]));
        playLayer->addChild(dot, -1);
        dots->append(dot);

        auto* label = engine::Sprite::createWithSpriteFrameName(LETTER_PICTURES[i]);
        label->setScale(static_cast<float>(scaleMin * LETTER_PICTURE_SCALE));
        label->setAnchorPoint({0, 1});
        label->setPosition(placeOnWindow(::dots::numbersArr[first + i]));
        playLayer->addChild(label, -1);
        dotLabels->append(label);
    }

    // Added after the dots at the same z-order, so the outline is drawn over them; the picture
    // is transparent where the dots show.
    char name[128] = {};
    drawingFrameName(name, "tegning_0%da.png", "tegning_%da.png");
    drawing = engine::Sprite::createWithSpriteFrameName(name);
    drawing->setScaleX(scaleX);
    drawing->setScaleY(scaleY);
    drawing->setAnchorPoint({0, 0});
    drawing->setPosition(0, 0);
    playLayer->addChild(drawing, -1);

    // Hangs below the window's bottom edge until the first dot is joined.
    explosion = engine::Sprite::createWithSpriteFrameName("explo1.png");
    explosion->setScale(scaleMax);
    explosion->setAnchorPoint({0, 1});
    explosion->setPosition(0, 0);
    playLayer->addChild(explosion, 0);
}

void GameDots::initBottomLetters() {
    bottomLetters = engine::Array<engine::Label>::create();

    letterMarker = engine::Sprite::create("dot2dot/dotLetter.png");
    letterMarker->setScale(scaleMin);
    playLayer->addChild(letterMarker, 0);

    float x = std::trunc(346 * scaleX);
    const float y = std::trunc(25 * scaleY);
    const float fontSize = 36 * scaleMin;
    const float gap = std::trunc(30 * scaleX);
    for (const char* text : BOTTOM_LETTERS) {
        auto* letter = engine::Label::create(text, LETTER_FONT, fontSize);
        letter->setAnchorPoint({0, 0});
        letter->setColor(::dots::PENDING_LETTER_COLOR);
        letter->setPosition(x, y);

        auto* shadow = engine::Label::create(text, LETTER_FONT, fontSize);
        shadow->setAnchorPoint({0, 0});
        shadow->setColor({0, 0, 0});
        shadow->setOpacity(LETTER_SHADOW_OPACITY);
        shadow->setPosition(x + 3 * scaleX, y - 4 * scaleY);

        // The shadow first, so that the letter is drawn over it.
        playLayer->addChild(shadow, 0);
        playLayer->addChild(letter, 0);
        x = std::trunc(x + letter->boundingBox().size.width + gap);
        bottomLetters->append(letter);
    }
}
