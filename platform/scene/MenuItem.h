#pragma once

#include "platform/scene/Node.h"

#include <functional>
#include <string>

namespace engine {

class Sprite;

// An image button: a normal, a pressed and (optionally) a disabled picture, kept as children
// placed at (0, 0) with anchor (0, 0) unless the owner moves them. Exactly one picture shows:
// disabled when the item is disabled (normal if it has none), pressed while a finger that
// began on it stays on it, normal otherwise. Anchor (0.5, 0.5); content size is the normal
// picture's bounding box, so the touch area is what the normal picture covers.
class MenuItem : public Node {
  public:
    using Handler = std::function<void(MenuItem* sender)>;

    [[nodiscard]] static MenuItem* create(const std::string& normalFile,
                                          const std::string& pressedFile, Handler handler);
    [[nodiscard]] static MenuItem* create(const std::string& normalFile,
                                          const std::string& pressedFile,
                                          const std::string& disabledFile, Handler handler);
    // From sprites (any may come from frames); `disabled` may be null.
    [[nodiscard]] static MenuItem* createWithSprites(Sprite* normal, Sprite* pressed,
                                                     Sprite* disabled, Handler handler);

    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    [[nodiscard]] Sprite* normalImage() const { return normal_; }
    [[nodiscard]] Sprite* pressedImage() const { return pressed_; }
    [[nodiscard]] Sprite* disabledImage() const { return disabled_; }

    // Called by the touch dispatch.
    void press();
    void unpress();
    void activate();
    [[nodiscard]] bool isPressed() const { return pressed_shown_; }
    // Whether a point in window coordinates lies on the item's content rectangle.
    [[nodiscard]] bool hitTest(Vec2 worldPoint) const;

  private:
    MenuItem() = default;
    bool initWithSprites(Sprite* normal, Sprite* pressed, Sprite* disabled, Handler handler);
    void showImages();

    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
    Sprite* disabled_ = nullptr;
    Handler handler_;
    bool enabled_ = true;
    bool pressed_shown_ = false;
};

} // namespace engine
