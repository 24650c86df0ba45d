/*
 * Holds two independent label effects. TextView rewrites its label once, wrapping each letter in a
 * colour tag. TextDrop has two entry points that differ in where the word sets off, the card or
 * the finger; both hand over to fly(), which copies the card's text and moves the copy to the gap.
 */
#include "core/text/texts.h"

#include "core/BrigeTween.h"
#include "core/feedback/motions.h"
#include "engine/ui/Canvas.h"

namespace lessons {

namespace {
constexpr int kFewestMarks = 2;
constexpr int kMostMarks = 4;
} // namespace

ENGINE_COMPONENT(TextView, "TextView");

void TextView::describe(Schema& schema) {
    schema.required("choin", &TextView::choin);
    schema.optional("color", &TextView::color);
}

void TextView::onCreate() {
    const auto label = get<Label>();
    std::string coloured;
    if (choin.count() >= kFewestMarks && choin.count() <= kMostMarks) {
        const List<std::string> letters = characters(label->text());
        for (int i = 0; i < letters.count(); ++i) {
            // With `choin` {0, 2}, "cat" gets color[1] on "c" and "t" and color[0] on "a". A
            // position past the end matches no letter.
            coloured += concat("<color=", color[choin.contains(i) ? 1 : 0], ">", letters[i], "</color>");
        }
    }
    label->setText(std::move(coloured));
}

ENGINE_COMPONENT(TextDrop, "TextDrop");

void TextDrop::describe(Schema& schema) {
    schema.optional("Type", &TextDrop::Type);
    schema.optional("timeWait", &TextDrop::timeWait);
}

void TextDrop::PlayDrop(Ref<Node> textDrop, const List<Ref<Node>>& mctarget) {
    if (Type == CardStays || Type == CardVanishes) {
        // The card's local position becomes the copy's own, so the two need parents with the same
        // coordinate frame.
        fly(textDrop, mctarget[0]->localPosition(), mctarget[0], mctarget[1]);
    }
    // fly() has already copied the word, so the card can go while the copy is still in the air.
    if (Type == CardVanishes) {
        mctarget[0]->hide();
    }
}

void TextDrop::PlayDropByMouse(Ref<Node> textDrop, const List<Ref<Node>>& mctarget, Ref<Camera> camera) {
    if (Type != CardStays) {
        return;
    }
    // The finger's point in the world of the label: on an overlay that is a point of the screen, not of the camera.
    const Vec2 finger = input::pointer().position;
    const Vec3 world = isOnOverlay(*textDrop) ? screenToWorld(*textDrop, finger) : camera->screenToWorld(finger);
    fly(textDrop, textDrop->parent()->toLocal(world), mctarget[0], mctarget[1]);
}

void TextDrop::fly(Ref<Node> copy, Vec3 from, Ref<Node> card, Ref<Node> gap) {
    copy->get<Label>()->setText(card->child(0).get<Label>()->text());
    copy->setLocalPosition(from);
    copy->show();
    // The copy is captured by value because the callback runs after fly() has returned.
    moveOnto(copy, gap, timeWait).ease(BrigeTween::ProTween).then(this, [copy] { copy->hide(); });
}

} // namespace lessons
