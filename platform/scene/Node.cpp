#include "platform/scene/Node.h"

#include "platform/base/Current.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Action.h"
#include "platform/scene/ActionManager.h"
#include "platform/scene/Scheduler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <numbers>
#include <typeinfo>
#include <utility>

namespace engine {

namespace {

// A retained copy of a child list: handlers run while it is walked may add, remove or free
// children without invalidating the walk. Up to kInPlace children are copied into the snapshot
// itself, on the stack, so that a frame's walk of the tree takes no memory from the heap; longer
// lists are copied to the heap. Nothing is kept between walks, so a walk is safe at any time,
// also while the process exits and the thread's own storage is gone.
class ChildSnapshot {
  public:
    explicit ChildSnapshot(const std::vector<Node*>& children) : size_(children.size()) {
        if (size_ > kInPlace) {
            onHeap_.assign(children.begin(), children.end());
            nodes_ = onHeap_.data();
        } else {
            std::copy(children.begin(), children.end(), inPlace_.begin());
            nodes_ = inPlace_.data();
        }
        for (Node* child : *this) {
            child->retain();
        }
    }
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;
    ~ChildSnapshot() {
        for (Node* child : *this) {
            child->release();
        }
    }
    [[nodiscard]] Node* const* begin() const { return nodes_; }
    [[nodiscard]] Node* const* end() const { return nodes_ + size_; }

  private:
    // Most nodes have a handful of children; a level's copy costs 8 bytes a place on the stack.
    static constexpr std::size_t kInPlace = 16;

    std::array<Node*, kInPlace> inPlace_{};
    std::vector<Node*> onHeap_;
    Node** nodes_ = nullptr;
    std::size_t size_;
};

// Ends the program at the faulty call, so insertChild can rely on its conditions below the checks.
[[noreturn]] void failAddChild(const char* why) {
    std::fprintf(stderr, "Node::addChild: %s\n", why);
    std::abort();
}

// Sine and cosine of an angle in degrees, exact at quarter turns so that a node turned by 90
// degrees has an exact bounding box.
std::pair<float, float> sinCosDegrees(float degrees) {
    const double quarterTurns = degrees / 90.0;
    // An infinite angle is no quarter turn (and its remainder could not be counted).
    if (std::isfinite(quarterTurns) && quarterTurns == std::floor(quarterTurns)) {
        // The remainder is taken before the cast, so a huge angle still fits the integer. It keeps
        // its sign, hence the + 4: -90 degrees gives -1, then 3, so sine -1 and cosine 0; 450
        // degrees gives 5, then 1, the same as 90.
        switch (static_cast<long long>(std::fmod(quarterTurns, 4.0) + 4.0) % 4) {
        case 0:
            return {0.0f, 1.0f};
        case 1:
            return {1.0f, 0.0f};
        case 2:
            return {0.0f, -1.0f};
        default:
            return {-1.0f, 0.0f};
        }
    }
    const double radians = degrees * std::numbers::pi / 180.0;
    return {static_cast<float>(std::sin(radians)), static_cast<float>(std::cos(radians))};
}

} // namespace

Node* Node::create() {
    auto* node = new Node();
    return finishCreate(node, node->init());
}

Node::~Node() {
    // A node is only freed off the stage (or with a dropped scene), so no handler runs here;
    // what is left to do is to make sure no action or timer can reach it any more.
    if (Current<ActionManager>::exists()) {
        Current<ActionManager>::get().removeAll(this);
        Current<Scheduler>::get().unscheduleAll(this);
    }
    for (Node* child : std::exchange(children_, {})) {
        child->parent_ = nullptr;
        child->release();
    }
}

bool Node::init() {
    return true;
}

// --- geometry ---------------------------------------------------------------------------------

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
}

void Node::setScale(float scale) {
    scaleX_ = scale;
    scaleY_ = scale;
}

void Node::setScaleX(float scale) {
    scaleX_ = scale;
}

