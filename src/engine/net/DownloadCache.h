#pragma once

#include "engine/System.h"

#include <map>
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

    std::optional<std::string> read(std::string_view address, std::string_view version);
    /// In place of any other version.
    void keep(std::string_view address, std::string_view version, std::string_view content);
    void forget(std::string_view address);

    void beginFrame() override { stock(); }

private:
    /// The files, by the folder that stands for their address.
    using Stock = std::multimap<std::string, std::string>;

    Stock& stock();

    std::optional<Stock> stock_;
};

inline DownloadCache& downloadCache() {
    return systemOf<DownloadCache>();
}

} // namespace engine
