#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"
#include "platform/scene/RunningActions.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class Renderer;

// A node of the scene graph. Position, anchor point, content size, scale (x and y), rotation
// in degrees clockwise, visibility, opacity 0-255 (per node, not cascading), tag and z-order.
// A parent retains its children; plain pointers to children do not own them.
//
// Children are drawn in z-order, ties in the order they were added. Children with a negative
// z-order are drawn before the node's own draw(), the rest after it.
//
// Lifecycle handlers propagate to children: onEnter, onEnterTransitionFinished,
// onExitTransitionStarted, onExit. A child added to a running node enters at once. Overrides
// must call the base version (first for onEnter / onEnterTransitionFinished, as the class
// documents where order matters).
//
// A node starts a cache line, so that what a frame's action step reads and writes of it takes
// one line.
class alignas(64) Node : public Object {
  public:
    [[nodiscard]] static Node* create();
    ~Node() override;

    // Set-up run by create(); overrides call the base init first and fail if it fails.
    virtual bool init();

    // --- geometry -------------------------------------------------------------------------
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    [[nodiscard]] Vec2 position() const { return position_; }
    void setAnchorPoint(Vec2 anchor);
    [[nodiscard]] Vec2 anchorPoint() const { return anchor_; }
    virtual void setContentSize(Size size);
    [[nodiscard]] Size contentSize() const { return contentSize_; }
    void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);
    // The horizontal scale (the uniform scale when both are equal).
    [[nodiscard]] float scale() const { return scaleX_; }
    [[nodiscard]] float scaleX() const { return scaleX_; }
    [[nodiscard]] float scaleY() const { return scaleY_; }
    // Degrees, positive clockwise.
    void setRotation(float degrees);
    [[nodiscard]] float rotation() const { return rotation_; }
    virtual void setVisible(bool visible);
    [[nodiscard]] bool isVisible() const { return visible_; }
    virtual void setOpacity(std::uint8_t opacity);
    [[nodiscard]] std::uint8_t opacity() const { return opacity_; }
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int tag() const { return tag_; }
    [[nodiscard]] int zOrder() const { return zOrder_; }

    // The axis-aligned box of the content rectangle transformed into the parent's space.
    [[nodiscard]] Rect boundingBox() const;
    // From this node's space to its parent's (anchor, scale, rotation, position).
    [[nodiscard]] Transform nodeToParentTransform() const;
    // From this node's space to window coordinates, through every ancestor.
    [[nodiscard]] Transform nodeToWorldTransform() const;
    [[nodiscard]] Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpace(Vec2 nodePoint) const;

    // --- tree -----------------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    // With cleanup, every action and timer of the removed subtree stops and none of its
    // call-backs ever arrives.
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int zOrder);
    [[nodiscard]] Node* childByTag(int tag) const;
    [[nodiscard]] const std::vector<Node*>& children() const { return children_; }
    [[nodiscard]] std::size_t childrenCount() const { return children_.size(); }
    [[nodiscard]] Node* parent() const { return parent_; }
    // Whether the node is on the stage (between onEnter and onExit).
    [[nodiscard]] bool isRunning() const { return running_; }

    // --- lifecycle ------------------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionFinished();
    virtual void onExitTransitionStarted();
    virtual void onExit();
    // Stops every action and timer of this node and its subtree.
    virtual void cleanup();

    // --- actions --------------------------------------------------------------------------
    // Runs `action` on this node (retains it while it runs); returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    [[nodiscard]] std::size_t numberOfRunningActions() const;

    // --- timers ---------------------------------------------------------------------------
    // Timers are identified by a key per node; scheduling a key again replaces its timer.
    // An interval timer fires when its accumulated time reaches `interval` (0: every frame),
    // is passed that accumulated time and restarts from zero.
    void schedule(const std::string& key, std::function<void(float dt)> callback,
                  float interval = 0);
    // Fires once after `delay` seconds, then is removed.
    void scheduleOnce(const std::string& key, std::function<void(float dt)> callback, float delay);
    void unschedule(const std::string& key);
    [[nodiscard]] bool isScheduled(const std::string& key) const;
    void unscheduleAllTimers();

    // --- drawing --------------------------------------------------------------------------
    // The node's own drawing pass, in its own coordinate space (the renderer's model-view
    // transform is set to this node's world transform while it runs).
    virtual void draw(Renderer& renderer);
    // Draws this node and its subtree if visible.
    void visit(Renderer& renderer, const Transform& parentToWorld);

    // The class name shown in scene dumps ("Sprite", "GameDots"): the dynamic type's name
    // without namespaces.
    [[nodiscard]] std::string className() const;

  private:
    friend class ActionManager;

    void insertChild(Node* child, int zOrder);
    // Puts an attached child at its place in the drawing order.
    void placeChild(Node* child);
    void detachChild(Node* child, bool cleanup);

    // Where the action manager lists this node; it checks the entry before use, so a stale
    // index is harmless. First, so that it fills the end of the object header.
    std::uint32_t actionEntry_ = 0;
    // What a frame's action step reads and writes most lies together, at the node's start.
    Vec2 position_;
    Size contentSize_;
    RunningActions runningActions_;
    Vec2 anchor_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    int tag_ = -1;
    int zOrder_ = 0;
    std::uint64_t arrival_ = 0; // order of addition, for z-order ties
    bool running_ = false;
    // Between onEnterTransitionFinished and leaving: a child added now also gets that handler.
    bool transitionFinished_ = false;
    std::uint64_t nextArrival_ = 0;
    Node* parent_ = nullptr;
    std::vector<Node*> children_; // sorted by (zOrder, arrival)
};

} // namespace engine
