#include "platform/scene/ActionManager.h"

#include "platform/scene/Action.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <utility>

namespace engine {

// Marks a public call in progress; the outermost one lets go of stopped actions on its way out.
class ActionManager::Busy {
  public:
    explicit Busy(ActionManager& manager) : manager_(manager) { ++manager_.busy_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    ~Busy() {
        if (--manager_.busy_ == 0) {
            manager_.settle();
        }
    }

  private:
    ActionManager& manager_;
};

ActionManager::~ActionManager() {
    clear();
}

std::size_t ActionManager::find(const Node* node) const {
    // The index may be stale: the entry emptied or erased, or kept by another engine's manager.
    const std::size_t index = node->actionEntry_;
    return index < nodes_.size() && nodes_[index] == node ? index : kNoEntry;
}

void ActionManager::add(Action* action, Node* target) {
    Busy busy(*this);
    action->retain();
    std::size_t index = find(target);
    RunningActions& actions = target->runningActions_;
    if (index == kNoEntry) {
        // Whatever the node still lists has stopped: dropped with its entry, or by the
        // engine that ran it before.
        actions.reset();
        index = nodes_.size();
        nodes_.push_back(target);
        target->actionEntry_ = static_cast<std::uint32_t>(index);
    }
    actions.push_back(action);
    ++actions.live;
    action->startWithTarget(target);
}

void ActionManager::stop(std::size_t entry, std::size_t action) {
    // Marked before stop() runs so that anything stop() sets off sees the action as gone.
    RunningActions& actions = nodes_[entry]->runningActions_;
    Action* stopped = std::exchange(actions[action], nullptr);
    if (!actions.dirty) {
        actions.dirty = true;
        dirty_.push_back(entry);
    }
    if (--actions.live == 0) {
        nodes_[entry] = nullptr;
        ++emptiedEntries_;
    }
    toRelease_.push_back(stopped);
    // The node may be freed after this: stop() can run any code.
    stopped->stop();
}

void ActionManager::remove(Action* action, const Node* target) {
    stopFirstMatching(target, [action](const Action& running) { return &running == action; });
}

void ActionManager::removeByTag(int tag, const Node* target) {
    stopFirstMatching(target, [tag](const Action& running) { return running.tag() == tag; });
}

void ActionManager::removeAll(const Node* target) {
    const std::size_t index = find(target);
    if (index != kNoEntry) {
        Busy busy(*this);
        stopAll(index);
    }
}

void ActionManager::stopFirstMatching(const Node* target,
                                      const std::function<bool(const Action&)>& matches) {
    const std::size_t index = find(target);
    if (index == kNoEntry) {
        return;
    }
    Busy busy(*this);
    const RunningActions& actions = target->runningActions_;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions[i] != nullptr && matches(*actions[i])) {
            stop(index, i);
            return;
        }
    }
}

void ActionManager::stopAll(std::size_t entry) {
    // Indexed, and the entry checked after every stop: stop() may run code that appends to
    // this very list, or frees the node once its last action has stopped.
    const Node* node = nodes_[entry];
    for (std::size_t i = 0; nodes_[entry] == node && i < node->runningActions_.size(); ++i) {
        if (node->runningActions_[i] != nullptr) {
            stop(entry, i);
        }
    }
}

std::size_t ActionManager::count(const Node* target) const {
    return find(target) == kNoEntry ? 0 : target->runningActions_.live;
}

void ActionManager::clear() {
    Busy busy(*this);
    for (std::size_t entry = 0; entry < nodes_.size(); ++entry) {
        if (nodes_[entry] != nullptr) {
            stopAll(entry);
        }
    }
}

void ActionManager::update(float dt) {
    Busy busy(*this);
    const std::size_t entryCount = nodes_.size();
    for (std::size_t entry = 0; entry < entryCount; ++entry) {
        Node* node = nodes_[entry];
        if (node == nullptr) {
            continue;
        }
        const std::size_t actionCount = node->runningActions_.size();
        // Check the entry after every step: the step may have run actions on new nodes (moving
        // this list), appended to this node's actions or stopped them (a stopped action lives
        // on until settle()), or stopped all of them and freed the node.
        for (std::size_t i = 0; i < actionCount; ++i) {
            Action* action = node->runningActions_[i];
            if (action == nullptr) {
                continue;
            }
            action->step(dt);
            if (nodes_[entry] != node) {
                break;
            }
            if (action->isDone() && node->runningActions_[i] == action) {
                stop(entry, i);
                // Its clean-up may run code too.
                if (nodes_[entry] != node) {
                    break;
                }
            }
        }
    }
}

void ActionManager::settle() {
    if (dirty_.empty() && toRelease_.empty()) {
        return;
    }
    ++busy_;
    // Releasing an action can free nodes whose destructors stop more actions: repeat until
    // nothing is left to let go.
    while (!dirty_.empty() || !toRelease_.empty()) {
        eraseStopped();
        // Swapped with a list kept for the purpose, so that letting go allocates nothing.
        std::swap(toRelease_, releasing_);
        for (Action* action : releasing_) {
            action->release();
        }
        releasing_.clear();
    }
    --busy_;
}

void ActionManager::eraseStopped() {
    // An emptied entry's node is left alone: it may be gone, and it drops what it lists when
    // it runs an action again.
    for (const std::size_t entry : dirty_) {
        if (Node* node = nodes_[entry]) {
            node->runningActions_.eraseStopped();
            node->runningActions_.dirty = false;
        }
    }
    dirty_.clear();
    if (emptiedEntries_ > 0 && emptiedEntries_ * 2 >= nodes_.size()) {
        std::erase(nodes_, nullptr);
        emptiedEntries_ = 0;
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            nodes_[i]->actionEntry_ = static_cast<std::uint32_t>(i);
        }
    }
}

} // namespace engine
