#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A card that teaches the swipes: a guide drops in, and pointing hands show each swipe while a voice explains it.
class BeginTween final : public Component {
public:
    enum Kind { kGreeting, kThreeSwipes, kReminder };

    static void describe(Schema& schema);

    /// Runs when the component starts, and each time the card becomes the present one.
    void Start();
    void Begin() { Start(); }
    /// Right, down and then left.
    void help();
    void welcome();
    void playSound(Sound clip);
    /// Lifts the guide and the first pointer out of sight, from where they drop in.
    void common();

    /// The guide's holder, then the pointers for left, down and right. A pointer's child 1 flashes as its hint starts.
    List<Ref<Node>> MoveA;
    List<Sound> clips;
    Ref<AudioChannel> audio;
    int Type = kGreeting; ///< With any other number than a `Kind`, the card stands still.

private:
    void onCreate() override;
    void onStart() override { Start(); }

    void dropIn(int part, float afterSeconds);
    void stopPointers();
    /// Shows that pointer alone, and sends it on its way.
    Tween point(int pointer);
    Tween explain(int pointer, int clip);
    /// Plays the clip once the channel has said what it says: the greeting's words follow one another closer than
    /// they last.
    void sayInTurn(Sound clip);
    Routine awaitAudio(Sound clip);

    List<Vec3> homes_;
};

} // namespace lessons
