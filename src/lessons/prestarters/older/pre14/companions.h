#pragma once

#include "core/sound/ThreeSourceSound.h"
#include "lessons/prestarters/older/kit/moods.h"
#include "lessons/prestarters/older/kit/relays.h"

namespace lessons::pre14 {

/// The mascot's moods, listed in the scene as normal, sad, smiling and speaking.
class BabyStatic final : public older::MoodStates {
public:
    BabyStatic() : MoodStates({0, 1, 2, 3}) {}
    static void describe(Schema& schema);
};

/// Music, effects and the animals' voices. Its music button silences everything and its other button the voices.
class SoundManagerPre14 final : public ThreeSourceSound {
public:
    SoundManagerPre14() : ThreeSourceSound({.scope = MuteScope::kMusicAndAll, .setsUpAtCreation = true}) {}
    static void describe(Schema& schema);
};

/// The help popup of the start screen, whose buttons also start and replay the lesson.
class IntroPre14 final : public older::IntroRelay {
public:
    static void describe(Schema& schema);

    void OpenIntro() { openWith("runSoundHelp"); }
    void closeIntro() { closeWith({}); }
    void StartGame();
    void ReplayGame();
};

/// An animal that the child taps. It grows a little under the pointer and says its sound, while the lesson listens.
class Pre14Click final : public Component {
public:
    static constexpr float kGrowth = 1.05F;
    static constexpr float kSeconds = 0.5F;

    float vScale = 1; ///< Its own scale, read at creation.

private:
    void onCreate() override;
    void onPointerEnter(const Pointer& pointer) override;
    void onPointerExit(const Pointer& pointer) override;
    void onTap(const Pointer& pointer) override;
};

/// The hint arrow, which bounces a few times the first time it is shown.
class controlArrowPre14 final : public Component {
public:
    static void describe(Schema& schema);

    void moveLoop();

private:
    static constexpr float kDrop = 5;
    static constexpr int kBounces = 3;

    void onStart() override { moveLoop(); }
};

} // namespace lessons::pre14
