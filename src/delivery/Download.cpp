#include "delivery/Download.h"

#include "core/config.h"
#include "engine/net/storage.h"
#include "engine/net/storedFetch.h"

namespace lessons {
namespace {

/// A network that wants a login first answers every address with a page of its own, and calls that a success.
bool isWebPage(std::string_view body) {
    constexpr std::size_t kHeadBytes = 256;
    const std::string head = lowerCase(trimmed(body.substr(0, kHeadBytes)));
    return head.starts_with("<!doctype html") || head.starts_with("<html");
}

} // namespace

Routine Download::intoStorage(std::string_view link, Ref<ProgressBar> bar) {
    return fetch({}, concat(*config::url, link), storage::pathOf(link), bar);
}

Routine Download::DownloadVideo(std::string url, std::string_view fileName, std::string_view folderExtend,
                                Ref<ProgressBar> bar) {
    return fetch(this, std::move(url), concat(folderExtend, fileName), bar);
}

Routine Download::fetch(Ref<Download> watcher, std::string url, std::string file, Ref<ProgressBar> bar) {
    const bool isRefused = !storage::relativePath(file);
    if (isRefused || storage::exists(file)) {
        co_return;
    }
    const auto showProgress = [watcher, bar](float progress) {
        const auto percent = static_cast<float>(roundToInt(progress * kFullPercent));
        if (watcher) {
            watcher->ValueProcess = percent;
        }
        if (bar) {
            bar->setPercent(percent);
        }
    };
    const auto refusalOf = [](std::string_view head) {
        return isWebPage(head) ? "the server sent a web page in its place" : "";
    };
    co_await fetchIntoStorage(std::move(url), std::move(file), {.onProgress = showProgress, .refusalOf = refusalOf});
}

} // namespace lessons
