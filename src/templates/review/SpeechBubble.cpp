/*
 * Shows, fills and points the question bubble through its child nodes, with the label first and
 * the arrow second.
 */
#include "templates/review/SpeechBubble.h"

#include "core/BrigeTween.h"
#include "engine/animation/TextEffect.h"

namespace lessons::review {

void SpeechBubble::setShown(bool shown) const {
    if (bubble_) {
        bubble_->setShown(shown);
    }
}

void SpeechBubble::callSub(std::string text) const {
    if (!bubble_) {
        return;
    }
    const Node& label = bubble_->child(0);
    label.get<Label>()->setText(std::move(text));
    if (const auto entrance = label.get<TextEffect>()) {
        entrance->play();
    }
}

// Needs a bubble and two places. Gap 0 shows the arrow at the first place and gap 1 at the second;
// gap 2 hides it, though it still moves to the second.
void SpeechBubble::pointArrow(const List<Vec3>& places, int gap) const {
    if (bubble_->childCount() == 2) {
        Node& arrow = bubble_->child(1);
        arrow.setShown(gap <= 1);
        BrigeTween::moveRect(arrow, places[gap == 0 ? 0 : 1], config::Sleep);
    }
}

} // namespace lessons::review
