/*
 * Makes an outlined number out of labels with the same text and font size: the coloured one that
 * is returned, and dark copies shifted one step in each direction around it, diagonals included.
 */
#include "games/ice/FloeNumber.h"

#include "platform/scene/Label.h"

namespace ice {

namespace {

constexpr const char* NUMBER_FONT = "fonts/CCZoinks.ttf";
constexpr int OUTLINE_Z = -1;

} // namespace

engine::Label* createFloeNumber(const std::string& text, float fontSize) {
    auto* number = engine::Label::create(text, NUMBER_FONT, fontSize);
    number->setColor(NUMBER_COLOR);
    number->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = number->contentSize();
    // At a font size of 50 the copies are shifted by 3.5 pixels along each axis.
    const float reach = NUMBER_OUTLINE_WIDTH * fontSize;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) {
                continue;
            }
            auto* copy = engine::Label::create(text, NUMBER_FONT, fontSize);
            copy->setColor(NUMBER_OUTLINE_COLOR);
            copy->setAnchorPoint({0.5f, 0.5f});
            // A child's position counts from its parent's bottom-left corner, so half the size
            // centres the copy before the shift.
            copy->setPosition(size.width / 2 + static_cast<float>(dx) * reach,
                              size.height / 2 + static_cast<float>(dy) * reach);
            number->addChild(copy, OUTLINE_Z);
        }
    }
    return number;
}

} // namespace ice
