#include "platform/director/ActionManager.h"

#include "platform/actions/Action.h"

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

void ActionManager::add(Action* action, Node* target) {
    Busy busy(*this);
    action->retain();
    const auto [slot, isNew] = byNode_.try_emplace(target, targets_.size());
    if (isNew) {
        targets_.push_back(Target{target, {}, 0, false, false});
    }
    Target& entry = targets_[slot->second];
    entry.actions.push_back(Running{action});
    ++entry.live;
    action->startWithTarget(target);
}

void ActionManager::stop(std::size_t target, std::size_t action) {
    // Marked before stop() runs so that anything stop() sets off sees the action as gone.
    Target& entry = targets_[target];
    Running& running = entry.actions[action];
    Action* stopped = running.action;
    running.stopped = true;
    if (!entry.dirty) {
        entry.dirty = true;
        dirty_.push_back(target);
    }
    if (--entry.live == 0) {
        entry.removed = true;
        ++removedTargets_;
        byNode_.erase(entry.node);
    }
    toRelease_.push_back(stopped);
    // `entry` and `running` may dangle after this: stop() can run code that runs actions.
    stopped->stop();
}

void ActionManager::remove(Action* action, const Node* target) {
    stopFirstMatching(target, [action](const Action& running) { return &running == action; });
}

void ActionManager::removeByTag(int tag, const Node* target) {
    stopFirstMatching(target, [tag](const Action& running) { return running.tag() == tag; });
}

void ActionManager::removeAll(const Node* target) {
    Busy busy(*this);
    auto found = byNode_.find(target);
    if (found != byNode_.end()) {
        stopAll(found->second);
    }
}

void ActionManager::stopFirstMatching(const Node* target,
                                      const std::function<bool(const Action&)>& matches) {
    Busy busy(*this);
    auto found = byNode_.find(target);
    if (found == byNode_.end()) {
        return;
    }
    const std::size_t index = found->second;
    const RunningActions& actions = targets_[index].actions;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i].stopped && matches(*actions[i].action)) {
            stop(index, i);
            return;
        }
    }
}

void ActionManager::stopAll(std::size_t target) {
    // Indexed: stop() may run code that appends to this very list.
    for (std::size_t i = 0; i < targets_[target].actions.size() && !targets_[target].removed; ++i) {
        if (!targets_[target].actions[i].stopped) {
            stop(target, i);
        }
    }
}

std::size_t ActionManager::count(const Node* target) const {
    auto found = byNode_.find(target);
    return found == byNode_.end() ? 0 : targets_[found->second].live;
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
        // (moving the list), appended to this node's actions or stopped them.
        for (std::size_t i = 0; i < actionCount && !targets_[t].removed; ++i) {
            const Running running = targets_[t].actions[i];
            if (running.stopped) {
                continue;
            }
            running.action->step(dt);
            if (!targets_[t].actions[i].stopped && running.action->isDone()) {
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
            byNode_[targets_[i].node] = i;
        }
    }
}

} // namespace engine
