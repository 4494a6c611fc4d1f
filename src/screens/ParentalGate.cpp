/*
 * Runs the hold-to-pass gate with holdingFinger_ as its state: empty while the gate waits, set
 * while a finger fills the ring. Touch events begin or break a hold, and a named timer adds up its
 * time and updates the button. The gate ends either through close() alone, which leaves the
 * call-back unrun, or through pass(), which closes it first and then runs the call-back.
 */
#include "screens/ParentalGate.h"

#include "platform/audio/AudioEngine.h"
#include "platform/base/Ref.h"
#include "platform/base/TimeTolerance.h"
#include "platform/engine/Engine.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Sprite.h"
#include "screens/ParentalGateButton.h"
#include "screens/ScreenDimming.h"

#include <utility>

namespace {

constexpr const char* kHintSpeech = "sounds/gate_hint.mp3";
// The name by which breakHold() cancels the timer that beginHold() started.
constexpr const char* kHoldTimer = "ParentalGate::hold";

} // namespace

ParentalGate* ParentalGate::create(std::function<void()> onPassed) {
    auto* gate = new ParentalGate();
    return engine::finishCreate(gate, gate->initWithPassed(std::move(onPassed)));
}

ParentalGate::~ParentalGate() {
    button_ = nullptr;
}

bool ParentalGate::initWithPassed(std::function<void()> onPassed) {
    if (!Layer::init()) {
        return false;
    }
    measureRunningWindow();
    onPassed_ = std::move(onPassed);
    const engine::Vec2 centre{winSize.width / 2, winSize.height / 2};

    addChild(createScreenDimming());
    auto* panel = engine::Sprite::create("games_common/gate_panel.png");
    panel->setScale(scaleMin);
    panel->setPosition(centre);
    addChild(panel);
    button_ = ParentalGateButton::create();
    button_->setScale(scaleMin);
    button_->setPosition(centre);
    addChild(button_);

    setTouchEnabled(true);
    setKeysEnabled(true);
    setModal(true);
    return true;
}

void ParentalGate::onEnter() {
    Layer::onEnter();
    hintHandle_ = engine::Engine::current().audio().playEffect(kHintSpeech);
}

void ParentalGate::onExit() {
    // 0 means that there is no hint to stop; the exchange clears the handle, so it is not used for
    // a second stop.
    if (hintHandle_ != 0) {
        engine::Engine::current().audio().stopEffect(std::exchange(hintHandle_, 0));
    }
    Layer::onExit();
}

void ParentalGate::close() {
    removeFromParent(true);
}

void ParentalGate::onTouchesBegan(const engine::TouchSet& touches) {
    for (const engine::Touch& touch : touches) {
        // Two fingers landing in one event are caught as well: the first begins the hold, and the
        // second finds holdingFinger_ set and closes the gate.
        if (holdingFinger_ || !button_->contains(touch.location)) {
            close();
            // Leaves the loop at once, because removal from the parent may have freed the gate.
            return;
        }
        beginHold(touch.id);
    }
}

void ParentalGate::onTouchesMoved(const engine::TouchSet& touches) {
    for (const engine::Touch& touch : touches) {
        // An empty holdingFinger_ equals no id, so while the gate waits, and after a break within
        // this loop, moves are ignored.
        if (touch.id == holdingFinger_ && !button_->contains(touch.location)) {
            breakHold();
        }
    }
}

void ParentalGate::onTouchesEnded(const engine::TouchSet& touches) {
    liftFingers(touches);
}

void ParentalGate::onTouchesCancelled(const engine::TouchSet& touches) {
    // A touch taken away by the system counts as a lifted finger, so the timer cannot run on
    // without one.
    liftFingers(touches);
}

void ParentalGate::liftFingers(const engine::TouchSet& touches) {
    for (const engine::Touch& touch : touches) {
        if (touch.id == holdingFinger_) {
            breakHold();
        }
    }
}

void ParentalGate::onBackKey() {
    close();
}

void ParentalGate::beginHold(int finger) {
    holdingFinger_ = finger;
    // Each hold starts from zero; time from a broken one does not count towards the next.
    heldSeconds_ = 0;
    button_->showHold(0, true);
    schedule(kHoldTimer, [this](float dt) { advanceHold(dt); });
}

void ParentalGate::breakHold() {
    holdingFinger_.reset();
    heldSeconds_ = 0;
    unschedule(kHoldTimer);
    button_->showHold(0, false);
}

void ParentalGate::advanceHold(float dt) {
    heldSeconds_ += dt;
    if (engine::hasReached(heldSeconds_, kHoldSeconds)) {
        pass();
        // No member may be touched after pass(): the reference it holds can be the last one.
        return;
    }
    // Shows the share of the full time: 1.5 of 3 seconds fills half the ring.
    button_->showHold(static_cast<float>(heldSeconds_ / kHoldSeconds), true);
}

void ParentalGate::pass() {
    // What the gate guards may free the gate's owners (the end screen releases the game's
    // pictures and children), so the gate and the call-back outlive the call here.
    engine::Ref<ParentalGate> keep(this);
    std::function<void()> onPassed = std::move(onPassed_);
    close();
    // An empty function is accepted; the gate then just closes.
    if (onPassed) {
        onPassed();
    }
}
