/*
 * Draws a string as one textured quad. New text is rendered through the font cache at once and
 * sets the content size, while a new colour is just stored until the next draw needs a tinted
 * copy. Opacity is applied at draw time, so fading makes no new texture.
 */
#include "platform/scene/Label.h"

#include "platform/base/Current.h"
#include "platform/render/TexturedQuad.h"
#include "platform/resources/FontCache.h"
#include "platform/resources/Texture.h"
#include "platform/resources/Tint.h"

#include <algorithm>
#include <cmath>

namespace engine {

Label* Label::create(const std::string& text, const std::string& fontFile, float fontSize) {
    auto* label = new Label();
    return finishCreate(label, label->initWithText(text, fontFile, fontSize));
}

Label::~Label() = default;

bool Label::initWithText(const std::string& text, const std::string& fontFile, float fontSize) {
    if (!init()) {
        return false;
    }
    setAnchorPoint({0.5F, 0.5F});
    text_ = text;
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    renderText();
    return true;
}

void Label::setText(const std::string& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    renderText();
}

void Label::renderText() {
    // Rounded to whole points and at least 1: 12.5 gives 13, while 0.3 rounds to 0 and is raised
    // to 1.
    const int pointSize = std::max(1, static_cast<int>(std::lround(fontSize_)));
    texture_ = Current<FontCache>::get().renderText(fontFile_, pointSize, text_);
    // tintedText() compares colours alone, so a copy kept here would go on showing the old text.
    tinted_.reset();
    setContentSize({static_cast<float>(texture_->width()), static_cast<float>(texture_->height())});
}

void Label::draw(Renderer& renderer) {
    if (!texture_ || texture_->isEmpty() || opacity() == 0) {
        return;
    }
    const float width = static_cast<float>(texture_->width());
    const float height = static_cast<float>(texture_->height());
    // Node space is y-up, so texture v = 0 is paired with the top edge, y = height.
    const TexturedQuad quad{{{0, height}, {width, height}, {width, 0}, {0, 0}},
                            {{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    drawTexturedQuad(renderer, tintedText(), quad, {255, 255, 255, opacity()});
}

Texture* Label::tintedText() {
    // The default colour needs no copy.
    if (color_ == Color3{}) {
        return texture_.get();
    }
    if (!tinted_ || tintedColor_ != color_) {
        tinted_ = createTintedCopy(*texture_, color_);
        tintedColor_ = color_;
    }
    return tinted_.get();
}

} // namespace engine
