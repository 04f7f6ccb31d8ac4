/*
 * Walks the shared objects loaded in the process, copies the paths that match a few Mesa driver
 * name parts, and pins those once the walk is over; with no match it does nothing.
 */
#include "GlDriverPin.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace testing_support {

void PinGlDriver() {
    std::vector<std::string> driver;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            std::string path = info->dlpi_name ? info->dlpi_name : "";
            for (const char* part : {"_dri.so", "libEGL_mesa", "libGLX_mesa", "libgallium"})
                if (path.find(part) != std::string::npos)
                    static_cast<std::vector<std::string>*>(out)->push_back(path);
            // Zero lets the walk go on to the next object; another value would end it.
            return 0;
        },
        &driver);
    // Reopening an already loaded library with RTLD_NODELETE marks it never to be unloaded.
    for (const std::string& path : driver)
        dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace testing_support
