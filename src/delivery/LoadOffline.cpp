#include "delivery/LoadOffline.h"

#include "core/BrigeTween.h"
#include "core/config.h"
#include "delivery/Download.h"
#include "delivery/LoadingScreen.h"
#include "delivery/bundleSteps.h"
#include "engine/net/storage.h"

namespace lessons {

ENGINE_COMPONENT(LoadOffline, "LoadOffline");

void LoadOffline::begin(Ref<Node> load, std::string link, std::string sub, std::string bundle) {
    _load = load;
    _link = std::move(link);
    _sub = std::move(sub);
    _bundle = std::move(bundle);
    run(call());
}

Routine LoadOffline::call() {
    if (!storage::relativePath(_link)) {
        fail("lies outside the storage folder");
        co_return;
    }
    co_await openBundle();
    if (!myLoaded) {
        co_await download();
        co_await openBundle();
    }

    if (!myLoaded) {
        fail(concat("is not in storage, and could not be had from ", *config::url));
    } else if (myLoaded->scenePaths().empty()) {
        fail("lists no scene");
        forgetBroken(myLoaded);
    } else if (config::IsSyn) {
        co_await enterShowingProgress(stemOf(myLoaded->scenePaths().front()));
    } else {
        co_await enterAtOnce(stemOf(myLoaded->scenePaths().front()));
    }
}

Routine LoadOffline::openBundle() {
    Bundle::Opening opening = Bundle::openFileInBackground(_link);
    co_await opening.finished();
    myLoaded = takeStoredBundle(opening);
    bar_ = _load->findBelow<ProgressBar>();
}

Routine LoadOffline::download() {
    co_await nextFrame();
    co_await Download::intoStorage(_sub + _bundle, bar_);
    co_await nextFrame();
}

Routine LoadOffline::enterShowingProgress(std::string scene) {
    if (bar_ && bar_->percent() > 0) {
        valueProcess = bar_->percent();
    }
    const SceneLoad load = scenes().load(scene, {.inBackground = true, .from = myLoaded});
    while (!load.isDone()) {
        showSceneProgress(load.progress());
        co_await endOfFrame();
    }
    if (finish(load)) {
        dismissLauncher();
    }
}

// The screen goes before the scene is let in, at the end of this frame; a scene that then fails is only logged.
Routine LoadOffline::enterAtOnce(std::string scene) {
    BrigeTween::Kill(_load);
    const SceneLoad load = scenes().load(scene, {.from = myLoaded});
    co_await nextFrame();
    hasEntered(load, myLoaded, _load);
}

// After a load that succeeds, only a loader whose node survives scene changes gets this far.
bool LoadOffline::finish(const SceneLoad& load) {
    const bool isIn = hasEntered(load, myLoaded, _load);
    if (isIn) {
        BrigeTween::Kill(_load);
    }
    return isIn;
}

void LoadOffline::showSceneProgress(float progress) {
    const float share = valueProcess == 0 ? kWholeBar : kWholeBar - Download::kFullPercent;
    showPercent(bar_, valueProcess + static_cast<float>(roundToInt(progress * share)));
}

void LoadOffline::fail(std::string_view reason) const {
    LoadingScreen::reportFailure(_load, concat("the bundle \"", _sub, _bundle, "\" ", reason));
}

} // namespace lessons
