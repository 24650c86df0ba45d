/*
 * Downloads the lesson that the first question's content code names and adds its first scene to
 * those already running. Init turns the code into an address and starts _LoadGame, which tries
 * until the bundle arrives, then hands it to openFirstScene and closes the popup. The load
 * operation and the scene's name are left in GameManager.
 */
#include "minigames/quiz/bundle/VocabsPopup.h"

#include "core/config.h"
#include "engine/Host.h"
#include "engine/net/WebRequest.h"
#include "minigames/quiz/GameManager.h"
#include "minigames/quiz/GlobalInfo.h"
#include "minigames/quiz/menus/CanvasManager.h"

namespace lessons {
namespace {

constexpr std::string_view kPlatformFolder = "Android";
constexpr float kRetrySeconds = 2;

// Both lists are checked before they are indexed, so a document without waves or questions gives
// an empty code.
std::string contentCode() {
    const List<Wave>& waves = GameManager::I->JsonGameThenParse.Waves;
    return waves.empty() || waves[0].Questions.empty() ? "" : waves[0].Questions[0].TextQues;
}

} // namespace

ENGINE_COMPONENT(VocabsPopup, "VocabsPopup");

std::string VocabsPopup::Domain() {
    return host::setting("bundles", GlobalInfo::Domain() + "/version16/");
}

void VocabsPopup::Init(const MenuParameters& /*parameters*/) {
    const std::string code = contentCode();
    if (const std::optional<std::string> path = ConvertPath(code)) {
        // The path brings its own leading slash, as in "Android" + "/vocabs/pre1/u01".
        run(_LoadGame(concat(Domain(), kPlatformFolder, *path)));
    } else {
        logError("the content code \"", code, "\" names no lesson");
        Pop();
    }
}

Routine VocabsPopup::_LoadGame(std::string address) {
    // No loader scene has run, and the lesson's videos and music come from the content server.
    co_await config::loadUrl();

    WebRequest request(address);
    co_await request.finished();
    // There is no limit on the attempts. Each one needs a new request for the same address.
    while (!request.succeeded()) {
        logWarning("Load Game False");
        logInfo("cannot download ", address, ": ", request.error());
        co_await waitSeconds(kRetrySeconds);
        request = WebRequest(address);
        co_await request.finished();
    }
    CanvasManager::Pop(GlobalInfo::LoadingMenu);

    // A body that does not open as a bundle skips the scene, and the popup still closes.
    const std::shared_ptr<Bundle> bundle = Bundle::openBytes(address, request.takeBody());
    if (bundle) {
        bundle->close();
        co_await openFirstScene(bundle);
    }
    Pop();
}

Routine VocabsPopup::openFirstScene(std::shared_ptr<Bundle> bundle) {
    if (bundle->scenePaths().empty()) {
        logError("the lesson's bundle has no scene");
        co_return;
    }
    const std::string path = bundle->scenePaths().front();
    const SceneLoad load = scenes().load(path, {.additive = true, .inBackground = true, .from = bundle});
    GameManager::I->loadOperation = load;
    GameManager::I->NameSceneCurrent = stemOf(path);
    // _LoadGame pops the popup after this wait, so it covers the screen until the scene is in.
    co_await waitUntil([load] { return load.isDone(); });
}

} // namespace lessons
