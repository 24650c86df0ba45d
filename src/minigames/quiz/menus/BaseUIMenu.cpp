/*
 * Registers a menu's settings under their names, and closes the menu by handing it to
 * `CanvasManager`, which keeps the stack.
 */
#include "minigames/quiz/menus/BaseUIMenu.h"

#include "minigames/quiz/menus/CanvasManager.h"

namespace lessons {

ENGINE_COMPONENT(BaseUIMenu, "BaseUIMenu");

void BaseUIMenu::describe(Schema& schema) {
    // The names follow the order of `eUILayer`.
    schema.optional("_UILayer", &BaseUIMenu::_UILayer).choices("Background Menu Popup AlwaysOnTop");
    schema.optional("_Unique", &BaseUIMenu::_Unique);
    schema.optional("_canDestroy", &BaseUIMenu::_canDestroy);
    schema.optional("UIIdentifier", &BaseUIMenu::UIIdentifier);
    schema.operation("Pop", &BaseUIMenu::Pop);
}

void BaseUIMenu::Pop() {
    CanvasManager::PopSelf(*this, false);
}

} // namespace lessons
