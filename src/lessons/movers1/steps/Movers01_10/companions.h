#pragma once

#include "core/Prelude.h"

// What `Movers01_10` looks for on its own node.
namespace lessons::movers0110 {

/// One figure asks in its bubble and the other answers in its own, either a moment later or, with `check`, once the
/// answer is found.
class controlQuestion final : public Component {
public:
    static void describe(Schema& schema);

    void Play(const std::string& question, const std::string& answer);
    /// The answer comes now, if it waits for this.
    void showOK();

    Ref<Animator> _Question;
    Ref<Animator> _Answer;
    Ref<Label> PopupQuestion;
    Ref<Label> PopupAnswer;
    bool check = false; ///< The answer waits for `showOK`.

private:
    void onStart() override;
    static void speak(const Ref<Animator>& figure);
};

/// A star that lights up on a question's target for a moment, and stays there unseen.
class StarLight final : public Component {
public:
    static void describe(Schema& schema);

    void MakeEffect(int stt);

    List<Ref<Node>> Targets;
    Ref<Node> Star;

private:
    void onStart() override { Star->hide(); }
};

} // namespace lessons::movers0110
