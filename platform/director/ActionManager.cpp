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
    Target*& slot = byNode_[target];
    if (slot == nullptr) {
        targets_.push_back(std::make_unique<Target>(Target{target, {}, 0, false, false}));
        slot = targets_.back().get();
    }
    slot->actions.push_back(Running{action});
    ++slot->live;
    action->startWithTarget(target);
}

void ActionManager::stop(Target& target, Running& running) {
    // Marked before stop() runs so that anything stop() sets off sees the action as gone.
    Action* action = running.action;
    running.stopped = true;
    if (!target.dirty) {
        target.dirty = true;
        dirty_.push_back(&target);
    }
    if (--target.live == 0) {
        target.removed = true;
        ++removedTargets_;
        byNode_.erase(target.node);
    }
    toRelease_.push_back(action);
    // `running` may dangle after this: stop() can run code that appends to the target's list.
    action->stop();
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
        stopAll(*found->second);
    }
}

void ActionManager::stopFirstMatching(const Node* target,
                                      const std::function<bool(const Action&)>& matches) {
    Busy busy(*this);
    auto found = byNode_.find(target);
    if (found == byNode_.end()) {
        return;
    }
    Target& entry = *found->second;
    for (std::size_t i = 0; i < entry.actions.size(); ++i) {
        if (!entry.actions[i].stopped && matches(*entry.actions[i].action)) {
            stop(entry, entry.actions[i]);
            return;
        }
    }
}

void ActionManager::stopAll(Target& entry) {
    // Indexed: stop() may run code that appends to this very list.
    for (std::size_t i = 0; i < entry.actions.size() && !entry.removed; ++i) {
        if (!entry.actions[i].stopped) {
            stop(entry, entry.actions[i]);
        }
    }
}

std::size_t ActionManager::count(const Node* target) const {
    auto found = byNode_.find(target);
    return found == byNode_.end() ? 0 : found->second->live;
}

void ActionManager::clear() {
    Busy busy(*this);
    for (std::size_t t = 0; t < targets_.size(); ++t) {
        stopAll(*targets_[t]);
    }
}

void ActionManager::update(float dt) {
    Busy busy(*this);
    const std::size_t targetCount = targets_.size();
    for (std::size_t t = 0; t < targetCount; ++t) {
        Target& entry = *targets_[t];
        const std::size_t actionCount = entry.actions.size();
        for (std::size_t i = 0; i < actionCount && !entry.removed; ++i) {
            if (entry.actions[i].stopped) {
                continue;
            }
            Action* action = entry.actions[i].action;
            action->step(dt);
            // Re-read the entry: the step may have appended to the list or stopped this action.
            if (!entry.actions[i].stopped && action->isDone()) {
                stop(entry, entry.actions[i]);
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
    for (Target* entry : dirty_) {
        if (!entry->removed) {
            std::erase_if(entry->actions, [](const Running& running) { return running.stopped; });
        }
        entry->dirty = false;
    }
    dirty_.clear();
    if (removedTargets_ > 0 && removedTargets_ * 2 >= targets_.size()) {
        std::erase_if(targets_,
                      [](const std::unique_ptr<Target>& entry) { return entry->removed; });
        removedTargets_ = 0;
    }
}

} // namespace engine
