#pragma once

#include "lessons/prestarters/older/kit/drag.h"
#include "lessons/prestarters/older/kit/moods.h"

namespace lessons::transport::Drag {

/// A vehicle's looks as it drives: animator states that the scene names, by number.
class Transportation final : public Component {
public:
    static void describe(Schema& schema);

    void setStatic(int i);

    List<std::string> statics;
    Ref<Animator> anim;

private:
    void onStart() override;
};

/// A vehicle that the child drags onto its street. Once there it stays; at the end of the lesson it shrinks and drives
/// along its street for good, straight across or round a curved loop.
class DragTransport final : public older::HeldDrag {
public:
    static constexpr int PLANESPEED = 4;
    static constexpr int MOTORSPEED = 12;
    static constexpr int BIKESPEAD = 28;
    static constexpr int BUSSPEED = 8;
    static constexpr int CARSPEED = 10;
    static constexpr int TRUCKSPEED = 11;

    static void describe(Schema& schema);

    /// Parks it on its street for good.
    void showTransport();
    /// The end of the lesson: it shrinks and drives.
    void activeTransport();
    void moveTransport();
    void choinLine(int type);
    void TranSportTypeOne();
    void TranSportTypeTwo();
    void TranSportTypeThree();
    /// The way it drives on a straight street, from the street it was dropped on.
    void takeDirection(std::string_view street);

    Ref<Node> street;   ///< Where it is parked once placed.
    Ref<Node> hideDrag; ///< Shown from its first drag on.
    bool _ilock = true; ///< It can be dragged until it is placed.
    bool checkDrag = false;
    std::string Line; ///< The street it was dropped on.
    int dir = 1;
    int speed = 0;          ///< Seconds of one drive, by the vehicle's name.
    float TOTALLINE = 1080; ///< The length of a straight drive.
    List<Ref<Node>> pos;    ///< The first marks the end of a straight drive.
    Vec3 beginScale;
    Ref<Transportation> transportation;
    List<Vec3> _vectorLinesLoop;

private:
    static constexpr float kShrink = 0.6F;
    static constexpr float kShrinkSeconds = 0.5F;
    static constexpr float kMoveSeconds = 1;
    static constexpr int kPasses = 3;

    void onCreate() override;
    bool mayDrag() const override;
    void onAnyBegin() override;
    void onBegan() override;
    void onEnded() override;
    /// The drive runs in the street's space, whose origin the scene puts at the middle of the stage.
    Tween drivePath(List<Vec3> points, float seconds);
};

/// A thing that can be dragged but is never a vehicle of the lesson: wherever it is let go, it is a miss.
class DragNoneMove final : public older::HeldDrag {
public:
    static void describe(Schema& schema);

    Ref<Node> hideDrag; ///< Shown while it is dragged.

private:
    bool mayDrag() const override { return true; }
    void onBegan() override;
    void onEnded() override;
};

/// A street. It takes the vehicle wanted in this turn, and only that street takes it.
class DropZone final : public Component {
    void onPointerDrop(const Pointer& pointer) override;
};

/// The tick or the cross beside the street, out of sight from its creation.
class checkMusic final : public older::AnswerMark {
public:
    checkMusic() : AnswerMark(true) {}
};

/// A word that swells three times as it first appears, and then turns red or yellow.
class changeColor final : public Component {
public:
    Ref<Label> _txtText;

private:
    static constexpr float kSwell = 1.5F;
    static constexpr int kSwells = 3;

    void onStart() override;
};

} // namespace lessons::transport::Drag
