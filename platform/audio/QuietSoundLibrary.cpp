#include "platform/audio/QuietSoundLibrary.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace engine {

#ifndef __EMSCRIPTEN__
namespace {

// libasound's error handler type and the call that sets it, as the library exports them.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                              const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

void ignoreError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                 const char* /*format*/, ...) {}

} // namespace
#endif

void quietSoundLibrary() {
#ifndef __EMSCRIPTEN__
    static const bool done = [] {
        // SDL opens the same library by the same name later and so shares its handler; the
        // handle stays open for the life of the process, as SDL's own does.
        void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return true;
        }
        auto setHandler =
            reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
        if (setHandler != nullptr) {
            setHandler(&ignoreError);
        }
        return true;
    }();
    static_cast<void>(done);
#endif
}

} // namespace engine
