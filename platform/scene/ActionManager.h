#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Action;
class Node;

// The running actions of every node. Each frame steps the nodes in the order they got their
// first running action (a node whose actions all ended joins the back when it gets new ones),
// and each node's actions in the order they were run; a finished action is stopped and
// dropped. Actions run during a step wait for the next frame.
//
// A call-back inside an action may stop actions or free its own node: stopped actions are only
// marked while the list is walked, and the references are let go once nothing walks it.
class ActionManager {
  public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // Retains `action` and starts it on `target`.
    void add(Action* action, Node* target);
    void remove(Action* action, const Node* target);
    // Stops the first running action of `target` with this tag.
    void removeByTag(int tag, const Node* target);
    void removeAll(const Node* target);
    [[nodiscard]] std::size_t count(const Node* target) const;
    // Stops everything (engine shutdown).
    void clear();

    void update(float dt);

  private:
    class Busy;

    static constexpr std::size_t kNoEntry = SIZE_MAX;
    // The live entry of `node` (kNoEntry if it runs nothing), found through the index the node
    // keeps, without a lookup.
    [[nodiscard]] std::size_t find(const Node* node) const;

    // Entries are named by their index: call-backs may run actions on new nodes, which moves
    // the list, while it is walked. Indices change only when emptied entries are compacted,
    // once nothing walks the list.
    void stop(std::size_t entry, std::size_t action);
    void stopFirstMatching(const Node* target, const std::function<bool(const Action&)>& matches);
    void stopAll(std::size_t entry);
    void settle();
    void eraseStopped();

    // The nodes that run actions, in the order of their first action, held in place so that a
    // frame walks them in memory order; each node keeps its running actions itself. A node
    // whose actions all ended leaves a null entry (it may be freed before the entry goes),
    // and null entries stay until they are half of the list, so that stopping one node's
    // actions costs what that node owns and not what the whole scene owns. Each node with a
    // live entry keeps its index.
    std::vector<Node*> nodes_;
    std::vector<std::size_t> dirty_; // entries whose nodes hold stopped actions to erase
    std::size_t emptiedEntries_ = 0;
    std::vector<Action*> toRelease_;
    std::vector<Action*> releasing_; // what settle() lets go of now
    int busy_ = 0;
};

} // namespace engine
