/*
 * Turns an address into an open bundle by one of three roads: a packaged file read on the spot, a
 * request whose body is opened from memory, or the download cache, which a request fills when it
 * holds no copy. Past the constructor the work happens inside isDone(), so a fetch with a request
 * moves on only while it is polled. It is over when request_ and keeping_ are both empty.
 */
#include "engine/net/BundleFetch.h"

#include "engine/World.h"
#include "engine/assets/packaged.h"
#include "engine/base/Text.h"
#include "engine/net/DownloadCache.h"

namespace engine {
namespace {

/// What a frame takes of a body that goes to the download cache, at most: the request waits for the rest.
constexpr std::size_t kMostBytesInAFrame = std::size_t{4} << 20;

} // namespace

BundleFetch::BundleFetch(std::string address) : address_(std::move(address)) {
    const std::string packagedFolder = packagedAddress("");
    if (!address_.starts_with(packagedFolder)) {
        request_.emplace(address_);
    } else if (auto bytes = packaged::read(address_.substr(packagedFolder.size()))) {
        open(std::move(*bytes));
    } else {
        error_ = "there is no such packaged file";
    }
}

BundleFetch::BundleFetch(std::string address, std::string version)
    : address_(std::move(address)), version_(std::move(version)) {
    bundle_ = downloadCache().open(address_, *version_);
    if (!bundle_) {
        request_.emplace(address_);
        request_->holdAtMost(kMostBytesInAFrame);
        // keep() forgets the address's other versions right here, so a fetch that fails later
        // leaves no older copy to fall back on.
        keeping_.emplace(downloadCache().keep(address_, *version_));
    }
}

std::string BundleFetch::packagedAddress(std::string_view path) {
    return concat("file://", World::current().settings().packagedFolder, "/", path);
}

bool BundleFetch::isDone() {
    if (request_) {
        if (keeping_) {
            keeping_->append(request_->takeArrived());
        }
        if (request_->isDone()) {
            if (!request_->succeeded()) {
                error_ = request_->error();
                // The pieces appended so far may be an error page. Without finish() and take()
                // they are neither committed nor entered in the cache's stock.
                keeping_.reset();
            } else if (!keeping_) {
                open(request_->takeBody());
            } else {
                keeping_->append(request_->takeArrived());
                keeping_->finish();
            }
            // Letting the request go opens the next step, which waits for the cache file alone.
            request_.reset();
        }
    }
    if (!request_ && keeping_ && keeping_->isDone()) {
        if (!keeping_->take()) {
            error_ = "it could not be kept";
        } else if (!(bundle_ = downloadCache().open(address_, *version_))) {
            // take() has already entered the file in the stock, so it has to be taken out again.
            downloadCache().forget(address_);
            error_ = "it is not a bundle";
        }
        keeping_.reset();
    }
    return !request_ && !keeping_;
}

Wait BundleFetch::finished() {
    return waitUntil([this] { return isDone(); });
}

void BundleFetch::open(std::string bytes) {
    bundle_ = Bundle::openBytes(address_, std::move(bytes));
    if (!bundle_) {
        error_ = "it is not a bundle";
    }
}

} // namespace engine
