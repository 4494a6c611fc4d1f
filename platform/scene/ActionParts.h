#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/ActionPool.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The parts of a composite action, retained while it lives. Most sequences and spawns have one
// or two parts: those sit inside the composite, so that a frame's step reads them with it;
// longer lists take one piece of the action pool.
class ActionParts {
  public:
    explicit ActionParts(const std::vector<FiniteTimeAction*>& parts)
        : size_(static_cast<std::uint32_t>(parts.size())) {
        FiniteTimeAction** held = inPlace_.data();
        if (size_ > kInPlace) {
            onPool_ = static_cast<FiniteTimeAction**>(ActionPool::allocate(bytes()));
            held = onPool_;
        }
        for (std::size_t i = 0; i < size_; ++i) {
            held[i] = parts[i];
            held[i]->retain();
        }
    }
    ActionParts(const ActionParts&) = delete;
    ActionParts& operator=(const ActionParts&) = delete;
    ~ActionParts() {
        for (FiniteTimeAction* part : *this) {
            part->release();
        }
        if (size_ > kInPlace) {
            ActionPool::deallocate(onPool_, bytes());
        }
    }

    [[nodiscard]] std::size_t size() const { return size_; }
    [[nodiscard]] bool empty() const { return size_ == 0; }
    [[nodiscard]] FiniteTimeAction* operator[](std::size_t index) const { return begin()[index]; }
    [[nodiscard]] FiniteTimeAction* const* begin() const {
        return size_ > kInPlace ? onPool_ : inPlace_.data();
    }
    [[nodiscard]] FiniteTimeAction* const* end() const { return begin() + size_; }

  private:
    static constexpr std::size_t kInPlace = 2;
    [[nodiscard]] std::size_t bytes() const { return size_ * sizeof(FiniteTimeAction*); }

    union {
        std::array<FiniteTimeAction*, kInPlace> inPlace_{};
        FiniteTimeAction** onPool_;
    };
    std::uint32_t size_;
};

} // namespace engine
