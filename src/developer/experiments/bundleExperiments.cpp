/*
 * Tries several ways to get a bundle: from the package, and from a server with or without a cache
 * version. Each experiment builds a `BundleFetch` and passes it to `createFrom`, which waits for
 * it, picks a template, closes the bundle and makes the object. Those that name a version wait for
 * the download cache first.
 */
#include "developer/experiments/bundleExperiments.h"

#include "engine/Host.h"
#include "engine/net/DownloadCache.h"

namespace lessons::developer {
namespace {

std::string wholeAddress(const std::string& address) {
    // The setting "testServer" wins over "service", and the local address serves when neither is
    // set.
    const std::string server = host::setting("testServer", host::setting("service", "http://127.0.0.1:8080"));
    return address.starts_with('/') ? server + address : address;
}

Wait cacheIsReady() {
    return waitUntil([] { return downloadCache().isReady(); });
}

} // namespace

ENGINE_COMPONENT(TestLoad, "TestLoad");
ENGINE_COMPONENT(LoadAssetBundleLocal, "LoadAssetBundleLocal");
ENGINE_COMPONENT(LoadAssetBundleNet, "LoadAssetBundleNet");
ENGINE_COMPONENT(LoadAssetBundleNetNonCache, "LoadAssetBundleNetNonCache");

void BundleExperiment::describe(Schema& schema) {
    schema.optional("AssetName", &BundleExperiment::AssetName);
}

// The parameters are taken by value because the routine is suspended during the fetch, when a
// caller's temporaries may be gone.
Routine BundleExperiment::createFrom(BundleFetch fetch, std::optional<std::string> mainName, std::string complaint) {
    co_await fetch.finished();
    const std::shared_ptr<Bundle> bundle = fetch.bundle();
    if (!bundle) {
        logError(complaint, fetch.error());
        co_return;
    }
    // A `mainName` without a value equals no `AssetName`, so the template is then looked up by
    // name. `TestLoad` uses a single space to ask for the main one.
    const Template model = AssetName == mainName ? bundle->mainTemplate() : bundle->findTemplate(AssetName);
    bundle->close();
    if (model) {
        model.instantiate();
    } else {
        logError("the bundle has no template \"", AssetName, "\"");
    }
}

void TestLoad::describe(Schema& schema) {
    // This `describe` hides the base's, so `AssetName` would be left out without the call.
    BundleExperiment::describe(schema);
    schema.optional("version", &TestLoad::version);
    schema.optional("url", &TestLoad::url);
}

Routine TestLoad::experiment() {
    co_await cacheIsReady();
    co_await createFrom(BundleFetch(wholeAddress(url), concat(version)), " ");
}

Routine LoadAssetBundleLocal::experiment() {
    return createFrom(BundleFetch(BundleFetch::packagedAddress("cube")));
}

void NetExperiment::describe(Schema& schema) {
    BundleExperiment::describe(schema);
    schema.optional("address", &NetExperiment::address);
}

Routine LoadAssetBundleNet::experiment() {
    co_await cacheIsReady();
    co_await createFrom(BundleFetch(wholeAddress(address), "1"), "", "ダウンロードエラー:");
}

Routine LoadAssetBundleNetNonCache::experiment() {
    return createFrom(BundleFetch(wholeAddress(address)));
}

} // namespace lessons::developer
