#pragma once

#include "templates/steps/SentenceStepLesson.h"

namespace lessons::starters0215 {

/// The sentence lesson with a cart: each answer's picture rides into it and back, the animal that wanted it appears
/// with a star, and a clock may count the lesson's time down. Taps say nothing, and only an all-found run is reported.
class Starters02_15_New final : public SentenceStepLesson {
public:
    Starters02_15_New();

    static void describe(Schema& schema);

    float DelayChangeScene = config::CHANGE; ///< From an answer, or from giving it up, to the next step.

private:
    void startBegin() override;
    void echoTap(int /*question*/) override {}
    void rewardAnswer(int question) override;
    void revealAnswer(int question) override;
    void markTapped(bool isRight) override;
    void showAnswer(int question, bool wasFound) override;
    ButtonFlight flightOf(int question, bool wasFound) const override;
    void openEndPage() override;
    void tellCard(int question) override;

    /// With a cart, the object of the first place answers for every tapped one, and the tapped one stays put.
    Ref<Node> standIn() const;
};

} // namespace lessons::starters0215
