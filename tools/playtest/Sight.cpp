/*
 * Works out what on the stage can be seen and where a pointer must go to reach a node. `aim` turns
 * a target into candidate nodes, and `aimAtNode` tries a grid of points over each one's areas,
 * asking `reachAt` whether the graphic or collider hit there belongs to the node and is listened
 * to. The first point that is heard wins; otherwise the result carries a weaker point or the
 * obstacle in words. The lists of tappable nodes, drop places, labels and landmarks rest on the
 * same hit test and helpers.
 */
#include "playtest/Sight.h"

#include "engine/input/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/widgets/Control.h"

#include <algorithm>

namespace playtest {

using namespace engine;

namespace {

constexpr Box kStage{{}, kScreenSize};
constexpr float kFaintestAlpha = 0.01F;

/// A rectangle in some node's space.
struct Area {
    /// `share` runs from 0 to 1 along each side.
    Vec2 at(Vec2 share) const { return toScreen.point(box.min + box.size() * share).xy(); }
    Vec2 middle() const { return at({0.5F, 0.5F}); }
    // Compares the upright box around the four transformed corners, so a turned rectangle can
    // count as overlapping where only that box does. Merely touching an edge is not enough.
    bool overlaps(Box clip) const {
        const auto [left, right] = std::minmax({at({0, 0}).x, at({0, 1}).x, at({1, 0}).x, at({1, 1}).x});
        const auto [bottom, top] = std::minmax({at({0, 0}).y, at({0, 1}).y, at({1, 0}).y, at({1, 1}).y});
        return right > clip.min.x && left < clip.max.x && top > clip.min.y && bottom < clip.max.y;
    }

    Matrix toScreen;
    Box box;
};

/// A grid of points across an area, the middle first.
const std::vector<Vec2>& probes() {
    // Built once: 81 shares from 0.5 / 9 to 8.5 / 9, so never on an edge. The fifth of each side
    // gives 4.5 / 9 = 0.5, the middle, at distance 0. Sorting ties by x and then y keeps the order
    // the same on every run.
    static const std::vector<Vec2> shares = [] {
        constexpr int kSide = 9;
        std::vector<Vec2> grid;
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                grid.push_back(Vec2{static_cast<float>(column) + 0.5F, static_cast<float>(row) + 0.5F} / kSide);
            }
        }
        std::ranges::sort(grid, {}, [](Vec2 at) { return std::tuple(distance(at, Vec2{0.5F, 0.5F}), at.x, at.y); });
        return grid;
    }();
    return shares;
}

Area areaOf(const PlacedGraphic& placed) {
    const auto* sprite = dynamic_cast<const Sprite*>(placed.graphic);
    return {placed.toScreen, sprite != nullptr ? sprite->bounds() : placed.node->rect()};
}

/// What the node and all below it take up, its own first. A node with no extent takes up its origin.
std::vector<Area> areasOf(Node& node, const HitTest& hits) {
    // The order matters: `middleOf` takes the first area, and `aimAtNode` settles for the first
    // point that is heard.
    std::vector<Area> areas;
    if (node.rect().size() != Vec2()) {
        areas.push_back({screenMatrix(node), node.rect()});
    }
    for (const Ref<Collider>& collider : node.findAllBelow<Collider>()) {
        areas.push_back({screenMatrix(collider->node()), collider->bounds()});
    }
    for (const PlacedGraphic& placed : hits.graphics()) {
        if (placed.node->isWithin(node)) {
            areas.push_back(areaOf(placed));
        }
    }
    if (areas.empty()) {
        // Keeps the list from ever being empty, which `middleOf` relies on.
        areas.push_back({screenMatrix(node), {}});
    }
    return areas;
}

// Only whether there is an answer counts, not the point asked about. A node scaled to 0 has no way
// back from the screen.
bool isFlat(const Node& node) {
    return !screenToLocal(node, {});
}

// The two alphas multiply: 0.5 and 0.01 make 0.005, which is too faint. Being covered by another
// graphic is not looked at.
bool shows(const PlacedGraphic& placed) {
    return placed.alpha * placed.graphic->color.a > kFaintestAlpha && placed.toLocal({}) &&
           areaOf(placed).overlaps(placed.clip);
}

Ref<Node> listenerAbove(Ref<Node> node) {
    return handlerAbove(
        node, {Hook::PointerDown, Hook::PointerUp, Hook::Tap, Hook::DragBegin, Hook::DragMove, Hook::DragEnd});
}

// The handler must be on this very node; one further up does not count. A null node gives false.
bool hearsCollider(Ref<Node> node) {
    return node && handlerAbove(node, {Hook::ColliderDown, Hook::ColliderDrag, Hook::ColliderUp}) == node;
}

