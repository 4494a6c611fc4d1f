/*
 * Stacks a ring track, a filling ring and two button pictures, one of which shows at a time. The
 * gate drives it through showHold() and asks contains() whether a finger is on it. Everything is
 * laid out in the button's own points, so the owner's scale acts on the ring, the pictures and the
 * touch area alike.
 */
#include "screens/ParentalGateButton.h"

#include "platform/scene/Sprite.h"
#include "screens/HoldRing.h"

namespace {

// The ring round the 200-point button, in the button's own points.
constexpr float kRingDiameter = 300;
// The ring's inner radius is 150 - 28 = 122, which leaves 22 points free around a button of radius
// 100.
constexpr float kRingThickness = 28;
// The collection's warm orange, as on the again button.
constexpr engine::Color3 kRingColour{240, 170, 30};

} // namespace

ParentalGateButton* ParentalGateButton::create() {
    auto* button = new ParentalGateButton();
    return engine::finishCreate(button, button->init());
}

bool ParentalGateButton::init() {
    if (!Node::init()) {
        return false;
    }
    normal = engine::Sprite::create("games_common/gate_button.png");
    held = engine::Sprite::create("games_common/gate_button_held.png");
    // Taken from the picture alone, so the wider ring lies outside the touch area.
    setContentSize(normal->contentSize());
    setAnchorPoint({0.5f, 0.5f});
    const engine::Vec2 centre{contentSize().width / 2, contentSize().height / 2};

    auto* track = engine::Sprite::create("games_common/gate_ring.png");
    track->setPosition(centre);
    // The orders -1, 0 and 1 put the track behind the filling ring and both behind the pictures.
    addChild(track, -1);
    ring = HoldRing::create(kRingDiameter, kRingThickness, kRingColour);
    ring->setPosition(centre);
    addChild(ring, 0);
    for (engine::Sprite* picture : {normal, held}) {
        picture->setPosition(centre);
        addChild(picture, 1);
    }
    held->setVisible(false);
    return true;
}

void ParentalGateButton::showHold(float progress, bool isHeld) {
    ring->setProgress(progress);
    normal->setVisible(!isHeld);
    held->setVisible(isHeld);
}

float ParentalGateButton::shownProgress() const {
    return ring->progress();
}

bool ParentalGateButton::contains(engine::Vec2 worldPoint) const {
    // Converting the point undoes the owner's scale. The whole rectangle counts, including the
    // corners outside a round picture.
    return engine::Rect{{0, 0}, contentSize()}.contains(convertToNodeSpace(worldPoint));
}
