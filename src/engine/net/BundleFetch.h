#pragma once

#include "engine/assets/Bundle.h"
#include "engine/net/DownloadCache.h"
#include "engine/net/WebRequest.h"

namespace engine {

/// Fetches a bundle from an address and opens it. Dropping the fetch aborts it, and leaves an opened bundle open.
class BundleFetch {
public:
    /// Straight into memory. The address may also be one that `packagedAddress` gave.
    explicit BundleFetch(std::string address);
    /// Through the download cache: a kept copy of that version is done at once. A fetched one goes to the cache's file
    /// as it comes, is made lasting away from the frame, and is opened from the disk once it is; what does not open as
    /// a bundle is removed again. A body that cannot be kept fails the fetch, so that the next launch asks again.
    BundleFetch(std::string address, std::string version);

    /// The "file://" address of a packaged file. No other local file can be fetched.
    static std::string packagedAddress(std::string_view path);

    bool isDone();
    /// The fetch must stay where it is during the wait.
    Wait finished();
    /// From 0 to 1.
    float progress() const { return request_ ? request_->progress() : 1; }

    /// Once it is done, it has one of these two.
    const std::shared_ptr<Bundle>& bundle() const { return bundle_; }
    const std::string& error() const { return error_; }

private:
    void open(std::string bytes);

    std::string address_;
    std::optional<std::string> version_;
    std::optional<WebRequest> request_;
    std::optional<DownloadCache::Keeping> keeping_;
    std::shared_ptr<Bundle> bundle_;
    std::string error_;
};

} // namespace engine
