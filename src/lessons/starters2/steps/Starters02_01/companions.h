#pragma once

#include "core/Prelude.h"

// What `Starters02_01` looks for on its own node.
namespace lessons::starters0201 {

/// A talking cat with a speech bubble, and a picture of what each question is about.
class actionMove final : public Component {
public:
    static void describe(Schema& schema);

    /// Hides the other pictures and shows that one, or leaves it to a `DelayScene`; the cat pops in and talks.
    void playGame(int i);
    void Speak();
    /// The cat stands still where it is.
    void StopSpeak();

    Ref<Node> catSpeak; ///< Its animator has the talking loop "catWhite".
    Ref<Node> popup;    ///< The cat's bubble.
    List<Ref<Node>> actions;

private:
    void onStart() override;
};

/// Holds a question's picture back until the question is done.
class DelayScene final : public Component {
public:
    static void describe(Schema& schema);

    void showGame();
    void hideGame();

    Ref<Node> gameShow; ///< Set by the `actionMove`.
};

/// A clock face that shows the time of each question.
class controlClock final : public Component {
public:
    static void describe(Schema& schema);

    void PlayClock(int i);

    Ref<Animator> check;
    List<std::string> nameClock; ///< The animator's state for each question.
};

} // namespace lessons::starters0201
