#include "delivery/manifest/OnlineLoaders.h"

#include "core/config.h"
#include "delivery/LoadingScreen.h"
#include "delivery/bundleSteps.h"
#include "engine/net/BundleLibrary.h"

namespace lessons {
namespace {

using Job = BundleLibrary::Job;

std::unique_ptr<Job> askForManifest() {
    bundleLibrary().setSource(*config::url);
    return bundleLibrary().initialise();
}

Routine runIfAny(const std::unique_ptr<Job>& job) {
    if (job) {
        co_await job->run();
    }
}

Routine getReadyForLevel() {
    const auto manifest = askForManifest();
    co_await nextFrame();
    co_await runIfAny(manifest);
    co_await nextFrame();
}

/// A failure is told on `loading`.
bool hasSucceeded(const std::unique_ptr<Job>& job, Ref<Node> loading, std::string_view bundle) {
    const std::string error = job ? job->error : "the server's manifest does not list it";
    if (!error.empty()) {
        LoadingScreen::reportFailure(loading, concat("the bundle \"", bundle, "\": ", error));
    }
    return error.empty();
}

} // namespace

ENGINE_COMPONENT(LoadByOnline, "LoadByOnline");
ENGINE_COMPONENT(LoadAssetByOnline, "LoadAssetByOnline");
ENGINE_COMPONENT(Load, "Load");

void OnlineLoader::begin(Ref<Node> load, std::string bundle, std::string name) {
    _load = load;
    _sceneBundle = std::move(bundle);
    _sceneName = std::move(name);
    run(call());
}

Routine LoadByOnline::call() {
    co_await getReadyForLevel();
    const auto level = bundleLibrary().loadLevel(_sceneBundle, _sceneName, true);
    co_await nextFrame();
    showPercent(_load->findBelow<ProgressBar>(), kWholeBar);
    co_await runIfAny(level);
    if (hasSucceeded(level, _load, _sceneBundle)) {
        node().destroy();
    }
}

Routine LoadAssetByOnline::call() {
    node().surviveSceneChanges();
    const auto manifest = askForManifest();
    co_await runIfAny(manifest);
    co_await nextFrame();
    const auto job = bundleLibrary().loadAsset(_sceneBundle, _sceneName);
    co_await runIfAny(job);
    if (!hasSucceeded(job, _load, _sceneBundle)) {
        co_return;
    }
    // The loading screen stays up while the lengths of the long clips and the sizes of the pictures that the copy names
    // are found.
    co_await job->asset.measured();
    if (_load) {
        _load->hide();
    }
    if (job->asset) {
        job->asset.instantiate();
    } else {
        logWarning("the bundle \"", _sceneBundle, "\" has no template \"", _sceneName, "\"");
    }
}

void Load::describe(Schema& schema) {
    schema.required("sceneBundle", &Load::sceneBundle);
    schema.required("sceneName", &Load::sceneName);
}

void Load::onCreate() {
    _loading = node();
    loadDel = LoadingScreen::putUp(node());
}

void Load::onStart() {
    run(loadLevel());
}

Routine Load::loadLevel() {
    co_await config::loadUrl();
    co_await nextFrame();
    co_await getReadyForLevel();
    const auto level = bundleLibrary().loadLevel(sceneBundle, sceneName, true);
    co_await nextFrame();
    co_await runIfAny(level);
    if (hasSucceeded(level, _loading, sceneBundle)) {
        showPercent(node().findBelow<ProgressBar>(), kWholeBar);
    }
}

} // namespace lessons
