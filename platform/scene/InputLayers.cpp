/*
 * Keeps layers sorted by the number each drew when it enabled the input, so a snapshot read from
 * front to back gives the delivery order.
 */
#include "platform/scene/InputLayers.h"

#include "platform/scene/Layer.h"

#include <algorithm>

namespace engine {

void InputLayers::add(Layer* layer, std::uint64_t enableOrder) {
    // A repeated add keeps the first place, even if it brings another number.
    if (contains(layer)) {
        return;
    }
    // Finds the first entry with a higher number: adding 2 to 1 and 3 gives 1, 2, 3.
    const auto place = std::upper_bound(
        entries_.begin(), entries_.end(), enableOrder,
        [](std::uint64_t order, const Entry& entry) { return order < entry.enableOrder; });
    entries_.insert(place, {layer, enableOrder});
}

void InputLayers::remove(const Layer* layer) {
    std::erase_if(entries_, [layer](const Entry& entry) { return entry.layer == layer; });
}

bool InputLayers::contains(const Layer* layer) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [layer](const Entry& entry) { return entry.layer == layer; });
}

std::vector<Ref<Layer>> InputLayers::snapshot() const {
    std::vector<Ref<Layer>> layers;
    layers.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        layers.emplace_back(entry.layer);
    }
    return layers;
}

} // namespace engine
