#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Action;

// The running actions of one node, in the order they were run, kept in the node for the action
// manager. A stopped action leaves a null entry until eraseStopped(), so that indices stay put
// while the list is walked. Most nodes run one or two actions: those sit in place, so that a
// frame's step reads them with the node's position and size; the third and later ones go to a
// list on the heap, which a node without them does not carry.
class RunningActions {
  public:
    [[nodiscard]] std::size_t size() const { return size_; }
    // Retained by the action manager until stopped; null once stopped.
    [[nodiscard]] Action*& operator[](std::size_t index) {
        return index < kInPlace ? inPlace_[index] : (*more_)[index - kInPlace];
    }
    [[nodiscard]] Action* operator[](std::size_t index) const {
        return index < kInPlace ? inPlace_[index] : (*more_)[index - kInPlace];
    }

    void push_back(Action* action) {
        if (size_ < kInPlace) {
            inPlace_[size_] = action;
        } else {
            if (!more_) {
                more_ = std::make_unique<std::vector<Action*>>();
            }
            more_->push_back(action);
        }
        ++size_;
    }

    // Drops the stopped entries; the others keep their order.
    void eraseStopped() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            if (Action* action = (*this)[i]) {
                (*this)[kept++] = action;
            }
        }
        size_ = static_cast<std::uint32_t>(kept);
        if (more_) {
            more_->resize(kept > kInPlace ? kept - kInPlace : 0);
        }
    }

    // Forgets every entry (all of them stopped) and the heap they took.
    void reset() {
        size_ = 0;
        live = 0;
        dirty = false;
        more_.reset();
    }

  private:
    static constexpr std::size_t kInPlace = 2;
    // What a frame's step reads comes first, in one stretch of memory.
    std::array<Action*, kInPlace> inPlace_{};
    std::uint32_t size_ = 0;

  public:
    std::uint32_t live = 0; // entries not stopped
    bool dirty = false;     // holds stopped entries that wait to be erased

  private:
    std::unique_ptr<std::vector<Action*>> more_;
};

} // namespace engine
