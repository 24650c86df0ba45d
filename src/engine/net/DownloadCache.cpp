/*
 * Maps an address and a version to a file named by two hashes, and keeps a list of such files in
 * memory, the stock. open() consults the stock, while keep() clears the address and hands out a
 * Keeping that writes the new file. A Keeping goes through append(), finish(), isDone() and take()
 * in that order, and the file enters the stock only in take().
 */
#include "engine/net/DownloadCache.h"

#include "engine/World.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/net/storage.h"
#include "engine/time/Clock.h"
#include "platform/Error.h"
#include "platform/Services.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "cache";

/// FNV-1a, which unlike the standard library's hash is the same in every build.
std::uint64_t fingerprint(std::string_view text) {
    std::uint64_t sum = 0xcbf29ce484222325;
    for (const char byte : text) {
        // The cast matters where char is signed: a byte of 0xC3 would otherwise be widened to
        // 0xFFFFFFFFFFFFFFC3 and change the upper bits of the sum.
        sum = (sum ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    }
    return sum;
}

std::string folderOf(std::string_view address) {
    return concat(kFolder, "/", fingerprint(address));
}

std::string fileOf(std::string_view address, std::string_view version) {
    return concat(folderOf(address), "/", fingerprint(version));
}

} // namespace

DownloadCache::Stock& DownloadCache::stock() {
    if (!stock_) {
        stock_.emplace();
        for (const std::string& file : World::current().services().storage->list(kFolder)) {
            // The key is the part before the last slash, the same text that folderOf() gives:
            // "cache/12/34" is stored under "cache/12".
            stock_->emplace(file.substr(0, file.rfind('/')), file);
        }
    }
    return *stock_;
}

std::shared_ptr<Bundle> DownloadCache::open(std::string_view address, std::string_view version) {
    // This asks about the address alone. A folder that holds another version passes, and
    // openKept() is then given the name of the wanted one.
    if (!stock().contains(folderOf(address))) {
        return nullptr;
    }
    return Bundle::openKept(std::string(address), fileOf(address, version));
}

DownloadCache::Keeping DownloadCache::keep(std::string_view address, std::string_view version) {
    // This comes before the writing starts, because the same version fetched again has the same
    // file name.
    forget(address);
    std::string file = fileOf(address, version);
    std::unique_ptr<platform::FileWriter> writer = storage::startWriting(file);
    return {folderOf(address), std::move(file), std::move(writer)};
}

void DownloadCache::forget(std::string_view address) {
    // Each round takes one entry out of the stock, and an empty handle ends the loop.
    while (const auto entry = stock().extract(folderOf(address))) {
        storage::remove(entry.mapped());
    }
}

DownloadCache::Keeping::Keeping(std::string folder, std::string file, std::unique_ptr<platform::FileWriter> writer)
    : folder_(std::move(folder)), file_(std::move(file)), writer_(std::move(writer)) {
    if (!writer_) {
        // An empty text still counts as a failure; take() merely logs nothing for it.
        failure_ = ""; // Logged already.
    }
}

void DownloadCache::Keeping::append(std::string_view piece) {
    if (failure_ || piece.empty()) {
        return;
    }
    try {
        writer_->append(piece);
    } catch (const platform::Error& error) {
        failure_ = error.what();
    }
}

void DownloadCache::Keeping::finish() {
    if (finished_ >= 0) {
        return;
    }
    // Noted even after a failure, so that isDone() can come true and take() can report it.
    finished_ = gameClock().frame();
    if (failure_) {
        return;
    }
    // The task holds its own share of the writer and returns an error as a value; no text means
    // success.
    committing_.emplace([writer = writer_]() -> std::optional<std::string> {
        try {
            writer->commit();
            return std::nullopt;
        } catch (const platform::Error& error) {
            return std::string(error.what());
        }
    });
}

bool DownloadCache::Keeping::isDone() const {
    return finished_ >= 0 && gameClock().frame() != finished_ && (!committing_ || committing_->isDone());
}

bool DownloadCache::Keeping::take() {
    if (committing_) {
        failure_ = committing_->take();
        committing_.reset();
    }
    // This object's share of the writer goes before the file is offered to readers or removed.
    writer_.reset();
    if (!failure_) {
        downloadCache().stock().emplace(folder_, file_);
        return true;
    }
    if (!failure_->empty()) {
        logWarning(*failure_);
    }
    storage::remove(file_);
    return false;
}

} // namespace engine
