/*
 * Wraps a string in an autoreleased engine object, so that a plain C pointer to its characters can
 * be returned without the caller freeing anything.
 */
#include "host/PooledText.h"

#include "platform/base/Object.h"

#include <utility>

namespace {

class PooledString : public engine::Object {
  public:
    explicit PooledString(std::string text) : text_(std::move(text)) {}
    [[nodiscard]] const char* text() const { return text_.c_str(); }

  private:
    std::string text_;
};

} // namespace

const char* PooledText::keep(std::string text) {
    return engine::finishCreate(new PooledString(std::move(text)), true)->text();
}
