#pragma once

#include "templates/itemevent/ShootingLesson.h"

namespace lessons::prestarters0108 {

/// Words of place on three targets: the shooter jumps above the one that the child taps, and a state picture stands
/// by it. The first reveal wakes two hints, which then stay awake.
class PreStarters01_08 final : public ShootingLesson {
public:
    PreStarters01_08();
    static void describe(Schema& schema);

    /// Says the question again and again until the child first taps. Cleared by every tap, for the rest of the lesson.
    bool isLoopSound = false;
    void loopSound();

private:
    /// The hints in `ItemGame`.
    enum Hint { kFirstHint = 4, kSecondHint = 5 };

    void prepare() override;
    void sayQuestion(int asked) override;
    void freshenTurn() override;
    void CheckOnItemGame(Node& item) override;
    void revealHints() override;

    void wakeHints(bool awake);
};

} // namespace lessons::prestarters0108
