/*
 * Counts references and deletes the object when the count reaches zero; autorelease() instead
 * passes a reference to the current AutoreleasePool and aborts if there is none.
 */
#include "platform/base/Object.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/base/Current.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

Object::~Object() = default;

void Object::retain() {
    ++references_;
}

void Object::release() {
    // The count is already zero while the last release() runs the destructor; another release()
    // then aborts here instead of wrapping the unsigned count.
    if (references_ == 0) {
        std::fprintf(stderr, "Object::release: the object was released more often than it was "
                             "retained; balance every release with a retain or a create()\n");
        std::abort();
    }
    if (--references_ == 0) {
        delete this;
    }
}

Object* Object::autorelease() {
    if (!Current<AutoreleasePool>::exists()) {
        std::fprintf(stderr, "Object::autorelease: no engine is running; call Engine::start "
                             "before creating engine objects\n");
        std::abort();
    }
    Current<AutoreleasePool>::get().add(this);
    return this;
}

} // namespace engine
