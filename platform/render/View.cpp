#include "platform/render/View.h"

#include "platform/core/Log.h"
#include "platform/render/OffscreenView.h"
#include "platform/render/SdlWindowView.h"

namespace engine {

std::unique_ptr<View> View::create(bool headless) {
    if (!headless) {
        if (auto window = SdlWindowView::open()) {
            return window;
        }
        logTagged("engine", "drawing offscreen instead of in a window");
    }
    return std::make_unique<OffscreenView>();
}

View::~View() = default;

} // namespace engine
