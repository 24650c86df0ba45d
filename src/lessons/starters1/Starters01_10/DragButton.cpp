/*
 * Moves a word button with the pointer, decides at release whether it fell on the slot, and plays
 * out the verdict as a chain of tweens and delays. Slot and button share only the static
 * `MainGame::isCheck`, so the drop has to be delivered before the drag's end. `updateAction` then
 * starts either the right chain, which completes the sentence and asks for the next screen, or the
 * wrong one, which sends the button home and puts the gap back.
 */
#include "lessons/starters1/Starters01_10/DragButton.h"

#include "core/config.h"
#include "engine/ui/Canvas.h"
#include "lessons/starters1/Starters01_10/MainGame.h"

namespace lessons::starters01_10 {

namespace {
constexpr const char* kLongGap = "............";
constexpr float kRestRight = 100; ///< Where a dropped button rests, right of the hand.
constexpr float kToTargetSeconds = 0.5F;
constexpr float kHomeSeconds = 2;
constexpr float kShrinkSeconds = 0.5F;
constexpr float kBeforeRightShown = 0.5F;
constexpr float kBeforeWrongShown = 2;
constexpr float kBeforeNextScreen = 2;
} // namespace

ENGINE_COMPONENT(DragButton, "Starters01_10.DragButton");
ENGINE_COMPONENT(Slot, "Starters01_10.Slot");

void DragButton::describe(Schema& schema) {
    schema.optional("ob", &DragButton::ob);
    schema.required("findhand", &DragButton::findhand);
    schema.required("txtContent", &DragButton::txtContent);
    schema.required("changScreen", &DragButton::changScreen);
}

void DragButton::onStart() {
    newScreen = changScreen->get<MainGame>();
    beginPosition = node().position();
}

void DragButton::blockPointer(bool blocks) {
    node().getOrAdd<CanvasGroup>().catchesPointer = blocks;
}

void DragButton::onDragBegin(const Pointer& /*pointer*/) {
    itemBegingDragged = Ref<Node>(node());
    startPosition = node().position();
    startParent = node().parent();
    // The dragged button lies under the pointer; unless it lets the pointer through, the slot
    // beneath cannot receive the drop.
    blockPointer(false);
}

void DragButton::onDragMove(const Pointer& pointer) {
    node().setPosition(screenToWorld(node(), pointer.position));
}

void DragButton::onDragEnd(const Pointer& /*pointer*/) {
    itemBegingDragged = Ref<Node>();
    const bool onTarget = MainGame::isCheck;
    // Cleared at every release, or the next button let go beside the slot would count as dropped
    // on it.
    MainGame::isCheck = false;
    if (onTarget && !MainGame::isAnswered) {
        // The screen has its answer once a right word is dropped: later drops drift home unjudged.
        MainGame::isAnswered = node().name() == MainGame::words[MainGame::NScreenStep];
        const Vec3 hand = findhand->position();
        tween::move(node(), {hand.x + kRestRight, hand.y, 0}, kToTargetSeconds).then(this, [this] { updateAction(); });
    } else {
        tween::move(node(), {beginPosition.x, beginPosition.y, 0}, kHomeSeconds);
    }
    blockPointer(true);
}

void DragButton::updateAction() {
    // The name is compared exactly, capitals included: on screen 1 only a node named "Strong" is
    // right.
    if (node().name() == MainGame::words[MainGame::NScreenStep]) {
        newScreen->checkTrue();
        after(kBeforeRightShown, [this] { checkTrue(); });
        return;
    }
    newScreen->checkFail();
    after(kBeforeWrongShown, [this] { checkFalse(); });
}

void DragButton::checkTrue() {
    // On screen 1 this gives "Bob is strong.": the head, a space, the word in lower case and a
    // full stop.
    txtContent->setText(concat(MainGame::contents[MainGame::NScreenStep], " ", lowerCase(node().name()), "."));
    tween::scale(node(), 0, kShrinkSeconds).then(this, [this] { endAction(); });
}

void DragButton::endAction() {
    node().setLocalScale(1);
    // The button has shrunk to nothing, so it is put home in one step instead of drifting there.
    node().setPosition({beginPosition.x, beginPosition.y, 0});
    // The next screen is asked for about 3.5 seconds after the drop: 0.5 to the hand, 0.5 of
    // waiting, 0.5 of shrinking and these 2.
    after(kBeforeNextScreen, [this] { updateChangScreen(); });
}

void DragButton::checkFalse() {
    tween::scale(node(), 0, kShrinkSeconds).then(this, [this] { runEndAction(); });
}

// Reached about 3 seconds after a wrong drop, time enough for another button to have been judged
// right.
void DragButton::runEndAction() {
    node().setLocalScale(1);
    tween::move(node(), {beginPosition.x, beginPosition.y, 0}, kHomeSeconds);
    // A right word that landed meanwhile keeps its finished sentence.
    if (!MainGame::isAnswered) {
        txtContent->setText(MainGame::contents[MainGame::NScreenStep] + kLongGap);
    }
}

void DragButton::updateChangScreen() {
    newScreen->updateParamScreen();
}

void Slot::describe(Schema& schema) {
    schema.optional("hand", &Slot::hand);
}

Ref<Node> Slot::item() const {
    return node().childCount() > 0 ? Ref<Node>(node().child(0)) : Ref<Node>();
}

void Slot::onPointerDrop(const Pointer& /*pointer*/) {
    MainGame::isCheck = true;
}

} // namespace lessons::starters01_10
