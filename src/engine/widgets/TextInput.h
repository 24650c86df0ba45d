#pragma once

#include "engine/events/Signal.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Control.h"

namespace engine {

/// A line of text. A tap starts the typing; Enter, Escape or a press elsewhere ends it.
class TextInput final : public Control {
public:
    static void describe(Schema& schema);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    bool isTyping() const { return typing_; }

    Ref<Label> label;      ///< Shows the text, and a caret while it is typed.
    Ref<Node> placeholder; ///< Optional. Shown in place of an empty text.
    Signal<> submitted;    ///< On Enter.

private:
    void onCreate() override;
    void onHide() override;
    void onFrame() override;
    void onTap(const Pointer& pointer) override;

    void setTyping(bool typing);
    void showText();

    std::string text_; ///< "text" in scenes.
    bool typing_ = false;
};

} // namespace engine
