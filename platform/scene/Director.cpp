/*
 * Runs the frame loop: moves time on, swaps scenes, draws into the view and passes platform
 * touches on in scene coordinates. A requested scene waits in pending_ and becomes running_ once
 * the frame's updates are over; the first scene takes the same path at once. During a cross-fade
 * running_ and fading_ point at the same CrossFade, which holds the two real scenes. pending_ and
 * running_ each own one reference, and these are moved from pointer to pointer rather than taken
 * anew, while fading_ owns none.
 */
#include "platform/scene/Director.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/base/Current.h"
#include "platform/base/Ref.h"
#include "platform/base/TimeTolerance.h"
#include "platform/render/Renderer.h"
#include "platform/render/View.h"
#include "platform/scene/ActionManager.h"
#include "platform/scene/CrossFade.h"
#include "platform/scene/InputDispatch.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/SolidFill.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

// The bars round the drawing area: dark and plain, so that the eye stays on the game.
constexpr Color4 kBarColour{0, 0, 0, 255};

[[nodiscard]] Transform translation(Vec2 offset) {
    Transform transform;
    transform.tx = offset.x;
    transform.ty = offset.y;
    return transform;
}

} // namespace

Director::Director(double fixedStep)
    : input_(std::make_unique<InputDispatch>()), fixedStep_(fixedStep) {}

Director::~Director() {
    // Done in the destructor's body because dropping scenes calls into input_, which is destroyed
    // only afterwards.
    dropScenes();
}

// --- view -------------------------------------------------------------------------------------

void Director::setView(View* view) {
    dropScenes();
    paused_ = false;
    ended_ = false;
    // The first real-clock step with the new view is then 0, not the time since the last frame of
    // the old one.
    clockStarted_ = false;
    fingersOnBars_.clear();
    view_ = view;
    noteSceneChanged();
}

Size Director::winSize() const {
    return drawingArea().box().size;
}

DrawingArea Director::drawingArea() const {
    // Worked out on each call rather than stored, so a change of the allowed aspects needs no
    // further update. Without a view an empty size is fitted, which the drawing code checks for.
    return DrawingArea::fit(view_ ? view_->frameSize() : Size{}, allowedAspects_);
}

void Director::restoreDefaultDrawState() {
    const Size size = winSize();
    // The area is empty without a view, so this check also guards the use of view_ below.
    if (size.width > 0 && size.height > 0) {
        view_->renderer().lineState() = LineState{};
    }
}

// --- scenes -----------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (scene == nullptr) {
        std::fprintf(stderr, "Director::runWithScene: the scene is null\n");
        std::abort();
    }
    if (running_ != nullptr || pending_ != nullptr) {
        std::fprintf(stderr, "Director::runWithScene: a scene runs already; use "
                             "replaceScene\n");
        std::abort();
    }
    // This reference is the one running_ will own; replaceRunningScene moves it along without
    // retaining again.
    scene->retain();
    pending_ = scene;
    replaceRunningScene();
    noteSceneChanged();
}

void Director::replaceScene(Scene* scene) {
    if (scene == nullptr) {
        std::fprintf(stderr, "Director::replaceScene: the scene is null\n");
        std::abort();
    }
    // Retained before the earlier pending scene is released, so that asking for the same scene
    // twice cannot free it in between. The last request in a frame wins.
    scene->retain();
    if (pending_ != nullptr) {
        pending_->release();
    }
    pending_ = scene;
}

bool Director::isInTransition() const {
    return fading_ != nullptr;
}

void Director::dropRunningScene() {
    // The menus let go of their fingers first, while the scenes they belong to still exist.
    input_->releaseMenuTouches();
    if (fading_ != nullptr) {
        // The fade holds both scenes; each stops, and goes with the fade.
        if (fading_->outgoing_ != nullptr) {
            fading_->outgoing_->cleanup();
        }
        fading_->incoming_->cleanup();
        fading_ = nullptr;
    }
    // running_ is emptied before the cleanup, so that code run by it does not find a scene that is
    // being taken down. During a fade this is the CrossFade itself.
    if (Scene* scene = std::exchange(running_, nullptr)) {
        scene->cleanup();
        scene->release();
    }
}

void Director::dropScenes() {
    dropRunningScene();
    if (Scene* scene = std::exchange(pending_, nullptr)) {
        scene->cleanup();
        scene->release();
    }
}

