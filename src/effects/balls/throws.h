#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A ball that curves away with a sound at every bend, vanishes, and sends its node on `LearnEvent::EVENTITEMSSTEP`.
/// Its node carries an audio channel.
class DotBall final : public Component {
public:
    static void describe(Schema& schema);

    void begin();

    List<Sound> clips;                                              ///< For the first three bends, and for the rest.
    List<Vec3> Pos{{389.2927F, 304.5273F}, {367.3165F, 47.09184F}}; ///< World positions.
    float TimeMove = 1;                                             ///< Seconds.

private:
    void onStart() override;

    Tween flight_;
};

/// The thrower of a `Baket`. The keys W, A, Space, B and Z set its animator's number "run", to try its poses out.
class TestAmin final : public Component {
public:
    /// Is told each stage of a throw, and shows none of them.
    void call(int pose);

private:
    void onFrame() override;
};

/// Throws a basketball at the left or the right hoop, to score or to miss. Its node carries an audio channel.
class Baket final : public Component {
public:
    /// The values of `s`.
    enum Throw { LeftMiss, LeftScore, RightMiss, RightScore };

    Baket();
    static void describe(Schema& schema);

    /// After a run-up, throws the ball from `beginPos` along path `s`.
    void begin();
    /// Throws it now, from where it is.
    void moveDrop(int N);

    Ref<TestAmin> human;
    Ref<Node> ball;
    List<Sound> clips; ///< For the first three bends, and for the rest.
    /// The four paths, in world positions.
    List<Vec3> leftNo, leftYes, rightNo, rightYes;
    float TimeMove = 5; ///< Seconds.
    Vec3 beginPos;
    int s = LeftScore;

private:
    void onStart() override;
};

/// Slides one of several items to a fixed place.
class BakeMoveCart final : public Component {
public:
    static void describe(Schema& schema);

    void PlayMove(int stt);

    List<Ref<Node>> bakes;
    Ref<Node> pos;
};

} // namespace lessons