bool hearsDrops(Node& node) {
    return handlerAbove(node, {Hook::PointerDrop, Hook::PointerEnter}).get() == &node;
}

// Without a listener, or with one that has no `Control`, nothing can be switched off.
bool isSwitchedOff(Ref<Node> listener) {
    const Ref<Control> control = listener ? listener->get<Control>() : nullptr;
    return control && !control->canAct();
}

// Collider hooks count only together with a collider on the same node, while pointer hooks are
// enough alone.
bool listens(const Ref<Node>& node) {
    return listenerAbove(node) == node || (hearsCollider(node) && node->get<Collider>());
}

/// Scenery that only components which watch the pointer by themselves can notice.
bool catchesNothing(Node& node) {
    return !listenerAbove(node) && !node.findBelow<Collider>() &&
           std::ranges::none_of(node.findAllBelow<Graphic>(), [](const auto& each) { return each->catchesPointer; });
}

} // namespace

bool Sight::sees(Node& node) const {
    if (!node.isVisible()) {
        return false;
    }
    bool hasGraphics = false;
    for (const PlacedGraphic& placed : hits_.graphics()) {
        if (placed.node->isWithin(node)) {
            if (shows(placed)) {
                return true;
            }
            hasGraphics = true;
        }
    }
    // A node with graphics is seen only through them, so a button faded out is unseen wherever it
    // stands. Only one with no graphics at all is judged by its middle.
    return !hasGraphics && !isFlat(node) && kStage.contains(middleOf(node));
}

std::vector<std::string> Sight::crowding(Box box) const {
    constexpr float kStep = 4;
    std::vector<std::string> paths;
    for (const PlacedGraphic& placed : hits_.graphics()) {
        const auto* label = dynamic_cast<const Label*>(placed.graphic);
        // Text matters even if nothing listens to it, while any other graphic matters only if it
        // can take a touch away.
        const bool matters = label != nullptr ? !label->plainText().empty()
                                              : placed.graphic->catchesPointer && listenerAbove(Ref<Node>(placed.node));
        if (!matters || !shows(placed)) {
            continue;
        }
        bool covers = false;
        // Samples every 4 units from the lower corner: a side from 0 to 10 is tested at 0, 4 and
        // 8. A box of no size still gets its one point.
        for (float y = box.min.y; y <= box.max.y && !covers; y += kStep) {
            for (float x = box.min.x; x <= box.max.x && !covers; x += kStep) {
                covers = placed.covers({x, y});
            }
        }
        if (covers) {
            paths.push_back(placed.node->path());
        }
    }
    return paths;
}

// The labels still belong to their nodes, so the pointers must not be kept beyond them.
std::vector<Label*> Sight::labels() const {
    std::vector<Label*> labels;
    for (const PlacedGraphic& placed : hits_.graphics()) {
        auto* label = dynamic_cast<Label*>(placed.graphic);
        if (label != nullptr && !label->text().empty() && shows(placed)) {
            labels.push_back(label);
        }
    }
    return labels;
}

// A target given as a node yields that node, or nothing if it is gone or hidden; `absence` then
// finds the reason.
List<Ref<Node>> Sight::candidates(const Target& target) {
    if (!target.node) {
        return scenes().findNodes(target.name);
    }
    const Ref<Node> node = *target.node;
    return node && node->isVisible() ? List<Ref<Node>>{node} : List<Ref<Node>>();
}

std::string Sight::absence(const Target& target) {
    // This search takes in hidden nodes too, so that "hidden" can be told from "in no open scene".
    const Ref<Node> node = target.node ? *target.node : scenes().findNode(target.name, Search::All);
    if (!node) {
        return target.node ? "has been destroyed" : "is in no open scene";
    }
    Ref<Node> hidden = node;
    // Climbs past nodes that are shown themselves to the one that hides them. For a shown button
    // on a shown panel in a hidden page, that names the page.
    while (hidden->isShown() && hidden->parent()) {
        hidden = hidden->parent();
    }
    return hidden == node ? "is hidden" : "is hidden with " + hidden->path();
}

Aim Sight::aim(const Target& target) const {
    if (const std::optional<Vec2> point = target.point) {
        // A point is taken as it is, even off the stage; only whether something listens there is
        // looked up.
        return {.point = *point, .responds = listenerAt(*point) || hearsCollider(hits_.colliderAt(*point))};
    }
    List<Ref<Node>> nodes = candidates(target);
    if (std::ranges::any_of(nodes, listens)) {
        // Where several nodes share a name, such as a button and its caption, those that listen
        // push out the rest. If none listens, all stay.
        std::erase_if(nodes, std::not_fn(listens));
    }
    Aim best{.obstacle = nodes.empty() ? absence(target) : ""};
    for (const Ref<Node>& node : nodes) {
        Aim next = aimAtNode(*node);
        if (next.responds) {
            return next;
        }
        // The first node always replaces the empty start, so its obstacle is reported if all fail.
        // After that, only a usable aim takes the place of an unusable one.
        if (!best.node || (next && !best)) {
            best = std::move(next);
        }
    }
    return best;
}

