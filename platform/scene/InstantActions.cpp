/*
 * Carries out actions that take no time: the first step() calls perform(), and later steps do
 * nothing. Show, Hide and Place need a target by then, while CallFunc uses none.
 */
#include "platform/scene/InstantActions.h"

#include "platform/scene/Node.h"

namespace engine {

float InstantAction::step(float dt) {
    if (!done_) {
        // Done before the work, so that a call-back that looks at the action sees it finished.
        done_ = true;
        perform();
    }
    // A duration of 0 uses up no time, so the whole dt is handed back.
    return dt;
}

CallFunc* CallFunc::create(std::function<void()> function) {
    return finishCreate(new CallFunc(std::move(function)), true);
}

Action* CallFunc::clone() const {
    return create(function_);
}

void CallFunc::perform() {
    // Calling an empty std::function would throw, so an action created without a function does
    // nothing.
    if (function_) {
        function_();
    }
}

Show* Show::create() {
    return finishCreate(new Show(), true);
}

Action* Show::clone() const {
    return create();
}

void Show::perform() {
    target_->setVisible(true);
}

Hide* Hide::create() {
    return finishCreate(new Hide(), true);
}

Action* Hide::clone() const {
    return create();
}

void Hide::perform() {
    target_->setVisible(false);
}

Place* Place::create(Vec2 position) {
    return finishCreate(new Place(position), true);
}

Action* Place::clone() const {
    return create(position_);
}

void Place::perform() {
    target_->setPosition(position_);
}

} // namespace engine
