/*
 * Walks the node trees of the open scenes depth first and lists their live graphics from
 * bottommost to topmost. Inherited state travels down by value: a node's canvas, groups, masks and
 * bend change its own copy, its graphics copy that, and its children start from it. The list is
 * then sorted by overlay and order. The point tests at the end work on one finished entry and need
 * its `node` set.
 */
#include "engine/draw/DrawOrder.h"

#include "engine/draw/Bend.h"
#include "engine/draw/Geometry.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <tuple>
#include <unordered_map>

namespace engine {
namespace {

enum class Role { None, Graphic, Canvas, Group, Mask, Bend };

/// What lies off the stage may be bent onto it.
constexpr Box kFarAroundTheStage{kScreenSize * -4, kScreenSize * 5};

/// Remembered for each class, since a cast for every component would be most of the walk's cost.
class Roles {
public:
    // `try_emplace` puts in a placeholder for a new class, so one lookup serves both finding and
    // filling.
    Role of(const Component& component) {
        const auto [entry, isNew] = known_.try_emplace(&component.componentType());
        if (isNew) {
            entry->second = find(component);
        }
        return entry->second;
    }

private:
    // The first match wins: a class that were both a graphic and a mask would count only as a
    // graphic.
    static Role find(const Component& component) {
        if (dynamic_cast<const Graphic*>(&component) != nullptr) {
            return Role::Graphic;
        }
        if (dynamic_cast<const Canvas*>(&component) != nullptr) {
            return Role::Canvas;
        }
        if (dynamic_cast<const CanvasGroup*>(&component) != nullptr) {
            return Role::Group;
        }
        if (dynamic_cast<const Bend*>(&component) != nullptr) {
            return Role::Bend;
        }
        return dynamic_cast<const Mask*>(&component) != nullptr ? Role::Mask : Role::None;
    }

    std::unordered_map<const ComponentType*, Role> known_;
};

/// What a node takes over from those above it.
struct Inherited {
    PlacedGraphic place;
    bool underCanvas = false;
};

class Walk {
public:
    std::vector<PlacedGraphic> run() {
        // Only a hint for how much room to reserve; a wrong number costs memory or a regrowth,
        // never a graphic.
        static std::size_t lastCount = 0;
        placed_.reserve(lastCount);
        const Inherited top{.place = {.toScreen = viewThrough(Camera::main()), .clip = {{}, kScreenSize}}};
        for (Scene* scene : scenes().all()) {
            visitChildren(scene->root(), top);
        }
        // False sorts before true, so an overlay of order -5 still lies above a camera canvas of
        // order 100.
        const auto isBeneath = [](const PlacedGraphic& a, const PlacedGraphic& b) {
            return std::tie(a.onOverlay, a.order) < std::tie(b.onOverlay, b.order);
        };
        // Stable, so that graphics of equal order stay as walked: parents beneath children,
        // earlier siblings beneath later ones.
        if (!std::ranges::is_sorted(placed_, isBeneath)) {
            std::ranges::stable_sort(placed_, isBeneath);
        }
        lastCount = placed_.size();
        return std::move(placed_);
    }

private:
    void visitChildren(const Node& parent, const Inherited& above) {
        for (const auto& child : parent.ownedChildren()) {
            if (child->isVisible()) {
                visit(*child, above);
            }
        }
    }

    void visit(Node& node, Inherited here) {
        here.place.node = &node;
        here.place.toScreen = here.place.toScreen * node.localMatrix();
        // Comes before the graphics are copied, so that a group or mask acts on its own node's
        // graphics wherever it stands among the components.
        if (!applySettings(node, here)) {
            return;
        }
        for (const auto& component : node.components()) {
            if (component->isLive() && roles_.of(*component) == Role::Graphic) {
                PlacedGraphic& placed = placed_.emplace_back(here.place);
                placed.graphic = static_cast<Graphic*>(component.get());
                placed.order += placed.graphic->order;
            }
        }
        visitChildren(node, here);
    }

    /// False under a disabled canvas, which shows nothing.
    bool applySettings(Node& node, Inherited& here) {
        // Canvases go first because entering one may replace `toScreen`, which a mask on the same
        // node then uses.
        for (const auto& component : node.components()) {
            if (roles_.of(*component) == Role::Canvas) {
                if (!component->isLive()) {
                    return false;
                }
                enterCanvas(static_cast<const Canvas&>(*component), here);
            }
        }
        PlacedGraphic& place = here.place;
        for (const auto& component : node.components()) {
            const Role role = component->isLive() ? roles_.of(*component) : Role::None;
            if (role == Role::Group) {
                const auto& group = static_cast<const CanvasGroup&>(*component);
                place.alpha *= std::clamp(group.alpha, 0.0F, 1.0F);
                place.groupsCatchPointer &= group.catchesPointer;
                place.interactable &= group.interactable;
            } else if (role == Role::Mask) {
                // A turned mask clips to the upright box around it, not to its own outline.
                place.clip = overlapOf(place.clip, boundsOf(node.rect(), place.toScreen));
            } else if (role == Role::Bend) {
                place.bend = static_cast<const Bend*>(component.get());
                // The clip gathered so far applies after the bending; masks met from here on
                // narrow the wide new `clip` instead.
                place.bentClip = std::exchange(place.clip, kFarAroundTheStage);
                place.groupsCatchPointer = false;
            }
        }
        return true;
    }

    // A nested canvas replaces the order rather than adding to it: a graphic of order 2 under
    // canvas 10 inside canvas 5 gets 12. The outermost canvas alone settles overlay and view.
    static void enterCanvas(const Canvas& canvas, Inherited& here) {
        here.place.order = canvas.order;
        if (!here.underCanvas) {
            here.underCanvas = true;
            here.place.onOverlay = !canvas.camera;
            here.place.toScreen = viewOf(canvas.node()) * canvas.node().worldMatrix();
        }
    }

    Roles roles_;
    std::vector<PlacedGraphic> placed_;
};

} // namespace

std::optional<Vec2> PlacedGraphic::toLocal(Vec2 screen) const {
    return flatInverse(toScreen, screen);
}

// `clip` and `toScreen` hold before any bending, so under a bend `screen` must be such a point
// too.
bool PlacedGraphic::covers(Vec2 screen) const {
    const std::optional<Vec2> local = toLocal(screen);
    const Box rect = node->rect();
    return local && clip.contains(screen) && hasArea(rect) && rect.contains(*local);
}

std::vector<PlacedGraphic> graphicsInDrawOrder() {
    return Walk().run();
}

} // namespace engine
