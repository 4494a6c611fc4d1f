#pragma once

#include "platform/base/Object.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace engine {

// An engine object holding retained references to other objects: elements stay alive while
// they are in the array, whatever happens to them in the scene graph.
template <class T> class Array : public Object {
  public:
    [[nodiscard]] static Array* create() { return finishCreate(new Array(), true); }
    ~Array() override { clear(); }

    void append(T* element) {
        if (element == nullptr) {
            std::fprintf(stderr, "Array::append: the element is null; check the create() that "
                                 "made it\n");
            std::abort();
        }
        element->retain();
        elements_.push_back(element);
    }
    void clear() {
        auto old = std::move(elements_);
        elements_.clear();
        for (T* element : old) {
            element->release();
        }
    }
    [[nodiscard]] T* at(std::size_t index) const { return elements_.at(index); }
    [[nodiscard]] std::size_t size() const { return elements_.size(); }
    [[nodiscard]] bool empty() const { return elements_.empty(); }
    [[nodiscard]] auto begin() const { return elements_.begin(); }
    [[nodiscard]] auto end() const { return elements_.end(); }

  private:
    Array() = default;
    std::vector<T*> elements_;
};

} // namespace engine
