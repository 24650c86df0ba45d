#include "delivery/cache/LoadByCache.h"

#include "core/BrigeTween.h"
#include "delivery/Download.h"
#include "delivery/LoadingScreen.h"
#include "engine/net/BundleFetch.h"
#include "engine/net/DownloadCache.h"

namespace lessons {
namespace {

constexpr const char* kVersion = "0";

float shareOf(float progress, float span) {
    return static_cast<float>(roundToInt(progress * span));
}

} // namespace

ENGINE_COMPONENT(LoadByCache, "LoadByCache");

void LoadByCache::begin(Ref<Node> load, std::string link) {
    _load = load;
    _link = std::move(link);
    bar_ = _load->findBelow<ProgressBar>();
    run(fetchAndEnter());
}

Routine LoadByCache::fetchAndEnter() {
    co_await waitUntil([] { return downloadCache().isReady(); });
    logDebug("link:", _link);
    BundleFetch fetch(_link, kVersion);
    while (!fetch.isDone()) {
        report("one:", shareOf(fetch.progress(), Download::kFullPercent));
        co_await endOfFrame();
    }
    valueProcess = bar_ ? bar_->percent() : 0;
    myLoaded = fetch.bundle();
    if (myLoaded) {
        co_await enter();
    } else {
        LoadingScreen::reportFailure(_load, concat("cannot fetch ", _link, ": ", fetch.error()));
    }
}

Routine LoadByCache::enter() {
    const SceneLoad load = loadFirstScene(myLoaded, _load);
    while (!load.isDone()) {
        const float rest = shareOf(load.progress(), kWholeBar - Download::kFullPercent);
        report("Two:", valueProcess == 0 ? 0 : Download::kFullPercent + rest);
        co_await endOfFrame();
    }
    if (hasEntered(load, myLoaded, _load)) {
        BrigeTween::Kill(_load);
        dismissLauncher();
    }
}

void LoadByCache::report(std::string_view phase, float percent) const {
    showPercent(bar_, percent);
    logDebug(phase, percent);
}

} // namespace lessons
