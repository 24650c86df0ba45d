/*
 * Makes a Box2D world agree with the components, steps it once and writes the result back. Owners
 * are placed first, their parts are gathered on proxies, and stale proxies go. Shapes are rebuilt
 * before settings are applied, since the settings read the parts and Box2D recomputes a body's
 * mass when its fixtures or type change. While the world steps, `PreSolve` gathers the touches
 * that `step` returns. Velocities pass through the component each time, so a change made there
 * between steps counts.
 */
#include "engine/physics/Solver.h"

#include "engine/draw/Geometry.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// What a collider without a body keeps; `applySettings` overwrites it on the fixtures of a body.
constexpr float kWallFriction = 0.4F;
constexpr float kLeastMass = 0.0001F;
/// Of a body with no shape, per unit of mass.
constexpr float kLeastInertia = 0.01F;
constexpr float kMostOfAnything = 100'000;
constexpr float kMostBounce = 2;

b2BodyType typeOf(const Body& body) {
    switch (body.type) {
    case Body::Type::Dynamic:
        return b2_dynamicBody;
    case Body::Type::Kinematic:
        return b2_kinematicBody;
    default:
        return b2_staticBody;
    }
}

/// Box2D aborts when its numbers overflow, so none that it is given is beyond `most` or no number at all.
float within(float value, float least, float most = kMostOfAnything) {
    // What is not finite becomes 0, or `least` where that is higher, and not `most`: with limits 0
    // and 2, infinity gives 0 but 5 gives 2.
    return std::isfinite(value) ? std::clamp(value, least, most) : std::max(least, 0.0F);
}

/// Whether a growing local angle turns the node anticlockwise as it is seen.
bool turnsAnticlockwise(const Node& node) {
    // The world area has the sign of all mirroring down to the node. Multiplying by the node's own
    // scales cancels its own part, as a node is turned after it is scaled, so only mirroring by
    // its ancestors makes this false.
    return flatArea(node.worldMatrix()) * node.localScale().x * node.localScale().y >= 0;
}

} // namespace

Solver::Solver() : world_({0, -Body::kGravity}) {
    // A sleeping body would not notice that what it rests on was moved or hidden.
    world_.SetAllowSleeping(false);
    world_.SetContactListener(this);
}

List<Touch> Solver::step(const std::vector<Ref<Body>>& bodies, const List<Participant>& participants, float seconds) {
    for (const Ref<Body>& body : bodies) {
        if (body->simulated) {
            want(*body);
        }
    }
    for (const auto& [collider, body] : participants) {
        // A trigger never enters the world. A collider without a body becomes a static wall of its
        // own. Null also stands for an owner out of reach, whose solid colliders sit out this
        // step.
        Proxy* proxy = collider->isTrigger ? nullptr : body ? want(*body) : want(*collider);
        if (proxy != nullptr) {
            for (const Piece& piece : piecesOf(*collider, proxy->fromWorld * collider->node().worldMatrix())) {
                proxy->wantedParts.push_back({collider, piece});
            }
        }
    }
    dropUnwanted();
    for (Proxy& proxy : proxies_) {
        reshape(proxy);
        if (const auto* body = dynamic_cast<Body*>(proxy.owner.get())) {
            applySettings(proxy, *body);
        }
    }

    world_.Step(seconds, kVelocityIterations, kPositionIterations);

    for (Proxy& proxy : proxies_) {
        proxy.isWanted = false;
        if (auto* body = dynamic_cast<Body*>(proxy.owner.get())) {
            report(proxy, *body);
        }
    }
    return std::exchange(touches_, {});
}

// Box2D calls this within `Step` for touching pairs of fixtures, so colliders of several pieces
// can come up repeatedly. Beyond the limit, pairs are still kept apart but no longer listed.
void Solver::PreSolve(b2Contact* contact, const b2Manifold* /*before*/) {
    const auto colliderOf = [](b2Fixture* fixture) {
        return std::bit_cast<const Part*>(fixture->GetUserData().pointer)->collider;
    };
    const Touch touch{colliderOf(contact->GetFixtureA()), colliderOf(contact->GetFixtureB())};
    if (isOnOverlay(touch.one->node()) != isOnOverlay(touch.other->node())) {
        // Holds for this step only, so it is decided again each time.
        contact->SetEnabled(false);
    } else if (touches_.count() < kMaxTouches && !touches_.contains(touch)) {
        touches_.push_back(touch);
    }
}

