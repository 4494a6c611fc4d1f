#pragma once

namespace engine {

// Base of every engine object: an intrusive reference count that starts at one for the
// creator. `create()` factories hand that first reference to the autorelease pool, so an
// object nobody retains before the end of the frame is freed when the pool drains.
class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain();
    // Deletes the object when the last reference goes.
    void release();
    // Hands one reference to the engine's autorelease pool; returns this.
    Object* autorelease();

    [[nodiscard]] unsigned referenceCount() const { return references_; }

  private:
    unsigned references_ = 1;
};

// Finishes a `create()` factory: an object whose set-up failed is destroyed and null is
// returned; otherwise the object is autoreleased and returned.
//     auto* layer = new GameDots();
//     return engine::finishCreate(layer, layer->init());
template <class T> [[nodiscard]] T* finishCreate(T* object, bool setUpSucceeded) {
    if (!setUpSucceeded) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine
