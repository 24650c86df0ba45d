#include "delivery/Download.h"

#include "core/config.h"
#include "engine/net/WebRequest.h"
#include "engine/net/storage.h"
#include "engine/video/movies.h"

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

    const WebRequest request(url);
    co_await nextFrame();
    while (!request.isDone()) {
        const auto percent = static_cast<float>(roundToInt(request.progress() * kFullPercent));
        if (watcher) {
            watcher->ValueProcess = percent;
        }
        if (bar) {
            bar->setPercent(percent);
        }
        co_await endOfFrame();
    }
    co_await nextFrame();
    co_await nextFrame();

    if (!request.succeeded()) {
        logWarning("cannot download ", url, ": ", request.error());
    } else if (isWebPage(request.body())) {
        logWarning("cannot download ", url, ": the server sent a web page in its place");
    } else if (isBrokenMovie(request.body())) {
        logWarning("cannot download ", url, ": it is not a whole video");
    } else {
        storage::write(file, request.body());
    }
}

} // namespace lessons
