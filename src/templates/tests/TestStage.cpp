/*
 * Moves the items, the targets and the hand of a level test. `createDrag` pairs each item with its
 * target and must run before a drag phase is laid out. `sceneDrag` then arranges each phase by its
 * number: the first layout fills `Pos` with its slots, and later ones are dealt out over them. A
 * right drop is shown by making the target itself visible in its final place; `demonstrateDrag`
 * does the same for show, and then undoes it.
 */
#include "templates/tests/TestStage.h"

#include "core/BrigeTween.h"
#include "core/events/LearnEvent.h"
#include "core/feedback/motions.h"
#include "core/nodeLists.h"
#include "core/relays/ItemClick.h"
#include "effects/drag/DragCreater.h"
#include "engine/scene/Scenes.h"

namespace lessons {
namespace {

enum Step { kHand, kExample };
enum Panel { kTapPanel, kDragPanel, kHintPanel };

/// Of a target that waits for its item.
constexpr float kUnseenAlpha = 0.01F;
constexpr Vec3 kMarkLift{0, 20, 0};

// The glow is the second child, so the items and the demonstration example need at least two
// children.
Node& glowOf(Ref<Node> item) {
    return item->child(1);
}

void placeTarget(Node& target, float alpha, Vec3 scale, Vec3 position) {
    setAlpha(target, alpha);
    target.setLocalScale(scale);
    target.setLocalPosition(position);
}

} // namespace

void TestStage::describe(Schema& schema) {
    schema.optional("Pos", &TestStage::Pos);
    schema.optional("PosDrop", &TestStage::PosDrop);
    schema.optional("PosChange", &TestStage::PosChange);
    schema.optional("scales", &TestStage::scales);
    schema.required("check", &TestStage::check);
    schema.optional("MAX", &TestStage::MAX);
    schema.optional("panels", &TestStage::panels);
}

void TestStage::soundEffect(const char* name) {
    dispatch(LearnEvent::SOUNDEFFECT, name);
}

// Item j is paired with `Melons[j]`, so there must be a target for each item. With 6 items and 4
// entries in `PosDrop`, the ids run from "1" to "6", but `dragSource` finds only the first four.
void TestStage::createDrag() {
    hideAll(panels);
    for (int j = 0; j < content().images.count(); ++j) {
        const Ref<Node> item = content().images[j];
        auto& source = item->add<DragCreater>();
        source.target = content().Melons[j];
        source.id = concat(j + 1);
        source.MAX = MAX;
        source.setEnabled(false);
        if (j < PosDrop.count()) {
            _childs.push_back(item);
        }
    }
}

Ref<Node> TestStage::dragSource(const std::string& id) const {
    for (const Ref<Node>& item : _childs) {
        if (item->get<DragCreater>()->id == id) {
            return item;
        }
    }
    return {};
}

// A drag phase reuses the layout of the tap phase before it: type 4 deals out layout 4, and type 5
// keeps that layout and singles out the answer in it.
void TestStage::sceneDrag(int type, const std::string& answer) {
    const bool isTapPhase = type % 2 == 0;
    if (type == 0) {
        noteSlots();
    } else if (isTapPhase) {
        Even(type);
    } else {
        Odd(type - 1, answer);
    }
    showPanels(isTapPhase);
}

// Writes by index, so `Pos` must already have an entry for each item of the first layout.
void TestStage::noteSlots() {
    for (int slot = 0; const Ref<Node>& item : itemsOf(0)) {
        Pos[slot++] = item->anchoredPosition();
        glowOf(item).setLocalScale(0);
    }
}

void TestStage::Odd(int layout, const std::string& answer) {
    for (const Ref<Node>& item : itemsOf(layout)) {
        if (item->get<ItemClick>()->id != answer) {
            item->setLocalPosition(config::PosOut);
            continue;
        }
        glowOf(item).show();
        // Showing the glow is not enough, because `noteSlots` or `Even` has scaled it to 0 in the
        // tap phase.
        glowOf(item).setLocalScale(1);
        BrigeTween::moveRect(item, Pos.back(), config::Delay).then(this, [this, item] {
            item->get<DragCreater>()->oldPos = Pos.back();
        });
    }
}

void TestStage::Even(int layout) {
    parkAll(itemsOf(layout - 2)); // First, so that two questions can share an item.
    // A shuffled list of slot numbers: if it is 2, 0, 3, 1, the first item goes to `Pos[2]`. A
    // layout may not hold more items than there are slots.
    const List<int> slots = ShuffleArray::choinRD(true, Pos.count());
    for (int j = 0; const Ref<Node>& item : itemsOf(layout)) {
        item->setAnchoredPosition(Pos[slots[j++]]);
        glowOf(item).setLocalScale(0);
    }
}

void TestStage::showPanels(bool isShow) {
    if (!panels.empty()) {
        panels[kTapPanel]->setShown(isShow);
        panels[kDragPanel]->setShown(!isShow);
    }
}

void TestStage::showHintPanel(bool isShown) {
    if (!panels.empty()) {
        panels[kHintPanel]->setShown(isShown);
    }
}

void TestStage::setDragToPos(Node& target, int item) {
    placeTarget(target, 1, scales[item], PosDrop[item]);
}

void TestStage::setDragToPosChange(Node& target, int item) {
    placeTarget(target, 1, scales[item], PosChange[1]);
}

void TestStage::showRightMarkAt(Vec3 position) {
    check->node().setPosition(position);
    check->Movecheck(true);
}

void TestStage::demonstrateTap() {
    const Ref<Node> hand = content().Steps[kHand];
    const Ref<Node> example = content().Steps[kExample];
    // Read before the hand moves, as the way back ends here.
    const Vec3 rest = hand->anchoredPosition();
    glowOf(example).show();
    BrigeTween::move(hand, example->position(), config::CHANGE).then(this, [this, hand, example, rest] {
        soundEffect("drop");
        showRightMarkAt(example->position());
        BrigeTween::moveRect(hand, rest, config::CHANGE).then(this, [example] { glowOf(example).hide(); });
    });
}

// The item and the callbacks are taken by value because the routine suspends: references to the
// caller's temporaries would dangle after the first wait.
Routine TestStage::demonstrateDrag(Ref<Node> current, int item, std::function<void()> onGrab,
                                   std::function<void()> onDone) {
    const Ref<Node> hand = content().Steps[kHand];
    const Ref<Node> example = content().Steps[kExample];
    const Ref<Node> target = current->get<DragCreater>()->target;
    const Vec3 rest = hand->anchoredPosition();

    glowOf(example).show();
    const Tween reach = BrigeTween::move(hand, example->position(), config::MOVE);
    co_await waitUntil([reach] { return !reach.isActive(); });

    soundEffect("drop");
    onGrab();
    // As a child at the example's origin, the hand is carried along when the example alone is
    // moved.
    hand->setParent(example);
    hand->setLocalPosition({});
    const Tween carry = BrigeTween::move(example, target->position(), config::MOVE);
    co_await waitUntil([carry] { return !carry.isActive(); });

    showRightMarkAt(example->position() + kMarkLift);
    // The real item is hidden while its target shows the result, so that the child does not see
    // both.
    current->hide();
    setDragToPos(*target, item);
    // The hand has to leave the example before that is put back in the last slot, or it would be
    // moved with it. The scene needs a node named "CanvasMenu".
    hand->setParent(scenes().findNode("CanvasMenu"));
    BrigeTween::moveRect(hand, rest, config::MOVE);
    co_await waitSeconds(config::CHANGE);

    example->setAnchoredPosition(Pos.back());
    current->show();
    // Nearly transparent again, for the child's own drag; `setDragToPos` or `setDragToPosChange`
    // makes it opaque after a right drop.
    placeTarget(*target, kUnseenAlpha, Vec3::all(1), PosChange[0]);
    onDone();
}

} // namespace lessons