void Node::setScaleY(float scale) {
    scaleY_ = scale;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

void Node::setVisible(bool visible) {
    visible_ = visible;
}

void Node::setOpacity(std::uint8_t opacity) {
    opacity_ = opacity;
}

Rect Node::boundingBox() const {
    // The result is in the parent's space: a 100 x 50 node turned by 90 degrees covers 50 x 100
    // there.
    return nodeToParentTransform().applyToRect({{0, 0}, contentSize_});
}

Transform Node::nodeToParentTransform() const {
    const auto [sine, cosine] = sinCosDegrees(rotation_);
    // Clockwise in a y-up space: (x, y) turns to (x cos + y sin, -x sin + y cos).
    Transform transform{cosine * scaleX_, -sine * scaleX_, sine * scaleY_, cosine * scaleY_, 0, 0};
    const Vec2 anchorInPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // The offset puts the anchor exactly on the position, so turning and scaling happen around the
    // anchor. With size 100 x 40, anchor (0.5, 0.5), position (200, 100) and no turn or scale, it
    // is (200 - 50, 100 - 20) = (150, 80), and the anchor point (50, 20) lands on (200, 100).
    transform.tx = position_.x - (transform.a * anchorInPoints.x + transform.c * anchorInPoints.y);
    transform.ty = position_.y - (transform.b * anchorInPoints.x + transform.d * anchorInPoints.y);
    return transform;
}

Transform Node::nodeToWorldTransform() const {
    const Transform local = nodeToParentTransform();
    // The local transform applies first, then each ancestor's. Nothing is cached, so a call costs
    // more the deeper the node lies.
    return parent_ ? parent_->nodeToWorldTransform() * local : local;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return nodeToWorldTransform().inverse().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

// --- tree -------------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // A null child is passed on, so that insertChild reports it.
    insertChild(child, child ? child->zOrder_ : 0);
}

void Node::addChild(Node* child, int zOrder) {
    insertChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    // Set before the insertion, so that handlers run by it can already find the child by its tag.
    if (child != nullptr) {
        child->tag_ = tag;
    }
    insertChild(child, zOrder);
}

void Node::insertChild(Node* child, int zOrder) {
    if (child == nullptr) {
        failAddChild("the child is null; check the create() that made it");
    }
    if (child->parent_ != nullptr) {
        failAddChild("the node has a parent already; remove it from its parent first");
    }
    if (child == this) {
        failAddChild("a node cannot be its own child");
    }
    // This is the list's reference, given back when the child is removed or the parent destroyed.
    // The child is fully linked before any handler runs, so its onEnter can use its parent.
    child->retain();
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->arrival_ = nextArrival_++;
    placeChild(child);
    // A child added to a running node enters at once. If the node's own transition is still under
    // way, the child gets the second call later, with its siblings.
    if (running_) {
        child->onEnter();
        if (transitionFinished_ && child->parent_ == this && child->running_) {
            child->onEnterTransitionFinished();
        }
    }
}

void Node::placeChild(Node* child) {
    // The binary search needs the list sorted, so z-order must not change while a child is in it;
    // reorderChild takes the child out first. Arrival numbers break ties: a new child of z-order 0
    // among 0, 0 and 5 goes in third place.
    auto position = std::upper_bound(
        children_.begin(), children_.end(), child, [](const Node* a, const Node* b) {
            return a->zOrder_ < b->zOrder_ ||
                   (a->zOrder_ == b->zOrder_ && a->arrival_ < b->arrival_);
        });
    children_.insert(position, child);
}

void Node::removeChild(Node* child, bool cleanup) {
    // Removing a null child or one of another parent does nothing.
    if (child == nullptr || child->parent_ != this) {
        return;
    }
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Alive through its handlers even if they drop every other reference.
    child->retain();
    if (child->running_) {
        child->onExit();
    }
    // Without cleanup the child keeps its actions and timers, for a node that is to be added
    // again. Its handlers and cleanup run while it is still linked to its parent.
    if (cleanup) {
        child->cleanup();
    }
    // A handler may have removed it already; only the list that still holds it lets it go.
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found != children_.end()) {
        children_.erase(found);
        child->parent_ = nullptr;
        child->release();
    }
    // This may free the child, so nothing may read it afterwards.
    child->release();
}

void Node::removeAllChildren(bool cleanup) {
    // The old list is taken out first, so handlers see an empty node and children they add
    // now stay; its references keep the old children alive through their handlers.
    auto removed = std::exchange(children_, {});
    for (Node* child : removed) {
        if (child->running_) {
            child->onExit();
        }
        if (cleanup) {
            child->cleanup();
        }
    }
    // Parents are cleared only after the last handler, so each one could still reach its parent. A
    // removeChild call made by a handler for one of these finds no list entry and leaves the
    // reference for this loop.
    for (Node* child : removed) {
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_ != nullptr) {
        // The parent may have held the last reference, so this node may be gone when the call
        // returns.
        parent_->removeChild(this, cleanup);
    }
}

void Node::reorderChild(Node* child, int zOrder) {
    if (child == nullptr || child->parent_ != this) {
        return;
    }
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) {
        return;
    }
    // The child moves within the list without handlers or reference changes, so it never leaves
    // the stage. If A arrived before B, both at 0, moving A to 5 and back to 0 puts it before B
    // again.
    children_.erase(found);
    // The child keeps its place of arrival among children of the same z-order.
    child->zOrder_ = zOrder;
    placeChild(child);
}

