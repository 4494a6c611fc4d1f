#include "platform/render/DriverLibraries.h"

#include <algorithm>
#include <dlfcn.h>
#include <link.h>

namespace engine {

namespace {

std::vector<std::string> loadedLibraries() {
#ifdef __EMSCRIPTEN__
    // A page's code is one module: no driver library comes or goes.
    return {};
#else
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t /*size*/, void* found) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
                static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            }
            return 0;
        },
        &names);
    std::sort(names.begin(), names.end());
    return names;
#endif
}

} // namespace

DriverLibraries::DriverLibraries() : before_(loadedLibraries()) {}

void DriverLibraries::keepLoaded() const {
    for (const std::string& name : loadedLibraries()) {
        if (!std::binary_search(before_.begin(), before_.end(), name)) {
            // Only marks the loaded library as never unloaded; the handle's own reference goes.
            if (void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) {
                dlclose(handle);
            }
        }
    }
}

} // namespace engine
