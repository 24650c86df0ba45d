#pragma once

#include "core/Prelude.h"
#include "engine/ui/Polyline.h"

namespace lessons {

/// What the claw is doing: swinging at rest, shooting out or coming back.
enum class TypeDig { Stop, Go, Back };

/// The claw's arm. It swings like a pendulum while the claw rests, and draws the line to the tip. Catchable things find
/// it by its node's name, "LineTip".
class LineTip final : public Component {
public:
    static void describe(Schema& schema);

    /// Aims at one of `_rotations`. It holds only while the arm does not swing.
    void setRotation(int stt);

    Ref<Node> Tip;       ///< The first child, unless the scene names another.
    float speed = 5;     ///< Of the swing, in radians a second. 0 holds it still.
    float angleMax = 70; ///< Degrees to each side.
    TypeDig typeAction = TypeDig::Stop;
    Ref<Node> Neo; ///< The pivot: the parent, unless the scene names another.
    Ref<Polyline> lineRenderer;
    List<float> _rotations{-28, -5, 26.2F};

private:
    void onCreate() override;
    void onFixedStep() override;
    void onLateFrame() override;
};

} // namespace lessons
