#pragma once

#include "core/Prelude.h"
#include "engine/scene/Template.h"
#include "engine/ui/Polyline.h"

// Lines that draw themselves or follow something. Each drives a polyline, on its own node unless it says otherwise.
namespace lessons {

/// Runs through the local positions of some nodes, wherever they move.
class UILine final : public Component {
public:
    static void describe(Schema& schema);

    List<Ref<Node>> tranforms;
    Ref<Polyline> _UILineRenderer;

private:
    void onCreate() override;
    void onStart() override { follow(); }
    void onLateFrame() override { follow(); }

    void follow();
};

/// Glides to a fixed spot when the scene starts, and can be bent into a triangle.
class Line final : public Component {
public:
    /// Four points, of which the last closes the outline.
    void DrawTriangle(const List<Vec3>& positions);

    Ref<Polyline> line;

private:
    void onStart() override;
};

/// Grows from its first point to its last, a leg at a time.
class LineAnimator final : public Component {
public:
    static void describe(Schema& schema);

    float animationDuration = 5; ///< Shared among the points, not the legs, so the line is done one share sooner.
    Ref<Polyline> lineRenderer;
    List<Vec3> linePoints; ///< As authored.
    int pointsCount = 0;

private:
    void onStart() override;

    Routine grow();
};

/// Draws one long line after the finger, on a copy of a template.
class DrawManager final : public Component {
public:
    static void describe(Schema& schema);

    Template drawingPrefab;
    Ref<Polyline> lineRenderer; ///< The copy's.

private:
    void onStart() override;
    void onFrame() override;
};

/// Draws a wave, and keeps a bead on the point of it that is nearest to the pointer.
class PointFollowPath final : public Component {
public:
    static void describe(Schema& schema);

    Ref<Node> circleSprite;
    Ref<Polyline> _lr;

private:
    void onStart() override;
    void onFrame() override;
};

/// A marker that scenes may carry. It does nothing.
class MaskLineRender final : public Component {};

} // namespace lessons
