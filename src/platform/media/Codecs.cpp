#include "platform/media/Codecs.h"

#include "platform/Error.h"

#include <dlfcn.h>

#include <filesystem>

namespace platform {
namespace {

constexpr const char* kModuleName = "liblesson-codecs.so";

/// Looks beside the program, then wherever the system keeps libraries. The module stays for the life of the process.
Codecs& loadModule() {
    std::error_code ignored;
    const auto beside = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / kModuleName;
    void* module = dlopen(std::filesystem::exists(beside, ignored) ? beside.c_str() : kModuleName, RTLD_LAZY);
    void* entry = module != nullptr ? dlsym(module, "moduleCodecs") : nullptr;
    if (entry == nullptr) {
        throw Error(std::string("cannot load the video decoder: ") + dlerror());
    }
    return *reinterpret_cast<decltype(&moduleCodecs)>(entry)();
}

class LoadedCodecs final : public Codecs {
    std::unique_ptr<TrackDecoder> open(MediaInput input, Track track, double fromSeconds) override {
        static Codecs& module = loadModule();
        return module.open(std::move(input), track, fromSeconds);
    }
};

class SilentCodecs final : public Codecs {
    std::unique_ptr<TrackDecoder> open(MediaInput, Track, double) override { return nullptr; }
};

} // namespace

std::unique_ptr<Codecs> openCodecs() {
    return std::make_unique<LoadedCodecs>();
}

std::unique_ptr<Codecs> silentCodecs() {
    return std::make_unique<SilentCodecs>();
}

} // namespace platform
