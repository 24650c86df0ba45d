/*
 * Runs one physics step: it gathers the colliders that take part, lets the solver move the bodies,
 * finds the overlaps of triggers, and tells components what began, lasted or ended. The touches
 * told of are kept in `collisions_` and `overlaps_`, and comparing them with the next step's
 * yields the enter, stay and exit calls. Those calls may remove nodes or components, so references
 * are checked again before use. Limits on bodies, pieces and touches bound the work of a step.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Log.h"
#include "engine/physics/Solver.h"
#include "engine/physics/queries.h"
#include "engine/scene/Lifecycle.h"
#include "engine/time/Clock.h"

#include <ranges>

namespace engine {
namespace {

using physics::Participant;
using physics::Touch;
using Call = void (Component::*)(Node&);

// A null call means that nobody is told, as with collisions that last.
struct Calls {
    Call enter;
    Call stay;
    Call exit;
};
constexpr Calls kCollisionCalls{&Component::onCollisionEnter, nullptr, &Component::onCollisionExit};
constexpr Calls kTriggerCalls{&Component::onTriggerEnter, &Component::onTriggerStay, &Component::onTriggerExit};

Ref<Body> bodyOf(const Collider& collider) {
    return collider.node().findAbove<Body>();
}

// Counts towards `kMaxPieces`: a polygon or edge line of 5 points counts 5, any other collider 1.
int piecesIn(const Collider& collider) {
    if (const auto* polygon = dynamic_cast<const PolygonCollider*>(&collider)) {
        return polygon->points.count();
    }
    const auto* line = dynamic_cast<const EdgeCollider*>(&collider);
    return line != nullptr ? line->points.count() : 1;
}

void switchOff(Component& component) {
    logError(component.location(), ": there is too much for physics to move, and this is switched off");
    component.setEnabled(false);
}

bool areApart(Box a, Box b) {
    return a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y;
}

// Two walls both lack a body, which does not make them belong together.
bool belongTogether(const Participant& a, const Participant& b) {
    return &a.collider->node() == &b.collider->node() || (a.body && a.body == b.body);
}

List<Touch> overlapsOfTriggers(const List<Participant>& participants) {
    List<Box> bounds;
    for (const Participant& each : participants) {
        bounds.push_back(physics::worldBounds(*each.collider));
    }
    List<Touch> found;
    for (int i = 0; i < participants.count(); ++i) {
        // Starting at i + 1 tries each pair once. Past `kMaxTouches` further overlaps go
        // unreported.
        for (int j = i + 1; j < participants.count() && found.count() < physics::kMaxTouches; ++j) {
            const Participant& a = participants[i];
            const Participant& b = participants[j];
            // The cheap tests come first, so the exact overlap is worked out only for pairs whose
            // bounds meet.
            if ((a.collider->isTrigger || b.collider->isTrigger) && !areApart(bounds[i], bounds[j]) &&
                !belongTogether(a, b) && physics::overlap(*a.collider, *b.collider)) {
                found.push_back({a.collider, b.collider});
            }
        }
    }
    return found;
}

void tellSide(Ref<Collider> side, Ref<Node> other, Call call) {
    if (!side) {
        return;
    }
    // Listeners are gathered before any is called, from the collider's node and then from its
    // body's, if that is another node.
    List<Ref<Component>> listeners = side->node().getAll<Component>();
    if (const Ref<Body> body = bodyOf(*side); body && &body->node() != &side->node()) {
        const auto more = body->node().getAll<Component>();
        listeners.insert(listeners.end(), more.begin(), more.end());
    }
    for (const Ref<Component>& listener : listeners) {
        // Asked before each call, since the listener before may have removed this one or the other
        // node.
        if (listener && listener->isLive() && other) {
            guarded(*listener, [&] { ((*listener).*call)(*other); });
        }
    }
}

void tellBoth(const Touch& touch, Call call) {
    // Taken before the first call, which may end `touch.one`; the second side could not reach its
    // node after that.
    const Ref<Node> one = touch.one->node();
    tellSide(touch.one, touch.other->node(), call);
    tellSide(touch.other, one, call);
}

/// Tells what has changed, and returns the touches that were told of. An earlier call may have ended a later touch.
List<Touch> tellChanges(const List<Touch>& before, const List<Touch>& now, const Calls& calls) {
    // Exits are told before any enter. A touch that lost one of its colliders gets no exit.
    for (const Touch& touch : before) {
        if (touch.one && touch.other && !now.contains(touch)) {
            tellBoth(touch, calls.exit);
        }
    }
    List<Touch> told;
    for (const Touch& touch : now) {
        const bool isNew = !before.contains(touch);
        const bool holds = touch.one && touch.other && touch.one->isLive() && touch.other->isLive();
        // A new touch that ended before its enter is not recorded, so no exit follows without an
        // enter. An old one is kept even if a collider is no longer live, so that its exit can
        // still come in a later step.
        if (holds || !isNew) {
            told.push_back(touch);
        }
        if (const Call call = isNew ? calls.enter : calls.stay; holds && call != nullptr) {
            tellBoth(touch, call);
        }
    }
    return told;
}

} // namespace

Physics::Physics() = default;

Physics::~Physics() = default;

List<Participant> Physics::participants() {
    List<Participant> found;
    int pieces = 0;
    for (const Ref<Collider>& collider : colliders.members()) {
        const Ref<Body> body = bodyOf(*collider);
        // Colliders of a body that is left out are left out too, instead of turning into walls.
        if (body && !(body->simulated && body->isLive())) {
            continue;
        }
        // Only the collider that would pass the limit is switched off; a smaller one after it may
        // still fit.
        if (const int more = piecesIn(*collider); pieces + more > physics::kMaxPieces) {
            switchOff(*collider);
        } else {
            pieces += more;
            found.push_back({collider, body});
        }
    }
    return found;
}

void Physics::stepPhysics() {
    const bool hasBodies = !bodies.members().empty();
    const bool hasTriggers = std::ranges::any_of(colliders.members(), &Collider::isTrigger);
    if (!hasBodies) {
        solver_.reset();
    }
    // Touches left from the last step keep this going once more, so that their exits are told.
    if (!hasBodies && !hasTriggers && collisions_.empty() && overlaps_.empty()) {
        return;
    }
    // No component hears of a touch before it has started.
    systemOf<Lifecycle>().startPending();

    // Bodies past the limit are switched off before `participants` asks which bodies are live.
    for (const Ref<Body>& body : bodies.members() | std::views::drop(physics::kMaxBodies)) {
        switchOff(*body);
    }
    const List<Participant> present = participants();
    List<Touch> collisions;
    if (hasBodies) {
        if (!solver_) {
            solver_ = std::make_unique<physics::Solver>();
        }
        collisions = solver_->step(bodies.members(), present, gameClock().frameSeconds());
    }
    // Both lists are complete before any component is told, so what a listener changes does not
    // alter this step's touches.
    const List<Touch> overlaps = hasTriggers ? overlapsOfTriggers(present) : List<Touch>();
    collisions_ = tellChanges(collisions_, collisions, kCollisionCalls);
    overlaps_ = tellChanges(overlaps_, overlaps, kTriggerCalls);
}

} // namespace engine
