#include "delivery/LoadScene.h"

#include "core/config.h"
#include "delivery/LoadOffline.h"
#include "delivery/LoadingScreen.h"
#include "engine/Host.h"
#include "engine/net/storage.h"

namespace lessons {

ENGINE_COMPONENT(LoadScene, "LoadScene");
ENGINE_COMPONENT(ProcessLoadScene, "ProcessLoadScene");

bool LessonLoader::checkReference(Ref<Node> loading, std::string_view reference) {
    const bool hasFolder = reference.find('/') != std::string_view::npos;
    if (!hasFolder) {
        LoadingScreen::reportFailure(loading, concat("the bundle \"", reference, "\" names no folder"));
    }
    return hasFolder;
}

void LessonLoader::loadLesson(Ref<Node> loading, const LinkParts& bundle) {
    _Bundle = bundle.fileName;
    _sub = concat(host::platformName(), "/", bundle.folder);
    link = storage::pathOf(_sub + _Bundle);
    run(handOver(loading));
}

Routine LessonLoader::handOver(Ref<Node> loading) {
    co_await config::loadUrl();
    co_await nextFrame();
    node().add<LoadOffline>().begin(loading, link, _sub, _Bundle);
}

void LoadScene::describe(Schema& schema) {
    schema.required("sceneBundle", &LoadScene::sceneBundle);
}

void LoadScene::onCreate() {
    _loading = node();
    loadDel = LoadingScreen::putUp(node());
}

void LoadScene::onStart() {
    if (checkReference(_loading, sceneBundle)) {
        const LinkParts bundle = ShuffleArray::paths(sceneBundle);
        sceneBundle = bundle.folder;
        loadLesson(_loading, bundle);
    }
}

void ProcessLoadScene::describe(Schema& schema) {
    schema.required("folderBundle", &ProcessLoadScene::folderBundle);
    schema.required("load", &ProcessLoadScene::load);
}

void ProcessLoadScene::onStart() {
    if (checkReference(load, folderBundle)) {
        const List<std::string> pieces = split(folderBundle, '/');
        folderBundle = pieces[0] + "/";
        loadLesson(load, {.fileName = pieces[1], .folder = folderBundle});
    }
}

} // namespace lessons
