#include "engine/net/BundleFetch.h"

#include "engine/World.h"
#include "engine/assets/packaged.h"
#include "engine/base/Text.h"
#include "engine/net/DownloadCache.h"

namespace engine {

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
    if (auto kept = downloadCache().read(address_, *version_)) {
        bundle_ = Bundle::openBytes(address_, std::move(*kept));
        if (!bundle_) {
            downloadCache().forget(address_);
        }
    }
    if (!bundle_) {
        request_.emplace(address_);
    }
}

std::string BundleFetch::packagedAddress(std::string_view path) {
    return concat("file://", World::current().settings().packagedFolder, "/", path);
}

bool BundleFetch::isDone() {
    if (request_ && request_->isDone()) {
        if (!request_->succeeded()) {
            error_ = request_->error();
        } else if (!version_) {
            open(request_->takeBody());
        } else {
            keeping_.emplace(downloadCache().keep(address_, *version_, request_->takeBody()));
        }
        request_.reset();
    }
    if (keeping_ && keeping_->isDone()) {
        open(keeping_->take());
        if (!bundle_) {
            downloadCache().forget(address_);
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
