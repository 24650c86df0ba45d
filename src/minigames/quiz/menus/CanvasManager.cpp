/*
 * Opens and closes the quiz's menus as four stacks, one per layer, and keeps closed menus hidden
 * in a cache under their path. Push takes a menu from the cache, or has TryCacheUI make one from
 * its template, then puts it on its layer's stack and starts it. PopSelf takes it off again and
 * hands it to AddUIToCache, unless it is to be destroyed. The static methods reach this state
 * through the single instance I, so the manager must exist before they are called.
 */
#include "minigames/quiz/menus/CanvasManager.h"

namespace lessons {
namespace {

// In the order of eUILayer's values, which index this array, containers_ and OpenedUIStack alike.
constexpr std::array kLayerNames{"Background", "Menu", "Popup", "AlwaysOnTop"};
constexpr float kBackKeyRepeatSeconds = 0.15F;

Node& createStretched(std::string name, Ref<Node> parent) {
    Node& node = Node::create(std::move(name), parent);
    node.stretch();
    return node;
}

} // namespace

ENGINE_COMPONENT(CanvasManager, "CanvasManager");

void CanvasManager::describe(Schema& schema) {
    schema.rank(Rank::Service);
    schema.optional("GameOverMenu", &CanvasManager::GameOverMenu);
    schema.optional("TransitionPopup", &CanvasManager::TransitionPopup);
    schema.optional("ShowItemPopup", &CanvasManager::ShowItemPopup);
    schema.optional("RecordingPopup", &CanvasManager::RecordingPopup);
    schema.optional("BlockUIPoup", &CanvasManager::BlockUIPoup);
}

void CanvasManager::onCreate() {
    // The base goes first and the containers before the menus, because containerOf and
    // AddUIToCache reach both through I.
    ManualSingletonMono::onCreate();
    Node& root = createStretched("UI", node());
    for (const char* name : kLayerNames) {
        containers_.push_back(createStretched(name, root));
    }
    for (const Ref<BaseUIMenu>& menu : {GameOverMenu, TransitionPopup, ShowItemPopup, RecordingPopup, BlockUIPoup}) {
        if (menu) {
            menu->node().setParent(containerOf(*menu));
            AddUIToCache(*menu);
        }
    }
}

void CanvasManager::onFrame() {
    if (const Ref<BaseUIMenu> menu = GetCurrentMenuByLayer(eUILayer::Menu)) {
        menu->UpdateActiveTime(kFrameSeconds);
    }
    const bool isLoading = systemLoadingPopup_ && systemLoadingPopup_->isShown();
    const float now = gameClock().realSeconds();
    // The key counts while it is held, but at most once in 0.15 s: handled at 10.00, it is heard
    // again only after 10.15. Real time keeps this working while game time stands still.
    if (!isLoading && input::hasFocus() && input::isKeyDown(Key::Escape) && now > mLastBackeyTime) {
        mLastBackeyTime = now + kBackKeyRepeatSeconds;
        if (const Ref<BaseUIMenu> topmost = GetCurrentMenu()) {
            topmost->HandleSafeChoice();
        }
    }
}

Ref<Node> CanvasManager::containerOf(const BaseUIMenu& menu) {
    return I->containers_[static_cast<int>(menu._UILayer)];
}

void CanvasManager::Init(std::string_view root, std::string_view firstPath) {
    I->DefaultDataPath = root;
    Push(firstPath);
}

Ref<BaseUIMenu> CanvasManager::Push(std::string_view path, const MenuParameters& parameters) {
    // The result is ignored, since it is also empty when a closed menu was there already; the
    // cache itself tells whether there is one to open.
    TryCacheUI(path);
    if (cached(path).empty()) {
        return {};
    }
    BaseUIMenu& menu = *cached(path).back();
    // Once taken out, the menu can't be handed out twice. Pushing an open path again thus finds no
    // closed menu left and makes another copy.
    cached(path).pop_back();

    if (menu._UILayer == eUILayer::Menu) {
        PopAllLayer(eUILayer::Popup);
    }
    menu.node().show();
    opened(menu._UILayer).push_back(menu);
    menu.Init(parameters);
    menu.ResetActiveTime();
    menu.node().bringToFront();
    EventOnMenuPushed.emit(menu);
    return menu;
}

bool CanvasManager::Pop(std::string_view path) {
    const Ref<BaseUIMenu> menu = IsSpecificUIShown(path);
    return menu && PopSelf(*menu, false);
}

bool CanvasManager::PopSelf(BaseUIMenu& menu, bool destroy) {
    Menus& open = opened(menu._UILayer);
    // A menu closed twice isn't found the second time, so it isn't cached twice and raises no
    // second event.
    if (!open.remove(menu)) {
        return open.empty();
    }
    if (destroy) {
        menu.node().destroy();
    } else {
        AddUIToCache(menu);
    }
    EventOnMenuPopped.emit(menu);
    return true;
}

void CanvasManager::PopTop(eUILayer layer) {
    if (const Ref<BaseUIMenu> top = GetCurrentMenuByLayer(layer)) {
        top->Pop();
    }
}

void CanvasManager::PopAllLayer(eUILayer layer) {
    // A copy is walked, because closing a menu takes it out of the layer's list.
    const Menus newestFirst(opened(layer).rbegin(), opened(layer).rend());
    for (const Ref<BaseUIMenu>& menu : newestFirst) {
        menu->Pop();
    }
}

Ref<BaseUIMenu> CanvasManager::GetCurrentMenu(eUILayer highest) {
    for (int layer = static_cast<int>(highest); layer >= 0; --layer) {
        if (const Ref<BaseUIMenu> top = GetCurrentMenuByLayer(static_cast<eUILayer>(layer))) {
            return top;
        }
    }
    return {};
}

Ref<BaseUIMenu> CanvasManager::GetCurrentMenuByLayer(eUILayer layer) {
    return opened(layer).empty() ? Ref<BaseUIMenu>() : opened(layer).back();
}

Ref<BaseUIMenu> CanvasManager::IsSpecificUIShown(std::string_view path) {
    for (const Menus& layer : I->OpenedUIStack) {
        for (const Ref<BaseUIMenu>& menu : layer) {
            if (menu->UIIdentifier == path) {
                return menu;
            }
        }
    }
    return {};
}

Ref<BaseUIMenu> CanvasManager::GetMenu(std::string_view path, bool create) {
    if (const Ref<BaseUIMenu> open = IsSpecificUIShown(path)) {
        return open;
    }
    if (create) {
        TryCacheUI(path);
    }
    return cached(path).empty() ? Ref<BaseUIMenu>() : cached(path).back();
}

Ref<BaseUIMenu> CanvasManager::TryCacheUI(std::string_view path) {
    if (!cached(path).empty()) {
        return {};
    }
    // Nothing is put between the two, so the root must bring its own trailing separator.
    const std::string file = concat(I->DefaultDataPath, path);
    const Template original = packaged::findTemplate(file);
    if (!original) {
        logError("there is no menu template \"", file, "\"");
        return {};
    }
    Node& copy = original.instantiate(I->node());
    const Ref<BaseUIMenu> menu = copy.get<BaseUIMenu>();
    if (!menu) {
        logError("the template \"", file, "\" is no menu");
        copy.destroyNow();
        return {};
    }
    copy.setParent(containerOf(*menu), Keep::LocalPose);
    // Set before caching, or AddUIToCache would file a menu without an identifier under its layer
    // and node name, and Push would find nothing under the path.
    menu->UIIdentifier = path;
    AddUIToCache(*menu);
    return menu;
}

void CanvasManager::AddUIToCache(BaseUIMenu& menu) {
    if (menu.UIIdentifier.empty()) {
        // For a menu placed in the scene: a node ShowItemPopup on the layer Popup becomes
        // "Popup/ShowItemPopup", which is then its path for Push.
        menu.UIIdentifier = concat(kLayerNames.at(static_cast<std::size_t>(menu._UILayer)), "/", menu.node().name());
    }
    cached(menu.UIIdentifier).push_back(menu);
    menu.node().hide();
}

void CanvasManager::SetRenderCamera(Ref<Camera> camera) {
    I->get<Canvas>()->camera = camera;
}

void CanvasManager::ShowSystemLoadingPopup(bool show) {
    if (!I->systemLoadingPopup_) {
        I->systemLoadingPopup_ = createStretched("SystemLoadingPopup", I->node());
    }
    I->systemLoadingPopup_->setShown(show);
}

} // namespace lessons
