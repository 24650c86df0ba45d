#pragma once

#include "templates/steps/WordTapLesson.h"

namespace lessons::movers0211 {

/// The child taps the word that fills the gap of a sentence, and hears it at once. A talking cat (`actionMove`) shows
/// what the sentence is about; two chosen sentences play a sound of their own and put a label beside the sentence. In
/// three-button mode only the right word and two others are offered. In the end the host is told.
class Movers02_11 final : public WordTapLesson {
public:
    Movers02_11();

    static void describe(Schema& schema);

    Ref<Label> txtLeft;         ///< The label beside the sentence.
    Ref<Node> popUpEndLeft;     ///< Pops up at each question of the review.
    List<std::string> choin;    ///< Two sentences with a sound and a label of their own: effects 4 and 5.
    List<std::string> sheAndhe; ///< Their labels.
    bool isChoin = false;       ///< Three-button mode.
    List<Ref<Node>> sceneEnd;   ///< In three-button mode, the cat's pictures in the review.

private:
    void callSettings() override;
    void catAsks(int question) override { sayChoin(question); }
    List<Ref<Node>> threeFor(int question) const override;
    void openEndPage() override;
    void showEnd(int question) override;
    StepEnding ending(bool isAllRight) const override;

    /// The sound and the label of a chosen sentence.
    void sayChoin(int question);
};

} // namespace lessons::movers0211
