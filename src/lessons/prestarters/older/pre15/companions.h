#pragma once

#include "core/ShuffleArray.h"
#include "lessons/prestarters/older/kit/drag.h"
#include "lessons/prestarters/older/kit/moods.h"
#include "lessons/prestarters/older/kit/sounds.h"

namespace lessons::pre15 {

/// A person's head, whose moods the scene lists as normal, smiling and sad.
class BabyStatic final : public older::MoodStates {
public:
    BabyStatic() : MoodStates({0, 2, 1, kNone}) {}
};

/// The tick or the cross over the person. The lesson hides it as it starts.
class checkJob final : public older::AnswerMark {
public:
    checkJob() : AnswerMark(false) {}
};

/// Music, effects and the job words. Its music button silences everything and its other button the words.
class SoundManager final : public older::VoiceMutingSound {};

/// The lesson's shuffle: the shared one.
class ShuffleArrayPre15 final : public Component {
public:
    static List<int> Shuffle(List<int>& items) { return ShuffleArray::Shuffle(items); }
};

namespace DragDrog {

/// A word label that the child drags onto the person. Let go on the person, it is judged; anywhere else, it goes home.
class DragButton final : public older::HeldDrag {
public:
    static void describe(Schema& schema);

    /// Flies home and back to its resting size, then opens the input.
    void comBack();

    Ref<Node> targetTransform; ///< The person's area, where a label that is let go lands.

private:
    static constexpr float kSeconds = 0.5F;
    static constexpr float kWrongHomeAfter = 1;
    static constexpr Vec3 kLanding{32, -15, 0};

    bool mayDrag() const override;
    void onBegan() override;
    void onEnded() override;
};

/// The person's area. Any drop on it is named on the bus.
class Slot final : public Component {
    void onPointerDrop(const Pointer& pointer) override;
};

} // namespace DragDrog

} // namespace lessons::pre15
