#pragma once

#include "core/Prelude.h"

// What `Movers01_10` looks for on its own node.
namespace lessons::movers0110 {

/// Two figures with a bubble each: one asks the question, and the other answers it, by itself a moment later or once
/// the answer has been found.
class controlQuestion final : public Component {
public:
    static void describe(Schema& schema);

    /// Both bubbles vanish; the first figure asks, and unless `check` is set the second answers 2.5 s later.
    void Play(const std::string& question, const std::string& answer);
    /// With `check` set, the second figure answers now.
    void showOK();

    Ref<Animator> _Question;
    Ref<Animator> _Answer;
    Ref<Label> PopupQuestion;
    Ref<Label> PopupAnswer;
    bool check = false; ///< The answer waits until it is found.

private:
    void onStart() override;
    static void speak(const Ref<Animator>& figure);
};

/// A star that lights up for a moment on the place of a question's answer.
class StarLight final : public Component {
public:
    static void describe(Schema& schema);

    void MakeEffect(int stt);

    List<Ref<Node>> Targets; ///< A place for each question.
    Ref<Node> Star;

private:
    void onStart() override;
};

} // namespace lessons::movers0110
