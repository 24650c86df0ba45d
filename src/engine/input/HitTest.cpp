/*
 * Takes a snapshot of the graphics and live colliders, bottommost first, and finds the topmost one
 * at a point by searching from the back. Colliders are gathered from the scene trees together with
 * their screen matrices and sorted once, so a query only has to carry the point into each
 * collider's space and ask its shape. The free functions map between a node's plane and the
 * screen, and climb from a node to one that handles a hook.
 */
#include "engine/input/HitTest.h"

#include "engine/input/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

std::optional<Vec2> project(const Matrix& toScreen, Vec2 screen) {
    return PlacedGraphic{.toScreen = toScreen}.toLocal(screen);
}

// Pairs compare by their first member first, so a canvas without a camera lies above everything
// else: {false, 900} sorts below {true, 0}. A sprite's order takes precedence over its canvas's.
std::pair<bool, int> layerOf(Node& node) {
    const Ref<Canvas> canvas = node.findAbove<Canvas>();
    const Ref<Sprite> sprite = node.findBelow<Sprite>();
    const int canvasOrder = canvas ? canvas->order : 0;
    return {canvas && !canvas->camera, sprite ? sprite->order : canvasOrder};
}

bool handlesAny(const Component& component, std::initializer_list<Hook> hooks) {
    return component.isLive() &&
           std::ranges::any_of(hooks, [&](Hook hook) { return component.componentType().handles(hook); });
}

} // namespace

HitTest::HitTest() : graphics_(graphicsInDrawOrder()) {
    for (Scene* scene : scenes().all()) {
        collectColliders(scene->root());
    }
    // The place breaks ties, as this sort does not promise to keep equal elements in order.
    std::ranges::sort(colliders_, {}, [](const PlacedCollider& each) { return std::pair(each.layer, each.place); });
}

void HitTest::collectColliders(Node& node) {
    for (const auto& component : node.components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider != nullptr && collider->isLive()) {
            colliders_.push_back({collider, screenMatrix(node), layerOf(node), colliders_.size()});
        }
    }
    for (const auto& child : node.ownedChildren()) {
        // A hidden child is skipped with everything beneath it.
        if (child->isVisible()) {
            collectColliders(*child);
        }
    }
}

Ref<Node> HitTest::graphicAt(Vec2 screen) const {
    const auto top = std::find_if(graphics_.rbegin(), graphics_.rend(), [screen](const PlacedGraphic& placed) {
        return placed.graphic->catchesPointer && placed.groupsCatchPointer && placed.covers(screen);
    });
    return top == graphics_.rend() ? nullptr : top->node;
}

Ref<Node> HitTest::colliderAt(Vec2 screen) const {
    // A collider may reach past the edge of the screen, but it cannot be hit there.
    if (!Box{{}, kScreenSize}.contains(screen)) {
        return {};
    }
    const auto top = std::find_if(colliders_.rbegin(), colliders_.rend(), [screen](const PlacedCollider& placed) {
        const std::optional<Vec2> local = project(placed.toScreen, screen);
        return local && placed.collider->contains(*local);
    });
    return top == colliders_.rend() ? nullptr : &top->collider->node();
}

Matrix screenMatrix(const Node& node) {
    // Axes measured over a long arm lose less to rounding.
    constexpr float kArm = 128;
    const Matrix world = node.worldMatrix();
    const Vec2 origin = worldToScreen(node, world.origin);
    // Each axis is what 128 units cover on the screen, divided by 128. If the far end lies 256
    // pixels to the right of the origin, the axis is (2, 0).
    const auto axis = [&](Vec3 unit) { return (worldToScreen(node, world.point(unit * kArm)) - origin) / kArm; };
    return {.x = axis({1, 0}), .y = axis({0, 1}), .origin = origin};
}

std::optional<Vec2> screenToLocal(const Node& node, Vec2 screen) {
    return project(screenMatrix(node), screen);
}

Ref<Node> handlerAbove(Ref<Node> start, std::initializer_list<Hook> hooks) {
    // The start itself is asked first, and an empty start gives an empty answer.
    for (Ref<Node> node = start; node; node = node->parent()) {
        if (std::ranges::any_of(node->components(), [&](const auto& each) { return handlesAny(*each, hooks); })) {
            return node;
        }
    }
    return {};
}

} // namespace engine
