#pragma once

#include "platform/base/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {

class Layer;

// The layers on the stage that take one kind of input (touches, or the back key), kept in the
// order they enabled it: a layer that enabled touches before another gets them first, whichever
// of the two entered the stage first. Not owning.
class InputLayers {
  public:
    // The place in the order of a layer that enables the input now.
    [[nodiscard]] std::uint64_t nextEnableOrder() { return ++enabled_; }
    // Registers `layer` at the place it got when it enabled the input; once at most.
    void add(Layer* layer, std::uint64_t enableOrder);
    void remove(const Layer* layer);
    [[nodiscard]] bool contains(const Layer* layer) const;
    // Retained copies in order: a handler may unregister, remove or free layers meanwhile.
    [[nodiscard]] std::vector<Ref<Layer>> snapshot() const;

  private:
    struct Entry {
        Layer* layer;
        std::uint64_t enableOrder;
    };
    std::vector<Entry> entries_; // by enableOrder
    std::uint64_t enabled_ = 0;
};

} // namespace engine
