#include "platform/scene/Application.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
// The program's application object; the entry points create it once the view exists.
Application* sharedApplication = nullptr;
} // namespace

Application::Application() {
    if (sharedApplication != nullptr) {
        std::fprintf(stderr, "Application: an application exists already; delete it before "
                             "creating another\n");
        std::abort();
    }
    sharedApplication = this;
}

Application::~Application() {
    if (sharedApplication == this) {
        sharedApplication = nullptr;
    }
}

bool Application::run() {
    return onLaunchFinished();
}

Application* Application::shared() {
    return sharedApplication;
}

} // namespace engine
