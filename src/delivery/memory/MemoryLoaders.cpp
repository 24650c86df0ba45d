/*
 * Fetches a bundle through a `DownloadWithHttpClient` on the same node, and enters the first scene
 * of a bundle that arrives as an event. `download` starts the transfer and reports its failure,
 * while `onItem` reacts to a `BundleOpening` and runs `enter`; neither waits for the other. The
 * concrete loaders set `_sub` and `_bundle` before they call `fetch`, and hook in through
 * `onArrival` and `onEntry`.
 */
#include "delivery/memory/MemoryLoaders.h"

#include "core/BrigeTween.h"
#include "core/config.h"
#include "core/events/LearnEvent.h"
#include "delivery/LoadingScreen.h"
#include "delivery/memory/DownloadWithHttpClient.h"
#include "engine/Host.h"

namespace lessons {

ENGINE_COMPONENT(LoadByHttpClient, "LoadByHttpClient");
ENGINE_COMPONENT(LoadSynWithHttpClient, "LoadSynWithHttpClient");

void MemoryLoader::fetch(Ref<Node> loading) {
    loading_ = loading;
    // Listens before the download starts, so that no announcement can come ahead of its handler.
    listen(LearnEvent::EVENTITEMS, &MemoryLoader::onItem);
    node().getOrAdd<DownloadWithHttpClient>();
    run(download());
}

Routine MemoryLoader::download() {
    // `config::url` is dereferenced below, so the address has to be read first.
    co_await config::loadUrl();
    co_await nextFrame();
    if (!bar_ && loading_) {
        bar_ = loading_->findBelow<ProgressBar>();
    }
    const auto client = get<DownloadWithHttpClient>();
    co_await client->Download(concat(*config::url, _sub, _bundle), _bundle, _sub, bar_);
    if (client && !client->error.empty()) {
        LoadingScreen::reportFailure(loading_, concat("the bundle \"", _sub, _bundle, "\": ", client->error));
    }
}

void MemoryLoader::onItem(const Payload& payload) {
    // Payloads of other kinds on the same event are ignored.
    if (const auto* opening = payload.as<BundleOpening>()) {
        onArrival();
        run(enter(opening->bundle));
    }
}

// Takes the pointer by value, so that the routine shares ownership of the bundle across the wait.
Routine MemoryLoader::enter(std::shared_ptr<Bundle> bundle) {
    const SceneLoad load = loadFirstScene(bundle, loading_);
    co_await waitUntil([&load] { return load.isDone(); });
    if (hasEntered(load, bundle, loading_)) {
        onEntry();
    }
}

void LoadByHttpClient::begin(Ref<Node> load, std::string link, std::string sub, std::string bundle) {
    _load = load;
    _link = std::move(link);
    _sub = std::move(sub);
    _bundle = std::move(bundle);
    fetch(_load);
}

void LoadByHttpClient::onEntry() {
    BrigeTween::Kill(_load);
}

void LoadSynWithHttpClient::describe(Schema& schema) {
    schema.required("folderBundle", &LoadSynWithHttpClient::folderBundle);
    schema.required("fileName", &LoadSynWithHttpClient::_bundle);
    schema.required("load", &LoadSynWithHttpClient::load);
    schema.optional("bar", &LoadSynWithHttpClient::bar_);
}

void LoadSynWithHttpClient::onStart() {
    _sub = concat(host::platformName(), "/", folderBundle);
    node().surviveSceneChanges();
    // This is a static of the client, so it holds for every instance. It is set before `fetch`
    // puts the client on the node.
    DownloadWithHttpClient::cacheFolder = _sub;
    fetch(load);
}

} // namespace lessons
