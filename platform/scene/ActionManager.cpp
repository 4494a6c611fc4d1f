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
    // The index may be stale: the entry erased, or kept by another engine's manager.
    const std::size_t index = node->actionEntry_;
    return index < targets_.size() && targets_[index].node == node && !targets_[index].removed
               ? index
               : kNoEntry;
}

void ActionManager::add(Action* action, Node* target) {
    Busy busy(*this);
    action->retain();
    std::size_t index = find(target);
    if (index == kNoEntry) {
        index = targets_.size();
        targets_.push_back(Target{target, 0, false, false, {}});
        target->actionEntry_ = static_cast<std::uint32_t>(index);
    }
    Target& entry = targets_[index];
    entry.actions.push_back(action);
    ++entry.live;
    action->startWithTarget(target);
}

void ActionManager::stop(std::size_t target, std::size_t action) {
    // Marked before stop() runs so that anything stop() sets off sees the action as gone.
    Target& entry = targets_[target];
    Action* stopped = std::exchange(entry.actions[action], nullptr);
    if (!entry.dirty) {
        entry.dirty = true;
        dirty_.push_back(target);
    }
    if (--entry.live == 0) {
        entry.removed = true;
        ++removedTargets_;
    }
    toRelease_.push_back(stopped);
    // `entry` may dangle after this: stop() can run code that runs actions.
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
    const RunningActions& actions = targets_[index].actions;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions[i] != nullptr && matches(*actions[i])) {
            stop(index, i);
            return;
        }
    }
}

void ActionManager::stopAll(std::size_t target) {
    // Indexed: stop() may run code that appends to this very list.
    for (std::size_t i = 0; i < targets_[target].actions.size() && !targets_[target].removed; ++i) {
        if (targets_[target].actions[i] != nullptr) {
            stop(target, i);
        }
    }
}

std::size_t ActionManager::count(const Node* target) const {
    const std::size_t index = find(target);
    return index == kNoEntry ? 0 : targets_[index].live;
}

void ActionManager::clear() {
    Busy busy(*this);
    for (std::size_t t = 0; t < targets_.size(); ++t) {
        stopAll(t);
    }
}

void ActionManager::update(float dt) {
    Busy busy(*this);
    const std::size_t targetCount = targets_.size();
    for (std::size_t t = 0; t < targetCount; ++t) {
        const std::size_t actionCount = targets_[t].actions.size();
        // Re-read the entry after every step: the step may have run actions on new nodes
        // (moving the list), appended to this node's actions or stopped them (which empties
        // their entries; a stopped action lives on until settle()).
        for (std::size_t i = 0; i < actionCount; ++i) {
            Action* action = targets_[t].actions[i];
            if (action == nullptr) {
                continue;
            }
            action->step(dt);
            if (action->isDone() && targets_[t].actions[i] == action) {
                stop(t, i);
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
    for (const std::size_t index : dirty_) {
        Target& entry = targets_[index];
        if (!entry.removed) {
            entry.actions.eraseStopped();
        }
        entry.dirty = false;
    }
    dirty_.clear();
    if (removedTargets_ > 0 && removedTargets_ * 2 >= targets_.size()) {
        std::erase_if(targets_, [](const Target& entry) { return entry.removed; });
        removedTargets_ = 0;
        for (std::size_t i = 0; i < targets_.size(); ++i) {
            targets_[i].node->actionEntry_ = static_cast<std::uint32_t>(i);
        }
    }
}

} // namespace engine