Aim Sight::aimAtNode(Node& node) const {
    if (isFlat(node)) {
        return {.node = node, .obstacle = "is scaled to nothing"};
    }
    std::optional<Vec2> onStage;
    std::optional<Vec2> touched;
    for (const Area& area : areasOf(node, hits_)) {
        for (const Vec2 share : probes()) {
            const Vec2 point = area.at(share);
            if (!kStage.contains(point)) {
                continue;
            }
            // Keeps the first point on the stage, for scenery and for naming what covers the node.
            onStage = onStage.value_or(point);
            const Reach reach = reachAt(node, point);
            if (reach == Reach::Heard) {
                // A switched-off control still ends the search with a point, but is marked as not
                // responding.
                return {.point = point, .node = node, .responds = !isSwitchedOff(listenerAbove(node))};
            }
            if (reach == Reach::Touched) {
                touched = touched.value_or(point);
            }
        }
    }

    if (!onStage) {
        return {.node = node, .obstacle = "is off the stage"};
    }
    if (touched || catchesNothing(node)) {
        // No response is promised here: the point touches the node without being heard, or the
        // node is scenery that catches nothing.
        return {.point = touched.value_or(*onStage), .node = node};
    }
    // Asks the kind of hit test that would have found the node, so that the cover named is the one
    // in its way.
    const Ref<Node> cover = node.findBelow<Collider>() ? hits_.colliderAt(*onStage) : hits_.graphicAt(*onStage);
    return {.node = node, .obstacle = cover ? "is covered by " + cover->path() : "lets the pointer through"};
}

Sight::Reach Sight::reachAt(Node& node, Vec2 point) const {
    const Ref<Node> graphic = hits_.graphicAt(point);
    const Ref<Node> listener = listenerAbove(node);
    const bool onGraphic = graphic && graphic->isWithin(node);
    // A caption that lets the pointer through to its button counts as that button.
    const bool onListener = onGraphic || (graphic && node.isWithin(*graphic));
    // Both must lead to the same listener. A point on a close button inside a panel lies within
    // the panel, but the button hears it, so for the panel it is only touched.
    if (listener && onListener && listenerAbove(graphic) == listener) {
        return Reach::Heard;
    }
    const Ref<Node> collider = hits_.colliderAt(point);
    const bool onCollider = collider && (collider->isWithin(node) || node.isWithin(*collider));
    if (onCollider && hearsCollider(collider)) {
        return Reach::Heard;
    }
    // A collider that nothing hears counts as touched only if the node has no pointer listener,
    // which the hit would not get to.
    return onGraphic || (onCollider && !listener) ? Reach::Touched : Reach::Missed;
}

bool Sight::reaches(Node& node, Vec2 point) const {
    return reachAt(node, point) != Reach::Missed;
}

Ref<Node> Sight::listenerAt(Vec2 point) const {
    return listenerAbove(hits_.graphicAt(point));
}

std::vector<Aim> Sight::tappables() const {
    std::vector<Aim> aims;
    for (Scene* scene : scenes().all()) {
        for (const Ref<Node>& node : scene->root().descendants()) {
            // Only nodes that listen themselves are probed. Those that are covered, off the stage
            // or switched off drop out, because their aim does not respond.
            if (Aim found = listens(node) ? aimAtNode(*node) : Aim(); found.responds) {
                aims.push_back(std::move(found));
            }
        }
    }
    return aims;
}

Vec2 Sight::middleOf(Node& node) const {
    return areasOf(node, hits_).front().middle();
}

std::vector<Aim> Sight::dropPlaces() const {
    std::vector<Aim> places;
    for (Scene* scene : scenes().all()) {
        for (const Ref<Node>& node : scene->root().descendants()) {
            if (hearsDrops(*node) || node->get<Collider>()) {
                // Only the middle is tested, and only against the stage: a place that is covered
                // or hidden from view is not sorted out here.
                if (const Vec2 middle = middleOf(*node); kStage.contains(middle)) {
                    places.push_back({.point = middle, .node = node});
                }
            }
        }
    }
    return places;
}

std::vector<Vec2> Sight::landmarks() const {
    std::vector<Vec2> points;
    // Takes every graphic, faint or clipped ones too, so several can give the same point.
    for (const PlacedGraphic& placed : hits_.graphics()) {
        if (const Vec2 middle = areaOf(placed).middle(); kStage.contains(middle)) {
            points.push_back(middle);
        }
    }
    return points;
}

} // namespace playtest
