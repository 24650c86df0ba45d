#include "engine/net/DownloadCache.h"

#include "engine/World.h"
#include "engine/base/Text.h"
#include "engine/net/storage.h"
#include "platform/Services.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "cache";

/// FNV-1a, which unlike the standard library's hash is the same in every build.
std::uint64_t fingerprint(std::string_view text) {
    std::uint64_t sum = 0xcbf29ce484222325;
    for (const char byte : text) {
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
            stock_->emplace(file.substr(0, file.rfind('/')), file);
        }
    }
    return *stock_;
}

std::optional<std::string> DownloadCache::read(std::string_view address, std::string_view version) {
    return stock().contains(folderOf(address)) ? storage::read(fileOf(address, version)) : std::nullopt;
}

void DownloadCache::keep(std::string_view address, std::string_view version, std::string_view content) {
    forget(address);
    if (const std::string file = fileOf(address, version); storage::write(file, content)) {
        stock().emplace(folderOf(address), file);
    }
}

void DownloadCache::forget(std::string_view address) {
    while (const auto entry = stock().extract(folderOf(address))) {
        storage::remove(entry.mapped());
    }
}

} // namespace engine
