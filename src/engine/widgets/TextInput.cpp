/*
 * Edits a line of text while typing is on, which a tap starts and the input module is told of.
 * Each frame appends what was typed, then handles Backspace, then whatever ends the typing. Label,
 * caret and placeholder are redrawn after each change of text or state.
 */
#include "engine/widgets/TextInput.h"

#include "engine/input/Input.h"

namespace engine {

ENGINE_COMPONENT(TextInput, "TextInput");

namespace {

// Decoding makes Backspace remove a whole code point: "né" has three bytes and becomes "n". For an
// empty text the count wraps to the largest value, which `substr` limits to the nothing that is
// there.
std::string withoutLastCharacter(std::string_view text) {
    const std::u32string decoded = decodeUtf8(text);
    return encodeUtf8(std::u32string_view(decoded).substr(0, decoded.size() - 1));
}

bool wasPressedOutside(const Node& node) {
    if (!input::wasPointerPressed()) {
        return false;
    }
    const Ref<Node> hit = input::graphicAt(input::pointer().pressPosition);
    // A press on a node below this one still counts as inside.
    return !hit || !hit->isWithin(node);
}

} // namespace

void TextInput::describe(Schema& schema) {
    Control::describe(schema);
    schema.required("label", &TextInput::label);
    schema.optional("placeholder", &TextInput::placeholder);
    schema.optional("text", &TextInput::text_);
}

void TextInput::setText(std::string text) {
    text_ = std::move(text);
    showText();
}

void TextInput::onCreate() {
    showText();
}

void TextInput::onHide() {
    setTyping(false);
}

void TextInput::onTap(const Pointer&) {
    setTyping(canAct());
}

void TextInput::onFrame() {
    if (!typing_) {
        return;
    }
    if (!input::typedText().empty()) {
        setText(text_ + input::typedText());
    }
    if (input::wasKeyPressed(Key::Backspace)) {
        setText(withoutLastCharacter(text_));
    }

    // Handled after the typed text, so listeners to `submitted` read this frame's letters too, and
    // find typing already off.
    if (input::wasKeyPressed(Key::Enter)) {
        setTyping(false);
        submitted.emit();
    } else if (wasPressedOutside(node()) || input::wasKeyPressed(Key::Escape)) {
        setTyping(false);
    }
}

void TextInput::setTyping(bool typing) {
    // The input module's state is shared, so a field that was not typing must not switch it off
    // when it hides.
    if (typing != typing_) {
        typing_ = typing;
        input::setTyping(typing);
        showText();
    }
}

void TextInput::showText() {
    if (label) {
        label->setText(typing_ ? text_ + "|" : text_);
    }
    if (placeholder) {
        placeholder->setShown(text_.empty() && !typing_);
    }
}

} // namespace engine