void Director::replaceRunningScene() {
    // Emptied before any handler runs, so a replaceScene called from onExit or onEnter stays
    // pending for the next frame instead of being lost.
    Scene* next = std::exchange(pending_, nullptr); // the reference replaceScene took
    // A replacement during a fade first completes the fade.
    if (fading_ != nullptr) {
        finishCrossFade();
    }
    if (auto* fade = dynamic_cast<CrossFade*>(next)) {
        startCrossFade(fade);
        return;
    }
    input_->releaseMenuTouches();
    // Alive through its handlers, whatever they do to the director.
    Ref<Scene> old(running_);
    if (old) {
        old->onExitTransitionStarted();
        old->onExit();
        old->cleanup();
        // A handler may have made the director drop its running scene, which already gave this
        // reference back; releasing once more would be one too many.
        if (running_ == old.get()) {
            running_->release();
        }
    }
    // Set before onEnter, so that a handler asking for runningScene() gets the new scene.
    running_ = next;
    next->onEnter();
    next->onEnterTransitionFinished();
}

void Director::startCrossFade(CrossFade* fade) {
    input_->releaseMenuTouches();
    // The director's reference to the old scene passes to the fade; the fade's own reference
    // (taken by replaceScene) becomes the running one.
    fade->outgoing_ = std::exchange(running_, fade);
    fade->elapsed_ = 0;
    fading_ = fade;
    // Null when a CrossFade is the very first scene.
    if (fade->outgoing_ != nullptr) {
        fade->outgoing_->onExitTransitionStarted();
    }
    fade->onEnter();
    fade->incoming_->onEnter();
}

// drawFrame calls this before it takes up a pending scene, so a fade gets no time in the frame
// that starts it and is drawn at least once, even with a duration of 0.
void Director::advanceCrossFade(float dt) {
    if (fading_ == nullptr) {
        return;
    }
    fading_->elapsed_ += dt;
    if (hasReached(fading_->elapsed_, fading_->duration_)) {
        finishCrossFade();
    }
}

void Director::finishCrossFade() {
    // The fade's state is cleared before the handlers below run, so isInTransition() is already
    // false in them.
    CrossFade* fade = std::exchange(fading_, nullptr);
    Scene* outgoing = std::exchange(fade->outgoing_, nullptr);
    Scene* incoming = fade->incoming_;
    // The fade keeps its own reference to the incoming scene, so running_ needs one before the
    // fade is released at the end.
    incoming->retain();
    running_ = incoming;
    if (outgoing != nullptr) {
        outgoing->onExit();
        outgoing->cleanup();
    }
    fade->onExit();
    incoming->onEnterTransitionFinished();
    // This gives back the reference that startCrossFade moved out of running_, once the handlers
    // are through with the scene.
    if (outgoing != nullptr) {
        outgoing->release();
    }
    fade->release();
}

// --- running ----------------------------------------------------------------------------------

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
    // The time spent in the background is not played back.
    clockStarted_ = false;
}

void Director::end() {
    ended_ = true;
}

float Director::nextTimeStep() {
    if (fixedStep_ > 0) {
        return static_cast<float>(fixedStep_);
    }
    // The first call after setView or resume has no earlier reading and returns 0; the next
    // returns the real time between the two calls.
    const auto now = std::chrono::steady_clock::now();
    const float dt =
        clockStarted_ ? std::chrono::duration<float>(now - lastFrameTime_).count() : 0.0f;
    lastFrameTime_ = now;
    clockStarted_ = true;
    return dt;
}

void Director::drawFrame() {
    drawFrame(nextTimeStep());
}

void Director::drawFrame(float dt) {
    // An end() called in the middle of a frame takes effect here, at the next one: the current
    // frame still finishes and counts.
    if (ended_) {
        return;
    }
    if (!paused_) {
        Scheduler& scheduler = Current<Scheduler>::get();
        scheduler.beginFrame();
        Current<ActionManager>::get().update(dt);
        scheduler.updatePerFrame(dt);
        scheduler.updateTimers(dt);
        advanceCrossFade(dt);
        // Scenes change only after actions, updates and timers have run, so a call-back that asks
        // for a replacement does not have its own scene torn down under it. While paused, a
        // pending scene keeps waiting.
        if (pending_ != nullptr) {
            replaceRunningScene();
        }
    }
    if (drawsEveryFrame_) {
        drawScenes();
    } else {
        drawingBehind_ = true;
    }
    // Drained after the drawing, so that objects autoreleased during the updates last through the
    // whole frame.
    Current<AutoreleasePool>::get().drain();
    ++frames_;
}

void Director::drawIfBehind() {
    if (drawingBehind_ && !ended_) {
        drawScenes();
    }
}

void Director::noteSceneChanged() {
    if (!drawsEveryFrame_) {
        drawingBehind_ = true;
    }
}

