#include "platform/base/AutoreleasePool.h"

#include "platform/base/Object.h"

#include <utility>

namespace engine {

AutoreleasePool::~AutoreleasePool() {
    // Releasing can free objects whose destructors autorelease again; keep going until nothing
    // is left so no reference outlives the pool.
    while (!objects_.empty()) {
        drain();
    }
}

void AutoreleasePool::add(Object* object) {
    objects_.push_back(object);
}

void AutoreleasePool::drain() {
    auto batch = std::exchange(objects_, {});
    for (Object* object : batch) {
        object->release();
    }
}

} // namespace engine
