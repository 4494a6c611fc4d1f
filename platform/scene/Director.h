#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/DrawingArea.h"
#include "platform/scene/Touch.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace engine {

class CrossFade;
class InputDispatch;
class Renderer;
class Scene;
class View;

// Runs scenes and frames. One frame (drawFrame):
//   1. actions step, 2. per-frame updates, 3. interval and one-shot timers (in the order they
//   were scheduled), 4. a pending scene replacement, 5. drawing, 6. the autorelease pool drains.
// Pausing stops all of this except drawing (and the drain).
//
// Replacing without a transition: the old scene gets onExitTransitionStarted then onExit, the
// new one onEnter then onEnterTransitionFinished. A CrossFade scene does the cross-fade order
// (see CrossFade).
//
// The scenes are drawn into the view's drawing area (see DrawingArea): the whole frame unless
// the frame's shape lies outside the allowed aspects, in which case quiet bars fill the rest.
// Scene coordinates start at the area's bottom-left corner; winSize() is the area's size.
class Director {
  public:
    // `fixedStep`: seconds per frame, or 0 for the real clock.
    explicit Director(double fixedStep);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    // --- view -----------------------------------------------------------------------------
    // Initialises the director afresh and attaches the view: a running or pending scene is
    // dropped without its handlers (its actions and timers stop and it is freed), the paused
    // and ended states are cleared.
    void setView(View* view);
    [[nodiscard]] View* view() const { return view_; }
    [[nodiscard]] bool hasView() const { return view_ != nullptr; }
    // The size in pixels of the area the scenes are drawn into (0 x 0 without a view).
    [[nodiscard]] Size winSize() const;
    // The shapes of window the scenes are laid out for; kept across setView.
    void setAllowedAspects(AspectRange allowed) { allowedAspects_ = allowed; }
    // Where the scenes are drawn in the view's current frame.
    [[nodiscard]] DrawingArea drawingArea() const;
    void setDisplayStats(bool shown) { displayStats_ = shown; }
    [[nodiscard]] bool isDisplayingStats() const { return displayStats_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    [[nodiscard]] double animationInterval() const { return animationInterval_; }
    // Restores the default drawing state (blending on with source-alpha, line width 1).
    void restoreDefaultDrawState();

    // --- scenes ---------------------------------------------------------------------------
    // Runs the first scene: onEnter and onEnterTransitionFinished at once.
    void runWithScene(Scene* scene);
    // Replaces the running scene at step 4 of the next frame (a CrossFade for the fade).
    void replaceScene(Scene* scene);
    [[nodiscard]] Scene* runningScene() const { return running_; }
    [[nodiscard]] bool isInTransition() const;
    // Drops the running scene without its handlers (GL context re-creation).
    void dropRunningScene();

    // --- running --------------------------------------------------------------------------
    void pause();
    void resume();
    [[nodiscard]] bool isPaused() const { return paused_; }
    // Ends the application: no more frames are run; the host closes the process.
    void end();
    [[nodiscard]] bool hasEnded() const { return ended_; }
    // Runs one frame with the engine's time step (fixed, or the real clock).
    void drawFrame();
    // Runs one frame advancing time by exactly `dt` seconds.
    void drawFrame(float dt);
    [[nodiscard]] std::uint64_t frameCount() const { return frames_; }
    // How many pictures have been drawn into the view.
    [[nodiscard]] std::uint64_t drawnFrameCount() const { return drawnFrames_; }
    // Whether every frame draws (the default), or frames only run the scene and drawing waits
    // until a picture is asked for: headless runs need no pixels between screenshots.
    void setDrawsEveryFrame(bool every) { drawsEveryFrame_ = every; }
    [[nodiscard]] bool drawsEveryFrame() const { return drawsEveryFrame_; }
    // Draws the scene as it stands if frames have run, or touches, the back key or a new view
    // or first scene may have changed it, since it was last drawn, so that the view holds the
    // current picture before it is saved.
    void drawIfBehind();

    // --- input ----------------------------------------------------------------------------
    // Platform touches: frame pixels with the origin top-left, handed on in scene coordinates.
    // Menus are served first, then layers whose touches are enabled; nothing is delivered while
    // a transition runs or after the end. With bars round the drawing area, a finger that comes
    // down on a bar reaches nothing until it lifts, and one that slides from the area onto a
    // bar is held at the area's edge.
    void touches(TouchPhase phase, const TouchSet& platformTouches);
    void touchesBegan(const TouchSet& platformTouches);
    void touchesMoved(const TouchSet& platformTouches);
    void touchesEnded(const TouchSet& platformTouches);
    void touchesCancelled(const TouchSet& platformTouches);
    // The device back key, to every layer on the stage whose keys are enabled.
    void backKey();
    // From the platform's top-left frame pixels to scene coordinates (origin bottom-left of
    // the drawing area).
    [[nodiscard]] Vec2 convertToWindow(Vec2 platformPoint) const;

  private:
    // Layers register here while they take touches or keys on the stage.
    friend class Layer;
    [[nodiscard]] InputDispatch& input() { return *input_; }

    void dropScenes();
    void replaceRunningScene();
    void startCrossFade(CrossFade* fade);
    void advanceCrossFade(float dt);
    void finishCrossFade();
    void drawScenes();
    // Without drawing every frame, the next picture request draws afresh.
    void noteSceneChanged();
    [[nodiscard]] float nextTimeStep();
    // The touches in scene coordinates, less those of fingers that came down on a bar.
    [[nodiscard]] TouchSet touchesOnArea(TouchPhase phase, const TouchSet& platformTouches);
    void drawBars(Renderer& renderer, const DrawingArea& area);

    View* view_ = nullptr;
    Scene* running_ = nullptr;    // retained
    Scene* pending_ = nullptr;    // retained
    CrossFade* fading_ = nullptr; // the running scene while it fades
    std::unique_ptr<InputDispatch> input_;
    AspectRange allowedAspects_;
    // Fingers that came down on a bar, until they lift.
    std::set<int> fingersOnBars_;
    bool paused_ = false;
    bool ended_ = false;
    bool displayStats_ = false;
    bool drawsEveryFrame_ = true;
    bool drawingBehind_ = false; // frames have run since the view was last drawn
    double animationInterval_ = 1.0 / 60.0;
    double fixedStep_;
    std::uint64_t frames_ = 0;
    std::uint64_t drawnFrames_ = 0;
    // The real clock, when the engine has no fixed step.
    std::chrono::steady_clock::time_point lastFrameTime_;
    bool clockStarted_ = false;
};

} // namespace engine