Node* Node::childByTag(int tag) const {
    // Only direct children are searched; among equal tags the first in drawing order wins.
    auto found = std::find_if(children_.begin(), children_.end(),
                              [tag](const Node* child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : *found;
}

// --- lifecycle --------------------------------------------------------------------------------

void Node::onEnter() {
    // Running first: a child added by a handler below enters through addChild, exactly once.
    running_ = true;
    ChildSnapshot snapshot(children_);
    for (Node* child : snapshot) {
        // A child that an earlier handler removed, or that has entered already, is passed over.
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
}

void Node::onEnterTransitionFinished() {
    // Set before the walk: a child added by a handler below is not in the snapshot and gets its
    // call from insertChild.
    transitionFinished_ = true;
    ChildSnapshot snapshot(children_);
    for (Node* child : snapshot) {
        if (child->parent_ == this && child->running_) {
            child->onEnterTransitionFinished();
        }
    }
}

void Node::onExitTransitionStarted() {
    // Children added from here on enter without being told that the transition has finished.
    transitionFinished_ = false;
    ChildSnapshot snapshot(children_);
    for (Node* child : snapshot) {
        if (child->parent_ == this) {
            child->onExitTransitionStarted();
        }
    }
}

void Node::onExit() {
    // Off the stage first: a child added by a handler below does not enter.
    running_ = false;
    // Cleared here too, because removing a child calls onExit without onExitTransitionStarted.
    transitionFinished_ = false;
    ChildSnapshot snapshot(children_);
    for (Node* child : snapshot) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

void Node::cleanup() {
    // Stops the actions and timers of the whole subtree, this node's first. The tree itself stays
    // as it is.
    stopAllActions();
    unscheduleAllTimers();
    ChildSnapshot snapshot(children_);
    for (Node* child : snapshot) {
        if (child->parent_ == this) {
            child->cleanup();
        }
    }
}

// --- actions ----------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (action == nullptr) {
        std::fprintf(stderr, "Node::runAction: the action is null\n");
        std::abort();
    }
    if (action->target() != nullptr) {
        std::fprintf(stderr, "Node::runAction: the action runs already; run a clone() of it "
                             "instead\n");
        std::abort();
    }
    Current<ActionManager>::get().add(action, this);
    return action;
}

void Node::stopAllActions() {
    Current<ActionManager>::get().removeAll(this);
}

void Node::stopAction(Action* action) {
    Current<ActionManager>::get().remove(action, this);
}

void Node::stopActionByTag(int tag) {
    Current<ActionManager>::get().removeByTag(tag, this);
}

std::size_t Node::numberOfRunningActions() const {
    return Current<ActionManager>::get().count(this);
}

// --- timers -----------------------------------------------------------------------------------

void Node::schedule(const std::string& key, std::function<void(float dt)> callback,
                    float interval) {
    Current<Scheduler>::get().schedule(this, key, std::move(callback), interval, false);
}

void Node::scheduleOnce(const std::string& key, std::function<void(float dt)> callback,
                        float delay) {
    Current<Scheduler>::get().schedule(this, key, std::move(callback), delay, true);
}

void Node::unschedule(const std::string& key) {
    Current<Scheduler>::get().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return Current<Scheduler>::get().isScheduled(this, key);
}

void Node::unscheduleAllTimers() {
    Current<Scheduler>::get().unscheduleAll(this);
}

// --- drawing ----------------------------------------------------------------------------------

void Node::draw(Renderer& /*renderer*/) {}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    // Hiding a node hides its whole subtree, whatever the children's own flags say.
    if (!visible_) {
        return;
    }
    const Transform world = parentToWorld * nodeToParentTransform();
    // A node without children skips the cost of copying and retaining a list.
    if (children_.empty()) {
        renderer.setModelView(world);
        draw(renderer);
        return;
    }
    ChildSnapshot snapshot(children_);
    auto child = snapshot.begin();
    // Children with a negative z-order are drawn behind the node. One iterator serves both loops
    // because the list is sorted: z-orders -1, 0 and 3 give -1, the node itself, 0, 3.
    for (; child != snapshot.end() && (*child)->zOrder_ < 0; ++child) {
        if ((*child)->parent_ == this) {
            (*child)->visit(renderer, world);
        }
    }
    // Set only now, because the children drawn before have set transforms of their own.
    renderer.setModelView(world);
    draw(renderer);
    for (; child != snapshot.end(); ++child) {
        if ((*child)->parent_ == this) {
            (*child)->visit(renderer, world);
        }
    }
}

std::string Node::className() const {
    // The object is polymorphic, so typeid gives its actual class, not Node.
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence the free. If it fails, the mangled
    // name is used.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    const auto scope = name.rfind("::");
    // Keeps what follows the last scope mark: engine::Sprite gives Sprite.
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace engine
