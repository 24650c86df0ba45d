#pragma once

#include "core/Prelude.h"

namespace lessons::older {

/// The help button and its popup, whose buttons also start and replay a lesson by naming events on its bus. Each
/// lesson binds its own operations and names its own events.
class IntroRelay : public Component {
public:
    Ref<Node> btnIntro; ///< Opens the popup.
    Ref<Node> popup;    ///< Hidden from creation until the button is tapped.

protected:
    /// Declares the two nodes, the popup under the field name that the lesson's scene uses.
    static void describeWith(Schema& schema, const char* popupField);

    /// Shows the popup in place of its button; then names the event, if any.
    void openWith(std::string_view event);
    void closeWith(std::string_view event);

private:
    void onCreate() override;
};

/// Grows a little under the pointer. When the pointer leaves, it shrinks back and names "rollOverSound".
class HoverButton : public Component {
public:
    static constexpr float kGrown = 1.1F;
    static constexpr float kSeconds = 0.5F;

private:
    void onPointerEnter(const Pointer& pointer) override;
    void onPointerExit(const Pointer& pointer) override;
};

} // namespace lessons::older
