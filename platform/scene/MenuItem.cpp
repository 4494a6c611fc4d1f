/*
 * A button made of up to three child sprites, of which one is visible at a time. The setters
 * change a flag and then call showImages, the one place that turns the flags into visibility. The
 * touch dispatch calls press, unpress and activate; activate runs the handler without changing the
 * picture.
 */
#include "platform/scene/MenuItem.h"

#include "platform/base/Ref.h"
#include "platform/scene/Sprite.h"

#include <utility>

namespace engine {

MenuItem* MenuItem::create(const std::string& normalFile, const std::string& pressedFile,
                           Handler handler) {
    return createWithSprites(Sprite::create(normalFile), Sprite::create(pressedFile), nullptr,
                             std::move(handler));
}

MenuItem* MenuItem::create(const std::string& normalFile, const std::string& pressedFile,
                           const std::string& disabledFile, Handler handler) {
    return createWithSprites(Sprite::create(normalFile), Sprite::create(pressedFile),
                             Sprite::create(disabledFile), std::move(handler));
}

MenuItem* MenuItem::createWithSprites(Sprite* normal, Sprite* pressed, Sprite* disabled,
                                      Handler handler) {
    auto* item = new MenuItem();
    return finishCreate(item, item->initWithSprites(normal, pressed, disabled, std::move(handler)));
}

bool MenuItem::initWithSprites(Sprite* normal, Sprite* pressed, Sprite* disabled, Handler handler) {
    // Only the normal picture is required: it gives the size and stands in for a missing pressed
    // or disabled one.
    if (!Node::init() || normal == nullptr) {
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    handler_ = std::move(handler);
    normal_ = normal;
    pressed_ = pressed;
    disabled_ = disabled;
    for (Sprite* picture : {normal_, pressed_, disabled_}) {
        if (picture != nullptr) {
            picture->setAnchorPoint({0, 0});
            picture->setPosition(0, 0);
            addChild(picture);
        }
    }
    // Taken once, scale included: a 100 x 40 sprite at scale 0.5 gives 50 x 20. Scaling the sprite
    // later does not change the touch area.
    setContentSize(normal_->boundingBox().size);
    showImages();
    return true;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showImages();
}

void MenuItem::press() {
    pressed_shown_ = true;
    showImages();
}

void MenuItem::unpress() {
    pressed_shown_ = false;
    showImages();
}

void MenuItem::activate() {
    if (!enabled_ || !handler_) {
        return;
    }
    // The handler may remove the item (or the whole scene) while it runs.
    Ref<MenuItem> keepAlive(this);
    Handler handler = handler_;
    handler(this);
}

bool MenuItem::hitTest(Vec2 worldPoint) const {
    const Size size = contentSize();
    // Tested in the item's own space, so a turned or scaled item is hit along its real edges. With
    // a 100 x 40 item centred on (200, 100) and no other transforms, the window point (160, 90)
    // becomes (10, 10), which is inside.
    return Rect{{0, 0}, size}.contains(convertToNodeSpace(worldPoint));
}

void MenuItem::showImages() {
    // Disabled wins over pressed. The pressed flag survives disabling, so an item enabled again
    // before unpress() shows its pressed picture.
    const bool showDisabled = !enabled_ && disabled_ != nullptr;
    const bool showPressed = enabled_ && pressed_shown_ && pressed_ != nullptr;
    normal_->setVisible(!showDisabled && !showPressed);
    if (pressed_ != nullptr) {
        pressed_->setVisible(showPressed);
    }
    if (disabled_ != nullptr) {
        disabled_->setVisible(showDisabled);
    }
}

} // namespace engine
