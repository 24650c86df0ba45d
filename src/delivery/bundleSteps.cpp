#include "delivery/bundleSteps.h"

#include "delivery/BundleManager.h"
#include "delivery/LoadingScreen.h"
#include "engine/net/DownloadCache.h"
#include "engine/net/storage.h"

namespace lessons {

void showPercent(Ref<ProgressBar> bar, float percent) {
    if (bar) {
        bar->setPercent(percent);
    }
}

std::shared_ptr<Bundle> takeStoredBundle(Bundle::Opening& opening) {
    std::shared_ptr<Bundle> bundle = opening.take();
    if (!bundle) {
        storage::remove(opening.path());
    }
    return bundle;
}

void forgetBroken(const std::shared_ptr<Bundle>& bundle) {
    bundle->close();
    if (bundle->isStored()) {
        storage::remove(bundle->name());
    } else {
        downloadCache().forget(bundle->name());
    }
}

SceneLoad loadFirstScene(const std::shared_ptr<Bundle>& bundle, Ref<Node> loading) {
    if (bundle->scenePaths().empty()) {
        LoadingScreen::reportFailure(loading, "its bundle lists no scene");
        forgetBroken(bundle);
        return {};
    }
    return scenes().load(stemOf(bundle->scenePaths().front()), {.inBackground = true, .from = bundle});
}

bool hasEntered(const SceneLoad& load, const std::shared_ptr<Bundle>& bundle, Ref<Node> loading) {
    if (load.hasFailed()) {
        LoadingScreen::reportFailure(loading, "its bundle has a first scene that cannot be opened");
        forgetBroken(bundle);
    }
    return scenes().active().source() == bundle;
}

void dismissLauncher() {
    if (const auto launcher = scenes().find<BundleManager>()) {
        launcher->removeFromNode();
    }
}

} // namespace lessons
