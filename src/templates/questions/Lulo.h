#pragma once

#include "core/Prelude.h"
#include "engine/animation/Skeleton.h"

namespace lessons {

/// The mascot who asks the questions. Its first child is the skeleton, and its second the speech bubble.
class Lulo final : public Component {
public:
    static void describe(Schema& schema);

    void start() { play(kStanding, Skeleton::kAsAuthored); }
    void smile();
    void sad() { play(kSad, 1); }
    void jump() { play(kJumping, 1); }
    void Speak(const std::string& text);

    /// Its animations: standing, smiling, sad, speaking and, if the scene adds a fifth, jumping.
    List<std::string> feel{"stand", "right", "buon", "chao_noi"};
    bool isLoopSmile = false; ///< Smiles on until it is told to stand again.

private:
    enum Mood { kStanding, kSmiling, kSad, kSpeaking, kJumping };

    void onCreate() override { skeleton_ = node().child(0).get<Skeleton>(); }
    void play(Mood mood, int plays);

    Ref<Skeleton> skeleton_;
};

} // namespace lessons
