#pragma once

#include "lessons/prestarters/older/kit/moods.h"
#include "lessons/prestarters/older/kit/sounds.h"

namespace lessons::pre05 {

class Game_pre05;

namespace soundPre05 {

/// The family lesson's own copy of the fruit lesson's sound manager.
class SoundManager final : public older::LessonStartedSound {};

} // namespace soundPre05

/// A family member, or the mascot: moods listed as normal, sad, smiling and speaking. A member grows under the pointer
/// and is judged when tapped, while the lesson listens.
class aminalsFeel final : public older::MoodStates {
public:
    aminalsFeel() : MoodStates({0, 1, 2, 3}) {}
    static void describe(Schema& schema);

    Ref<Node> cameraMainClass; ///< Carries the lesson.
    Ref<Game_pre05> game_pre05;

private:
    static constexpr float kGrown = 1.1F;
    static constexpr float kSeconds = 0.5F;

    void onStart() override;
    void onPointerEnter(const Pointer& pointer) override;
    void onPointerExit(const Pointer& pointer) override;
    void onTap(const Pointer& pointer) override;
    bool isLocked() const;
};

/// The start page's button and the replay button.
class btnEvent_pre05 final : public Component {
public:
    static void describe(Schema& schema);

    void StartGame();
    /// Leaves with its own node, and plays the lesson again from its start.
    void Replay();

    Ref<Node> begin;
    Ref<Node> game;
};

/// The instructions, and the voice that reads them.
class Introductions_pre05 final : public Component {
public:
    static void describe(Schema& schema);

    void openIntruction();
    void closeGame();

    Ref<Node> noteBook;
    Ref<AudioChannel> audioMp3;

private:
    void onStart() override { closeGame(); }
};

} // namespace lessons::pre05
