#pragma once

#include "core/Prelude.h"
#include "core/config.h"

namespace lessons {

namespace common {

/// A cross or a tick that clears itself. Its first child is the cross and its second the tick.
class check final : public Component {
public:
    static void describe(Schema& schema);

    /// Shows the tick for true. The clearing that an earlier call is waiting for still comes.
    void Movecheck(bool isCheck);
    void none();

    float Delay = config::CHANGE; ///< Seconds on show.

private:
    void onStart() override;
    void showMarks(bool cross, bool tick);
};

} // namespace common

/// Jumps the right/wrong mark onto an answer.
class CheckPos final : public Component {
public:
    static void describe(Schema& schema);

    /// -1, for an answer that has no slot, leaves the mark where it is.
    void PlayToPos(int stt);
    void PlayToTarget(Ref<Node> begin);

    List<Ref<Node>> checkeds; ///< The answers' slots.
    Ref<Node> check;          ///< The mark.
    int type = 0;             ///< Any other value switches `PlayToPos` off.
};

/// Shows a marker on one of several places for a few seconds.
class ControlViewEffect final : public Component {
public:
    static void describe(Schema& schema);

    void PlayToPos(int stt);

    Ref<Node> effect; ///< Hidden at the start.
    List<Ref<Node>> POSs;

private:
    void onStart() override;
};

/// A heart counter that throbs and sheds a drop when a life is lost.
class HeartDrop final : public Component {
public:
    static void describe(Schema& schema);

    void play();

    Vec3 oldPos;            ///< Where the drop falls to: its place at the start.
    List<Ref<Node>> childs; ///< The heart and the drop. Unless the scene names them, the node's first two children.
    Vec3 oldScale{1, 1, 1}; ///< Saved at the start.

private:
    void onStart() override;
};

} // namespace lessons
