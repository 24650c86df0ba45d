/*
 * Puts text on labels: a subtitle is shown and shrunk again by a timer, a second label is trimmed
 * in every frame, and a third takes its text as given.
 */
#include "effects/speech/captions.h"

#include "core/BrigeTween.h"
#include "core/config.h"
#include "engine/animation/TextEffect.h"

namespace lessons {

namespace {
constexpr float kSubtitleSeconds = 1.5F * config::CHANGE;
} // namespace

ENGINE_COMPONENT(Sub, "Sub");

void Sub::call(const std::string& content) {
    node().child(0).get<Label>()->setText(content);
    read();
}

void Sub::read() {
    // An earlier reading ended by shrinking the node to 0, so it needs its full size back.
    node().setLocalScale(1);
    node().child(0).get<TextEffect>()->play();
    after(kSubtitleSeconds, [this] { BrigeTween::scale(node(), 0, config::Delay); });
}

ENGINE_COMPONENT(fixContent, "fixContent");

void fixContent::describe(Schema& schema) {
    schema.required("fixText", &fixContent::fixText);
}

void fixContent::onFrame() {
    const std::string& text = fixText->text();
    if (const auto fullStop = text.find('.'); fullStop != std::string::npos) {
        // "Hi. Bye" becomes "Hi"; the next frame then finds no full stop and leaves the label
        // alone.
        fixText->setText(text.substr(0, fullStop));
    }
}

ENGINE_COMPONENT(Replay, "Replay");

void Replay::describe(Schema& schema) {
    schema.required("txtContent", &Replay::txtContent);
}

void Replay::setcontentText(const std::string& str) {
    txtContent->setText(str);
}

} // namespace lessons
