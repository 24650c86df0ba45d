#pragma once

#include "core/Prelude.h"

#include <variant>

namespace lessons {

/// Later layers are drawn over earlier ones.
enum class eUILayer { Background, Menu, Popup, AlwaysOnTop };

using MenuParameter = std::variant<std::monostate, int, std::string, Picture, Sound>;
using MenuParameters = List<MenuParameter>;

class BaseUIComp : public Component {};

/// A menu or popup of `CanvasManager`'s stack. Closing only hides it, which stops its routines but not its tweens.
class BaseUIMenu : public BaseUIComp {
public:
    static void describe(Schema& schema);

    /// Called each time it is pushed.
    virtual void Init(const MenuParameters& /*parameters*/) {}
    virtual void Pop();
    /// The back key was pressed while this was the topmost menu.
    virtual void HandleSafeChoice() {}

    void UpdateActiveTime(float seconds) { MenuActiveTime += seconds; }
    void ResetActiveTime() { MenuActiveTime = 0; }

    eUILayer _UILayer = eUILayer::Menu;
    bool _Unique = true;
    bool _canDestroy = false;
    std::string UIIdentifier; ///< Its path, such as "Menu/GameOverMenu".
    float MenuActiveTime = 0; ///< Real seconds that it has been the top of the menu layer.

protected:
    /// A parameter that is missing or of another type is empty.
    template <class T>
    static T parameter(const MenuParameters& parameters, int index) {
        const T* value = parameters.hasIndex(index) ? std::get_if<T>(&parameters[index]) : nullptr;
        return value != nullptr ? *value : T();
    }
};

} // namespace lessons
