#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"

#include <list>

namespace engine::physics {

/// Moves bodies and keeps solids apart. The components are the only truth: before each step the Box2D world is made to
/// match them, and after it they are told how far they moved. No component is called from here.
class Solver final : private b2ContactListener {
public:
    Solver();

    /// Returns the pairs of solid colliders that touched during the step.
    List<Touch> step(const std::vector<Ref<Body>>& bodies, const List<Participant>& participants, float seconds);

private:
    struct Part {
        Ref<Collider> collider;
        Piece piece;
    };

    /// The Box2D body that stands for a `Body`, or for a collider that has none.
    struct Proxy {
        Ref<Component> owner;
        b2Body* body = nullptr;
        bool isWanted = false;
        float unit = 1;
        b2Vec2 startPosition{0, 0};
        float startAngle = 0;
        Matrix fromWorld;
        std::list<Part> parts; ///< One for each fixture, which points at it.
        std::list<Part> wantedParts;
    };

    void PreSolve(b2Contact* contact, const b2Manifold* before) override;

    /// Makes or finds the owner's proxy, and places it once a step. Nothing for an owner that is out of reach.
    Proxy* want(Component& owner);
    void dropUnwanted();
    static void reshape(Proxy& proxy);
    static void applySettings(Proxy& proxy, const Body& body);
    static void report(const Proxy& proxy, Body& body);

    b2World world_;
    std::list<Proxy> proxies_;
    List<Touch> touches_;
};

} // namespace engine::physics
