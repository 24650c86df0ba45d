#pragma once

#include "engine/System.h"
#include "engine/assets/Bundle.h"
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

    /// The kept copy of that version, read from the disk as its entries are and named by its address; empty when there
    /// is none, and empty and logged when it is no bundle.
    std::shared_ptr<Bundle> open(std::string_view address, std::string_view version);
    /// In place of any other version, which is forgotten at once. The content is given to it piece by piece.
    Keeping keep(std::string_view address, std::string_view version);
    void forget(std::string_view address);

    void beginFrame() override { stock(); }

private:
    /// The files, by the folder that stands for their address.
    using Stock = std::multimap<std::string, std::string>;

    Stock& stock();

    std::optional<Stock> stock_;
};

/// Content on its way into the cache. It goes to its file as it comes, so that however large it is it is never whole
/// in memory; making the file lasting takes longer than a frame, so that is done on another thread. A simulated clock
/// finds it done only in a frame after the one that `finish` was called in.
class DownloadCache::Keeping {
public:
    Keeping(std::string folder, std::string file, std::unique_ptr<platform::FileWriter> writer);

    /// The next piece of the content. After a failure to write, the rest is dropped.
    void append(std::string_view piece);
    /// No more content: the file is made lasting.
    void finish();
    bool isDone() const;
    /// Once it is done, and once only: whether the cache holds the content from then on. A failure is logged as a
    /// warning, and the partial file is removed.
    bool take();

private:
    std::string folder_;
    std::string file_;
    std::shared_ptr<platform::FileWriter> writer_;
    std::optional<std::string> failure_; ///< Why it could not be written, once it could not.
    std::int64_t finished_ = -1;
    std::optional<InBackground<std::optional<std::string>>> committing_;
};

inline DownloadCache& downloadCache() {
    return systemOf<DownloadCache>();
}

} // namespace engine
