/*
 * Turns one template of a stored bundle into an object, and downloads the bundle first when it
 * cannot be opened. `prepare` works out names and paths, `getReady` waits for the server's
 * address, and `loadFromStorage` opens the bundle and hands the template to the subclass's
 * `create`. They run in that order, because the last one uses what the first two have set.
 * `ProcessLoadSyn` does this on a call and may pass the work to another loader, while
 * `ProcessLoadSynScene` does it when its scene starts.
 */
#include "delivery/templates/ProcessLoadSyn.h"

#include "core/BrigeTween.h"
#include "core/ShuffleArray.h"
#include "core/config.h"
#include "delivery/Download.h"
#include "delivery/LoadingScreen.h"
#include "delivery/manifest/OnlineLoaders.h"
#include "engine/Host.h"
#include "engine/net/storage.h"

namespace lessons {
namespace {

constexpr float kDownloadedPercent = 90;
constexpr float kNearlyWholeBar = 98;

} // namespace

ENGINE_COMPONENT(ProcessLoadSyn, "ProcessLoadSyn");
ENGINE_COMPONENT(ProcessLoadSynScene, "ProcessLoadSynScene");

// Reads `_FileName`, which has to be set before the call. With the folder "premini/u01/" and the
// name "Lesson01", `_sub` is the platform's name followed by "/premini/u01/", and `bundleFile_` is
// "lesson01".
void TemplateLoader::prepare(std::string_view folder) {
    bar_ = node().findBelow<ProgressBar>(Search::All);
    // An earlier load has hidden it, so a second one keeps what the first found.
    if (!load) {
        load = scenes().findNode("Canvas");
    }
    _sub = concat(host::platformName(), "/", folder);
    node().surviveSceneChanges();
    bundleFile_ = lowerCase(_FileName);
    link = storage::pathOf(_sub + bundleFile_);
}

Routine TemplateLoader::getReady() {
    co_await config::loadUrl();
    co_await nextFrame();
}

Routine TemplateLoader::loadFromStorage() {
    if (!storage::relativePath(link)) {
        fail("lies outside the storage folder");
        co_return;
    }
    co_await open();
    // Kept from the first attempt, because the second one fills `bundle_` and the last step still
    // has to know whether there was a download.
    const bool needsDownload = !bundle_;
    if (needsDownload) {
        co_await Download::intoStorage(_sub + bundleFile_, bar_);
        co_await nextFrame();
        showPercent(bar_, kDownloadedPercent);
        co_await nextFrame();
        // The download hands back no result here. Whether it worked shows in whether this second
        // opening fills `bundle_`.
        co_await open();
    }
    if (!bundle_) {
        fail(concat("is not in storage, and could not be had from ", *config::url));
        co_return;
    }

    const Template model = bundle_->findTemplate(_FileName);
    // The template is taken out before the close, and the close comes ahead of the test, so a
    // missing template leaves no bundle open either.
    std::exchange(bundle_, {})->close();
    if (!model) {
        fail(concat("has no template \"", _FileName, "\""));
        co_return;
    }
    co_await create(model);
    if (needsDownload) {
        co_await nextFrame();
        showPercent(bar_, lastPercent_);
        co_await nextFrame();
    }
}

// Opening takes a frame at least, in the background.
Routine TemplateLoader::open() {
    Bundle::Opening opening = Bundle::openFileInBackground(link);
    co_await opening.finished();
    bundle_ = takeStoredBundle(opening);
}

void TemplateLoader::fail(std::string_view reason) const {
    LoadingScreen::reportFailure(load, concat("the bundle \"", _sub, bundleFile_, "\" ", reason));
}

ProcessLoadSyn::ProcessLoadSyn() : TemplateLoader(kNearlyWholeBar) {}

void ProcessLoadSyn::describe(Schema& schema) {
    schema.operation("call", &ProcessLoadSyn::call);
}

Routine ProcessLoadSyn::call(std::string url) {
    const LinkParts parts = ShuffleArray::paths(url);
    _folderBundle = parts.folder;
    _FileName = parts.fileName;
    prepare(_folderBundle);
    if (load) {
        // `create` hides the node at the end of a load, so a further call has to show it again.
        load->show();
    }
    co_await getReady();
    if (config::IsOnline) {
        co_await nextFrame();
        // On this branch the other loader takes over with the full path and the bare name; this
        // object's `create` is not called.
        node().add<LoadAssetByOnline>().begin(load, _folderBundle + _FileName, _FileName);
    } else {
        co_await loadFromStorage();
    }
}

Routine ProcessLoadSyn::create(Template model) {
    co_await nextFrame();
    co_await model.measured();
    Clone = model.instantiate();
    Clone->setParent(node());
    showPercent(bar_, kWholeBar);
    if (load) {
        load->hide();
    }
}

void ProcessLoadSynScene::describe(Schema& schema) {
    schema.required("folderBundle", &ProcessLoadSynScene::folderBundle);
    schema.required("_FileName", &ProcessLoadSynScene::_FileName);
}

void ProcessLoadSynScene::onStart() {
    prepare(folderBundle);
    run(start());
}

Routine ProcessLoadSynScene::start() {
    co_await getReady();
    co_await loadFromStorage();
}

Routine ProcessLoadSynScene::create(Template model) {
    showPercent(bar_, kWholeBar);
    // No failure is reported once `create` has begun, so `fail` has no more need of this node.
    BrigeTween::Kill(load);
    co_await nextFrame();
    co_await model.measured();
    model.instantiate();
}

} // namespace lessons
