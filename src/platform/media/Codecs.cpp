/*
 * Looks at a file's first bytes to choose its decoder: an MP3 is decoded within the program and
 * has no picture track, and anything else goes to a module loaded at the first such request.
 */
#include "platform/media/Codecs.h"

#include "platform/Module.h"
#include "platform/media/Mp3Decoder.h"

namespace platform {
namespace {

Codecs& loadModule() {
    void* entry = loadModuleEntry("liblesson-codecs.so", "moduleCodecs", "the video decoder");
    return *reinterpret_cast<decltype(&moduleCodecs)>(entry)();
}

class LoadedCodecs final : public Codecs {
    std::unique_ptr<TrackDecoder> open(MediaInput input, Track track, double fromSeconds) override {
        std::string start(kMp3SignatureBytes, '\0');
        start.resize(input.read(0, start));
        if (beginsLikeMp3(start)) {
            return track == Track::Sound ? openMp3(std::move(input)) : nullptr;
        }
        // A static local is set up once even when threads arrive together; if loading throws, the
        // next call tries again.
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
