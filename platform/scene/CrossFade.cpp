/*
 * Holds the two scenes of a fade and its length; the Director, a friend, has access to the rest of
 * its state.
 */
#include "platform/scene/CrossFade.h"

namespace engine {

CrossFade* CrossFade::create(float duration, Scene* incoming) {
    auto* fade = new CrossFade();
    const bool ready = incoming != nullptr && fade->init();
    if (ready) {
        // Stored only together with its retain, so the destructor releases just what was taken.
        fade->incoming_ = incoming;
        incoming->retain();
        fade->duration_ = duration;
    }
    return finishCreate(fade, ready);
}

CrossFade::~CrossFade() {
    if (outgoing_ != nullptr) {
        outgoing_->release();
    }
    if (incoming_ != nullptr) {
        incoming_->release();
    }
}

} // namespace engine
