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

DownloadCache::Keeping DownloadCache::keep(std::string_view address, std::string_view version, std::string content) {
    forget(address);
    std::string file = fileOf(address, version);
    std::unique_ptr<platform::FileWriter> writer = storage::startWriting(file);
    return {folderOf(address), std::move(file), std::move(writer), std::move(content)};
}

void DownloadCache::forget(std::string_view address) {
    while (const auto entry = stock().extract(folderOf(address))) {
        storage::remove(entry.mapped());
    }
}

DownloadCache::Keeping::Keeping(std::string folder, std::string file, std::unique_ptr<platform::FileWriter> writer,
                                std::string content)
    : folder_(std::move(folder)), file_(std::move(file)), begun_(gameClock().frame()),
      writing_(
          [writer = std::shared_ptr(std::move(writer)), content = std::make_shared<std::string>(std::move(content))] {
              Written written;
              if (!writer) {
                  written.failure = ""; // Logged already.
              } else {
                  try {
                      writer->append(*content);
                      writer->commit();
                  } catch (const platform::Error& error) {
                      written.failure = error.what();
                  }
              }
              written.content = std::move(*content);
              return written;
          }) {}

bool DownloadCache::Keeping::isDone() const {
    return gameClock().frame() != begun_ && writing_.isDone();
}

std::string DownloadCache::Keeping::take() {
    Written written = writing_.take();
    if (!written.failure) {
        downloadCache().stock().emplace(folder_, file_);
    } else if (!written.failure->empty()) {
        logWarning(*written.failure);
    }
    return std::move(written.content);
}

} // namespace engine
