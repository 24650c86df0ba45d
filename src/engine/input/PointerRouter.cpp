/*
 * Turns the presses, moves and releases of one pointer into calls on components. A press, move or
 * hold first looks up what lies under the pointer, which sends the enter and exit calls. `press`
 * then fixes which nodes will hear of the release, the tap and the drag, and they keep that role
 * even when the pointer leaves them. A drag starts only after the pointer has gone far enough, and
 * a gesture that became a drag does not end in a tap.
 */
#include "engine/input/PointerRouter.h"

#include "engine/base/Log.h"
#include "engine/input/HitTest.h"

#include <utility>

namespace engine {

void PointerRouter::press(Vec2 screen) {
    // A second press without a release first ends the old gesture where the pointer last was, so
    // that its nodes still hear the end.
    if (down_) {
        release(pointer_.position);
    }
    pointer_.position = screen;
    pointer_.pressPosition = screen;
    pointer_.delta = {};
    down_ = true;
    lookUnderPointer();

    const Ref<Node> hit = pointer_.over;
    // Each kind of call finds its own nearest handler, so a tap may go to a button while a drag
    // goes to the list that holds it.
    gesture_ = {.up = handlerAbove(hit, {Hook::PointerUp}),
                .tap = handlerAbove(hit, {Hook::Tap}),
                .drag = handlerAbove(hit, {Hook::DragBegin, Hook::DragMove, Hook::DragEnd}),
                .collider = hoveredCollider_};
    deliver(handlerAbove(hit, {Hook::PointerDown}), Hook::PointerDown, &Component::onPointerDown);
    deliver(gesture_.collider, Hook::ColliderDown, &Component::onColliderDown);
}

void PointerRouter::move(Vec2 screen) {
    pointer_.delta = screen - pointer_.position;
    pointer_.position = screen;
    lookUnderPointer();
    if (down_ && pointer_.delta != Vec2()) {
        drag();
    }
}

void PointerRouter::release(Vec2 screen) {
    if (!down_) {
        return;
    }
    // The last position counts as a move, so a drag may still begin or take its last step here.
    // `down_` has to stay set until then.
    move(screen);
    down_ = false;
    const Gesture gesture = std::exchange(gesture_, {});
    if (gesture.dragging) {
        lookUnderPointer(); // The last step may have carried the dragged node onto the pointer, or off it.
    }

    const Ref<Node> hit = pointer_.over;
    // Compares handlers, not graphics: a press on a button's label and a release on its icon is
    // still a tap on the button.
    const bool tapped = !gesture.dragging && handlerAbove(hit, {Hook::Tap}) == gesture.tap;
    deliver(gesture.up, Hook::PointerUp, &Component::onPointerUp);
    if (tapped) {
        deliver(gesture.tap, Hook::Tap, &Component::onTap);
    }
    // The dragged node stays set during both calls, so the drop handler can see what it receives
    // before the drag ends.
    if (pointer_.dragged) {
        deliver(handlerAbove(hit, {Hook::PointerDrop}), Hook::PointerDrop, &Component::onPointerDrop);
        deliver(gesture.drag, Hook::DragEnd, &Component::onDragEnd);
    }
    deliver(gesture.collider, Hook::ColliderUp, &Component::onColliderUp);

    pointer_.dragged = nullptr;
    // Nothing stays hovered after a release; the next move sends the enter calls again.
    hover({}, {});
}

void PointerRouter::hold() {
    lookUnderPointer();
    deliver(gesture_.collider, Hook::ColliderDrag, &Component::onColliderDrag);
}

void PointerRouter::lookUnderPointer() {
    const HitTest hits;
    hover(hits.graphicAt(pointer_.position), hits.colliderAt(pointer_.position));
}

void PointerRouter::hover(Ref<Node> graphic, Ref<Node> collider) {
    pointer_.over = graphic;
    List<Ref<Node>> chain;
    for (Ref<Node> node = graphic; node; node = node->parent()) {
        chain.push_back(node);
    }
    // Replaced before any call goes out. Nodes in both chains hear nothing, so moving between two
    // children does not make their parent exit and enter.
    const List<Ref<Node>> before = std::exchange(hovered_, chain);
    for (const Ref<Node>& node : before) {
        if (!chain.contains(node)) {
            deliver(node, Hook::PointerExit, &Component::onPointerExit);
        }
    }
    for (const Ref<Node>& node : chain) {
        if (!before.contains(node)) {
            deliver(node, Hook::PointerEnter, &Component::onPointerEnter);
        }
    }

    if (collider != hoveredCollider_) {
        deliver(std::exchange(hoveredCollider_, collider), Hook::ColliderExit, &Component::onColliderExit);
        deliver(collider, Hook::ColliderEnter, &Component::onColliderEnter);
    }
}

void PointerRouter::drag() {
    if (!gesture_.dragging) {
        // Measured from the press, so many small steps add up to a drag.
        if (!gesture_.drag || distance(pointer_.position, pointer_.pressPosition) < kDragThreshold) {
            return;
        }
        gesture_.dragging = true;
        pointer_.dragged = gesture_.drag;
        // The first step makes up for the threshold, so that what follows the deltas stays under the finger.
        pointer_.delta = pointer_.position - pointer_.pressPosition;
        deliver(gesture_.drag, Hook::DragBegin, &Component::onDragBegin);
    }
    // The step that begins a drag also sends its first move, with the same delta.
    deliver(gesture_.drag, Hook::DragMove, &Component::onDragMove);
}

void PointerRouter::deliver(Ref<Node> node, Hook hook, Handler handler) {
    if (!node) {
        return;
    }
    // All that are live when the event arrives hear it, even if the first of them hides the node.
    List<Ref<Component>> listeners;
    for (const auto& component : node->components()) {
        if (component->isLive() && component->componentType().handles(hook)) {
            listeners.push_back(component.get());
        }
    }
    for (const Ref<Component>& listener : listeners) {
        // Asked again, because an earlier listener may have destroyed this one.
        if (Component* component = listener.get()) {
            guarded(*component, [&] { (component->*handler)(pointer_); });
        }
    }
}

} // namespace engine
