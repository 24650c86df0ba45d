/*
 * Finds a module's function by name. Beside the program the full path is opened; otherwise the
 * bare name, without a slash, makes dlopen search the system's library folders.
 */
#include "platform/Module.h"

#include "platform/Error.h"

#include <dlfcn.h>

#include <filesystem>

namespace platform {

void* loadModuleEntry(const char* fileName, const char* entry, std::string_view purpose) {
    std::error_code ignored;
    const auto beside = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / fileName;
    void* module = dlopen(std::filesystem::exists(beside, ignored) ? beside.c_str() : fileName, RTLD_LAZY);
    void* function = module != nullptr ? dlsym(module, entry) : nullptr;
    if (function == nullptr) {
        throw Error("cannot load " + std::string(purpose) + ": " + dlerror());
    }
    return function;
}

} // namespace platform