Solver::Proxy* Solver::want(Component& owner) {
    auto proxy = std::ranges::find(proxies_, Ref<Component>(owner), &Proxy::owner);
    if (proxy != proxies_.end() && proxy->isWanted) {
        return &*proxy;
    }
    const Matrix pose = owner.node().worldMatrix();
    const float unit = unitOf(owner.node());
    const Vec2 position = pose.origin.xy() / unit;
    if (!isWithinReach(position)) {
        return nullptr;
    }
    if (proxy == proxies_.end()) {
        const b2BodyDef wall;
        proxy = proxies_.insert(proxy, {.owner = owner, .body = world_.CreateBody(&wall)});
    }
    proxy->isWanted = true;
    proxy->unit = unit;
    proxy->startPosition = toBox2d(position);
    proxy->startAngle = within(std::atan2(pose.x.y, pose.x.x), -kMostOfAnything);
    // Takes world points into the body's own frame: move, turn back, shrink. The scale stays in
    // the pieces, as a Box2D body has none. For an unturned overlay body at (300, 200), the point
    // (350, 200) becomes (0.5, 0).
    proxy->fromWorld = flatPose({}, -proxy->startAngle / kRadiansPerDegree, 1 / unit) * Matrix{.origin = -pose.origin};
    proxy->body->SetTransform(proxy->startPosition, proxy->startAngle);
    return &*proxy;
}

void Solver::dropUnwanted() {
    std::erase_if(proxies_, [this](const Proxy& proxy) {
        if (!proxy.isWanted) {
            // The body goes first, because its fixtures point into the proxy's `parts`.
            world_.DestroyBody(proxy.body);
        }
        return !proxy.isWanted;
    });
}

void Solver::reshape(Proxy& proxy) {
    std::list<Part> wanted = std::exchange(proxy.wantedParts, {});
    const auto isSame = [](const Part& a, const Part& b) {
        return a.collider == b.collider && a.piece.isCloseTo(b.piece);
    };
    // The comparison is with the parts in use, so slow growth adds up until it shows. Keeping the
    // fixtures also keeps Box2D's contacts and what it remembers of them.
    if (std::ranges::equal(wanted, proxy.parts, isSame)) {
        return;
    }
    while (b2Fixture* fixture = proxy.body->GetFixtureList()) {
        proxy.body->DestroyFixture(fixture);
    }
    // Only now does no fixture point at the old parts. A list does not move its elements, so the
    // addresses taken below stay good.
    proxy.parts = std::move(wanted);
    for (const Part& part : proxy.parts) {
        const Shape shape(part.piece);
        b2FixtureDef fixture;
        fixture.shape = shape.get();
        fixture.friction = kWallFriction;
        fixture.userData.pointer = std::bit_cast<std::uintptr_t>(&part);
        proxy.body->CreateFixture(&fixture);
    }
}

void Solver::applySettings(Proxy& proxy, const Body& body) {
    b2Body& solid = *proxy.body;
    solid.SetType(typeOf(body));
    solid.SetFixedRotation(body.fixedRotation);
    solid.SetBullet(body.continuous);
    solid.SetGravityScale(within(body.gravityScale, -kMostOfAnything));
    solid.SetLinearDamping(within(body.drag, 0));
    solid.SetAngularDamping(within(body.spinDrag, 0));

    // It turns as a disc would that reaches as far as its shape does.
    float reach = 0;
    for (const Part& part : proxy.parts) {
        for (const Vec2 point : part.piece.points) {
            reach = std::max(reach, length(point) + part.piece.radius);
        }
    }
    const float mass = within(body.mass, kLeastMass);
    // Mass 2 and reach 3 give 2 * 9 / 2 = 9. The centre is the node's origin, wherever the shape
    // lies.
    const b2MassData weight{mass, {0, 0}, mass * std::max(reach * reach / 2, kLeastInertia)};
    solid.SetMassData(&weight);
    for (b2Fixture* fixture = solid.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        fixture->SetFriction(within(body.friction, 0));
        fixture->SetRestitution(within(body.bounce, 0, kMostBounce));
    }

    const Vec2 velocity = body.velocity / proxy.unit;
    solid.SetLinearVelocity(toBox2d(isWithinReach(velocity) ? velocity : Vec2{}));
    solid.SetAngularVelocity(body.fixedRotation ? 0 : within(body.spin, -kMostOfAnything) * kRadiansPerDegree);
}

void Solver::report(const Proxy& proxy, Body& body) {
    const b2Body& solid = *proxy.body;
    const auto inWorld = [&proxy](b2Vec2 v) { return Vec2{v.x, v.y} * proxy.unit; };
    // A static body has no velocity in Box2D, so its component reads zero afterwards.
    body.velocity = inWorld(solid.GetLinearVelocity());
    body.spin = solid.GetAngularVelocity() / kRadiansPerDegree;

    // By differences, so that a body at rest is left exactly where it was put, and rides with a parent that moves.
    Node& node = body.node();
    if (const Vec2 moved = inWorld(solid.GetPosition() - proxy.startPosition); moved != Vec2{}) {
        node.setPosition(node.position() + moved);
    }
    if (const float turned = (solid.GetAngle() - proxy.startAngle) / kRadiansPerDegree; !body.fixedRotation) {
        const float shortest = angleBetween(0, turned);
        node.setLocalRotation(node.localRotation() + Vec3{0, 0, turnsAnticlockwise(node) ? shortest : -shortest});
    }
}

} // namespace engine::physics
