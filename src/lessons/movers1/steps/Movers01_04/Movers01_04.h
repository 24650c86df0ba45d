#pragma once

#include "templates/steps/GapSentenceLesson.h"

namespace lessons::movers0104 {

/// A sentence in a popup and a picture that slides in; the child taps the word that fits, and the popup then shows and
/// reads the whole sentence. The review tints the pictures of the questions that were given away. With a `ControlHeart`
/// no answer is given away, and each miss of the lesson breaks the next heart.
class Movers01_04 final : public GapSentenceLesson {
public:
    Movers01_04();

    static void describe(Schema& schema);

    bool isThreePos = false; ///< Only the right button and two others, at the first buttons' places.
    int NumberView = 3;      ///< How many of those places are kept, at most three.

private:
    void callSettings() override;
    bool hasFailLimit() const override;
    void startBegin() override;
    void askQuestion(int question) override;
    void rewardAnswer(int question) override;
    void noteMiss(int question) override;
    void revealAnswer(int question) override;
    void showAnswer(int question, bool wasFound) override;
    List<Ref<Node>> threeFor(int question) const override;
    List<Vec3> threeSlots() const override { return _oldPos; }
    void slideBoardAway() override;
    StepEnding ending(bool isAllRight) const override;
    void showEnd(int question) override;

    /// Puts the picture beyond the right edge, and slides it back.
    static void slideIn(Ref<Node> picture);

    List<Vec3> _oldPos; ///< The places of the first buttons, for three-button mode.
};

} // namespace lessons::movers0104
