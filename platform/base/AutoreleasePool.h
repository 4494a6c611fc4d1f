#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Object;

// Holds references handed over by Object::autorelease() until drain(), which the director
// calls at the end of every frame (and tests at the end of every step).
class AutoreleasePool {
  public:
    AutoreleasePool() = default;
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;
    ~AutoreleasePool();

    void add(Object* object);
    // Releases every held reference; objects autoreleased while draining are kept for the
    // next drain.
    void drain();
    [[nodiscard]] std::size_t size() const { return objects_.size(); }

  private:
    std::vector<Object*> objects_;
};

} // namespace engine