void Director::drawScenes() {
    drawingBehind_ = false;
    const DrawingArea area = drawingArea();
    const Size size = area.box().size;
    if (size.width <= 0 || size.height <= 0) {
        return;
    }
    Renderer& renderer = view_->renderer();
    renderer.beginFrame();
    const Transform sceneToFrame = translation(area.box().origin);
    if (fading_ != nullptr) {
        // Drawn as a fade through black: the old scene darkens over the first half, the new one
        // brightens over the second.
        const double progress = fading_->duration_ > 0
                                    ? std::clamp(fading_->elapsed_ / fading_->duration_, 0.0, 1.0)
                                    : 1.0;
        const bool firstHalf = progress < 0.5;
        // The outgoing scene is null when the fade is the first scene; the first half then draws
        // only the black rectangle.
        if (Scene* shown = firstHalf ? fading_->outgoing_ : fading_->incoming_) {
            shown->visit(renderer, sceneToFrame);
        }
        // At progress 0.25 the old scene lies under black of alpha lround(127.5) = 128. At 0.5 the
        // new scene takes over under alpha 255, which hides the switch, and at 0.75 the alpha is
        // back to 128.
        const double darkness = firstHalf ? 2 * progress : 2 - 2 * progress;
        // Set again because visiting the scene may have left another transform in the renderer.
        renderer.setModelView(sceneToFrame);
        fillRect(renderer, size, {0, 0, 0, static_cast<std::uint8_t>(std::lround(255 * darkness))});
    } else if (running_ != nullptr) {
        running_->visit(renderer, sceneToFrame);
    }
    if (area.hasBars()) {
        drawBars(renderer, area);
    }
    renderer.endFrame();
    ++drawnFrames_;
}

void Director::drawBars(Renderer& renderer, const DrawingArea& area) {
    // Drawn last, over whatever of the scene reaches past the area's edges.
    for (const Rect& bar : {area.lowerOrLeftBar(), area.upperOrRightBar()}) {
        if (bar.size.width > 0 && bar.size.height > 0) {
            // Bars are placed in frame coordinates, so they do not take the area's offset that the
            // scenes get.
            renderer.setModelView(translation(bar.origin));
            fillRect(renderer, bar.size, kBarColour);
        }
    }
    renderer.setModelView(Transform::identity());
}

// --- input ------------------------------------------------------------------------------------

void Director::touchesBegan(const TouchSet& platformTouches) {
    touches(TouchPhase::Began, platformTouches);
}

void Director::touchesMoved(const TouchSet& platformTouches) {
    touches(TouchPhase::Moved, platformTouches);
}

void Director::touchesEnded(const TouchSet& platformTouches) {
    touches(TouchPhase::Ended, platformTouches);
}

void Director::touchesCancelled(const TouchSet& platformTouches) {
    touches(TouchPhase::Cancelled, platformTouches);
}

void Director::touches(TouchPhase phase, const TouchSet& platformTouches) {
    // A transition let go of every finger the menus held when it started, so a finger that
    // lifts while it runs has nothing to release.
    if (ended_ || running_ == nullptr || fading_ != nullptr) {
        return;
    }
    const TouchSet touches = touchesOnArea(phase, platformTouches);
    if (!touches.empty()) {
        input_->touches(phase, running_, touches);
    }
    noteSceneChanged();
}

// A finger is sorted once, when it comes down: its id goes into fingersOnBars_ or it does not, and
// later phases only look the id up. Where it moves afterwards does not change that.
TouchSet Director::touchesOnArea(TouchPhase phase, const TouchSet& platformTouches) {
    const DrawingArea area = drawingArea();
    const bool lifts = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    TouchSet touches;
    for (const Touch& platformTouch : platformTouches) {
        Touch touch{platformTouch.id, area.fromPlatform(platformTouch.location)};
        if (phase == TouchPhase::Began) {
            // The id may still be marked from an earlier finger: touches() returns early during a
            // fade, so a lift in that time never gets here to clear it.
            fingersOnBars_.erase(touch.id);
            if (area.hasBars() && !area.contains(touch.location)) {
                fingersOnBars_.insert(touch.id);
            }
        }
        if (fingersOnBars_.contains(touch.id)) {
            // The lift is held back as well, since nothing was told of this finger coming down.
            if (lifts) {
                fingersOnBars_.erase(touch.id);
            }
            continue;
        }
        if (area.hasBars()) {
            touch.location = area.clamp(touch.location);
        }
        touches.push_back(touch);
    }
    return touches;
}

void Director::backKey() {
    if (ended_ || running_ == nullptr || fading_ != nullptr) {
        return;
    }
    input_->backKey(running_);
    noteSceneChanged();
}

Vec2 Director::convertToWindow(Vec2 platformPoint) const {
    // Unlike touchesOnArea this neither clamps nor drops, so a point on a bar gives coordinates
    // outside the range from 0 to winSize().
    return drawingArea().fromPlatform(platformPoint);
}

} // namespace engine
