#pragma once

#include "engine/System.h"
#include "engine/assets/Decoding.h"
#include "platform/Files.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Keeps one version of each address, in the folder "cache" of storage. The files' names are its own, so no address or
/// version has a say in a path.
class DownloadCache final : public System {
public:
    /// It takes stock of its folder at the start of the frame after its first use, or as soon as it must.
    bool isReady() const { return stock_.has_value(); }

    class Keeping;

    std::optional<std::string> read(std::string_view address, std::string_view version);
    /// In place of any other version, which is forgotten at once.
    Keeping keep(std::string_view address, std::string_view version, std::string content);
    void forget(std::string_view address);

    void beginFrame() override { stock(); }

private:
    /// The files, by the folder that stands for their address.
    using Stock = std::multimap<std::string, std::string>;

    Stock& stock();

    std::optional<Stock> stock_;
};

/// Content on its way into the cache. Writing a large file and making it lasting take longer than a frame, so they
/// are done on another thread. A simulated clock finds them done only in a frame after the one that began them.
class DownloadCache::Keeping {
public:
    Keeping(std::string folder, std::string file, std::unique_ptr<platform::FileWriter> writer, std::string content);

    bool isDone() const;
    /// Once it is done, and once only: the content, given back. The cache holds it from then on, unless it could not
    /// be written, which is logged as a warning.
    std::string take();

private:
    struct Written {
        std::string content;
        std::optional<std::string> failure; ///< Nothing once the file is lasting.
    };

    std::string folder_;
    std::string file_;
    std::int64_t begun_;
    InBackground<Written> writing_;
};

inline DownloadCache& downloadCache() {
    return systemOf<DownloadCache>();
}

} // namespace engine
