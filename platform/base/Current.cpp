/*
 * Names the service that was asked for on standard error, then aborts.
 */
#include "platform/base/Current.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void abortWithoutEngine(const char* service) {
    std::fprintf(stderr, "%s: no engine is running; call Engine::start first\n", service);
    std::abort();
}

} // namespace engine
