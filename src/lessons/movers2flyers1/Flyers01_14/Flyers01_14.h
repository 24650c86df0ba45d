#pragma once

#include "templates/itemevent/GunShotLesson.h"

namespace engine {
class Camera;
}

namespace lessons::flyers01_14 {

class cloudFly;

/// A sentence is said under its picture, and the child shoots the target that carries it while a cloud carries the
/// targets across the sky. A shot stops the cloud; a right one hides it, and the sentence flies from the finger.
class Flyers01_14 final : public GunShotLesson {
public:
    Flyers01_14();
    static void describe(Schema& schema);

    Ref<Camera> camera; ///< Where the child's finger is, for the flying sentence.

private:
    static GunShotPace pace();

    void ask(int asked) override;
    Ref<Node> rightTarget(int asked) const override { return targets()[asked]->node(); }
    void fly(Ref<Node> target) override;
    void revealShot(Ref<Node> target) override;
    void showAnswer(int asked) override;
    void showResults(const List<int>& ListEnds) override;

    void shotFired() override;
    void triesAgain() override;

    Ref<cloudFly> clouds() const;
    void hideCloud();
};

} // namespace lessons::flyers01_14
