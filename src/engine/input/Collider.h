#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A flat shape in its node's space, for the pointer and for physics. A disabled or hidden one is not there.
class Collider : public Component {
public:
    static void describe(Schema& schema);

    /// `local` is a point of the node's space.
    virtual bool contains(Vec2 local) const = 0;
    /// The upright rectangle round the shape, in the node's space.
    virtual Box bounds() const = 0;

    Vec2 offset;
    bool isTrigger = false; ///< Reports overlaps and stops nothing.

protected:
    /// What the node covers: its rectangle or, when it has no size, its sprite.
    Box nodeBounds() const;

private:
    void onShow() override;
};

class BoxCollider final : public Collider {
public:
    static void describe(Schema& schema);

    bool contains(Vec2 local) const override;
    Box bounds() const override;

    Vec2 size; ///< Zero for what the node covers.
};

class CircleCollider final : public Collider {
public:
    static void describe(Schema& schema);

    bool contains(Vec2 local) const override;
    Box bounds() const override;

    float radius = 0; ///< Zero for half the longer side of what the node covers.
};

class PolygonCollider final : public Collider {
public:
    static void describe(Schema& schema);

    bool contains(Vec2 local) const override;
    Box bounds() const override;

    List<Vec2> points; ///< The corners in either order. It may be concave.
};

/// An open line through points. Bodies bump into it from either side; the pointer never hits it.
class EdgeCollider final : public Collider {
public:
    static void describe(Schema& schema);

    bool contains(Vec2 /*local*/) const override { return false; }
    Box bounds() const override;

    List<Vec2> points;
};

} // namespace engine
