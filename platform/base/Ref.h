#pragma once

#include <utility>

namespace engine {

// An owning pointer to an engine object: retains on assignment, releases on reset or
// destruction. For fields that must keep an object alive ("retained" references).
template <class T> class Ref {
  public:
    Ref() = default;
    Ref(T* object) : object_(object) { // NOLINT(google-explicit-constructor): retaining is the point
        if (object_) {
            object_->retain();
        }
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() { reset(); }

    void reset() {
        if (auto* old = std::exchange(object_, nullptr)) {
            old->release();
        }
    }
    [[nodiscard]] T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.object_ == b.object_; }

  private:
    T* object_ = nullptr;
};

} // namespace engine
