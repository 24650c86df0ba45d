#pragma once

#include "engine/events/Signal.h"
#include "engine/ui/Canvas.h"
#include "minigames/quiz/ManualSingletonMono.h"
#include "minigames/quiz/menus/BaseUIMenu.h"

#include <array>
#include <map>

namespace lessons {

/// The quiz player's menus, in layers on one canvas. A menu is addressed by a path such as "Popup/ShowItemPopup", which
/// also names its packaged template. Closed menus are kept, hidden, for the next push. All of it ends with the scene.
class CanvasManager final : public ManualSingletonMono<CanvasManager> {
public:
    static void describe(Schema& schema);

    /// Sets the folder of the templates and pushes the first menu.
    static void Init(std::string_view root, std::string_view firstPath);
    /// A path that is open already opens a second time. A menu of the menu layer closes all popups. A missing template
    /// is logged, and the result is empty.
    static Ref<BaseUIMenu> Push(std::string_view path, const MenuParameters& parameters = {});
    /// Closes the earliest open menu of that path, and tells whether there was one.
    static bool Pop(std::string_view path);
    /// False when others are open on its layer, but it is not.
    static bool PopSelf(BaseUIMenu& menu, bool destroy);
    static void PopTop(eUILayer layer);
    static void PopAllLayer(eUILayer layer);

    static bool IsPopupShown() { return GetUIStackCount(eUILayer::Popup) > 0; }
    /// The topmost open menu, on that layer or below it.
    static Ref<BaseUIMenu> GetCurrentMenu(eUILayer highest = eUILayer::AlwaysOnTop);
    static Ref<BaseUIMenu> GetCurrentMenuByLayer(eUILayer layer);
    static Ref<BaseUIMenu> IsSpecificUIShown(std::string_view path);
    static int GetUIStackCount(eUILayer layer) { return opened(layer).count(); }
    /// The open menu of that path, or else a closed one, which `create` makes if need be.
    static Ref<BaseUIMenu> GetMenu(std::string_view path, bool create);

    /// Makes a closed menu from its template and returns it, unless there is one already.
    static Ref<BaseUIMenu> TryCacheUI(std::string_view path);
    /// A menu without an identifier is named after its layer and its node.
    static void AddUIToCache(BaseUIMenu& menu);
    static void SetRenderCamera(Ref<Camera> camera);
    /// While it is shown the back key is ignored.
    static void ShowSystemLoadingPopup(bool show);

    static inline Signal<BaseUIMenu&> EventOnMenuPushed;
    static inline Signal<BaseUIMenu&> EventOnMenuPopped;

    // Placed in the scene, so that they open without loading anything.
    Ref<BaseUIMenu> GameOverMenu;
    Ref<BaseUIMenu> TransitionPopup;
    Ref<BaseUIMenu> ShowItemPopup;
    Ref<BaseUIMenu> RecordingPopup;
    Ref<BaseUIMenu> BlockUIPoup;

private:
    using Menus = List<Ref<BaseUIMenu>>;
    static constexpr std::size_t kLayerCount = 4;

    void onCreate() override;
    void onFrame() override;

    static Menus& opened(eUILayer layer) { return I->OpenedUIStack.at(static_cast<std::size_t>(layer)); }
    static Menus& cached(std::string_view path) { return I->UICached[std::string(path)]; }
    static Ref<Node> containerOf(const BaseUIMenu& menu);

    std::string DefaultDataPath;
    std::map<std::string, Menus> UICached;
    std::array<Menus, kLayerCount> OpenedUIStack; ///< Each layer's top menu is its last.
    float mLastBackeyTime = -1;                   ///< The real time up to which the back key is ignored.
    List<Ref<Node>> containers_;
    Ref<Node> systemLoadingPopup_;
};

} // namespace lessons
