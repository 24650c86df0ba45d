/*
 * Lets the child carry the magnifying glass and the shovel, and turns their contact with chests
 * into calls. `TreasureTool` handles taking hold, following the finger and gliding home. The two
 * tools add their own trigger handling, and find a chest by the interface it offers, so neither
 * depends on `RuongController` itself.
 */
#include "minigames/quiz/games/treasure/treasureTools.h"

#include "engine/input/Collider.h"
#include "engine/ui/Sprite.h"
#include "minigames/quiz/games/treasure/RuongController.h"

namespace lessons {
namespace {

constexpr float kWayBackSeconds = 0.35F;

/// The node's first component that has the interface, or null.
template <class Interface>
Interface* offeredBy(const Node& node) {
    for (const auto& component : node.components()) {
        if (auto* match = dynamic_cast<Interface*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

} // namespace

ENGINE_COMPONENT(DragKinhLupGameTimKhoBau, "DragKinhLupGameTimKhoBau");
ENGINE_COMPONENT(DragXengGameTimKhoBau, "DragXengGameTimKhoBau");

void TreasureTool::onColliderDown(const Pointer& pointer) {
    // Caught on its way back, it keeps the place that it was going to.
    if (!wayBack_.isActive()) {
        InitialPosition = node().position().xy();
    }
    // A glide left running would pull the tool away from the finger. It is cancelled only after
    // the check above, which needs to know whether it was active.
    tween::cancel(node());
    takeHold(pointer);
}

void TreasureTool::onColliderDrag(const Pointer& pointer) {
    node().setPosition(wantedPosition(pointer));
}

void TreasureTool::onColliderUp(const Pointer& /*pointer*/) {
    goBack();
}

Tween TreasureTool::goBack() {
    // Kept so that the next press can tell a tool at rest from one still gliding.
    wayBack_ = tween::move(node(), InitialPosition, kWayBackSeconds).ease(Ease::OutQuad);
    return wayBack_;
}

void DragKinhLupGameTimKhoBau::describe(Schema& schema) {
    schema.required("SpriteDrag", &DragKinhLupGameTimKhoBau::SpriteDrag);
}

void DragKinhLupGameTimKhoBau::onStart() {
    // Noted before the first press swaps the picture, so that letting go can restore it.
    _spriteNormal = get<Sprite>()->picture;
}

void DragKinhLupGameTimKhoBau::onColliderDown(const Pointer& pointer) {
    get<Sprite>()->picture = SpriteDrag;
    TreasureTool::onColliderDown(pointer);
}

void DragKinhLupGameTimKhoBau::onColliderUp(const Pointer& pointer) {
    get<Sprite>()->picture = _spriteNormal;
    TreasureTool::onColliderUp(pointer);
}

void DragKinhLupGameTimKhoBau::onTriggerEnter(Node& other) {
    // Whatever lacks the interface is passed over without effect.
    if (auto* chest = offeredBy<IHitKinhLup>(other)) {
        chest->HitKinhLup();
    }
}

void DragKinhLupGameTimKhoBau::onTriggerExit(Node& other) {
    if (auto* chest = offeredBy<IOutHitKinhLup>(other)) {
        chest->OutKinhLup();
    }
}

void DragXengGameTimKhoBau::onColliderDown(const Pointer& pointer) {
    allowDrag = true;
    TreasureTool::onColliderDown(pointer);
}

// After a dig the finger may still be down and dragging. Those moves are ignored until a new
// press, so the shovel can glide home.
void DragXengGameTimKhoBau::onColliderDrag(const Pointer& pointer) {
    if (allowDrag) {
        TreasureTool::onColliderDrag(pointer);
    }
}

void DragXengGameTimKhoBau::onTriggerEnter(Node& other) {
    auto* chest = offeredBy<IHitXeng>(other);
    const Ref<PolygonCollider> blade = get<PolygonCollider>();
    // With the blade switched off, chests that the shovel crosses on its way aren't dug.
    if (chest == nullptr || !blade->isEnabled()) {
        return;
    }
    allowDrag = false;
    chest->HitXeng();
    blade->setEnabled(false);
    goBack().then(this, [blade] { blade->setEnabled(true); });
}

} // namespace lessons
