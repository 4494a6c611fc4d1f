#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

// The timers of every node, keyed per node, run in the order they were scheduled. Per-frame
// updates (interval 0) run in one pass, interval and one-shot timers in the next. A timer
// scheduled during a frame starts counting in the following one.
//
// Callbacks may schedule and unschedule freely, and may free their own node: a removed timer
// is only marked while a pass runs and is destroyed when nothing is walking the list.
class Scheduler {
  public:
    using Callback = std::function<void(float dt)>;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Replaces a timer of the same key: the new one starts from zero and runs in the order of
    // this call.
    void schedule(Node* node, const std::string& key, Callback callback, float interval, bool once);
    void unschedule(const Node* node, const std::string& key);
    void unscheduleAll(const Node* node);
    [[nodiscard]] bool isScheduled(const Node* node, const std::string& key) const;
    // Drops every timer (engine shutdown).
    void clear();

    // Marks the start of a frame; timers scheduled before it take part in it.
    void beginFrame();
    void updatePerFrame(float dt);
    void updateTimers(float dt);

  private:
    struct Timer {
        const Node* node;
        std::string key;
        Callback callback;
        double interval;
        bool once;
        double accumulated = 0;
        std::uint64_t scheduledInFrame;
        bool removed = false;
    };
    void remove(Timer& timer);
    void markRemoved(Timer& timer);
    void runPass(bool perFrame, float dt);
    void collectRemoved();

    // Scheduling order. A removed timer's callback is destroyed as soon as no pass runs; its
    // entry stays until removed entries are half of the list, so that unscheduling one node's
    // timers costs what that node owns and not what the whole scene owns.
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<Timer*> removedWithCallback_; // removed timers whose callbacks still live
    std::size_t removedCount_ = 0;
    std::unordered_map<const Node*, std::vector<Timer*>> byNode_;
    std::uint64_t frame_ = 0;
    int busy_ = 0; // passes or collections in progress: removal only marks
};

} // namespace engine
