#pragma once

#include "templates/steps/WordButtonLesson.h"

namespace lessons {

/// Word buttons under a scene that has a place for each of them. The child reads a sentence and taps its word, and in
/// the review a card pops up for each sentence.
class PlacedWordLesson : public WordButtonLesson {
public:
    static void describe(Schema& schema);

    List<std::string> wordsFulls; ///< Each question's whole sentence.
    List<Ref<Node>> Pos;          ///< Each button's place in the scene.
    Ref<Label> txtPopup;          ///< Shows the sentence that is asked.

protected:
    using WordButtonLesson::WordButtonLesson;

    static constexpr float kMarkJumpSeconds = 0.01F;

    Ref<Node> placeOf(int question) const override { return Pos[question]; }
    void askQuestion(int question) override;
    void hideReviewPictures() override;
    /// What is said and written as a card pops up.
    virtual void tellCard(int question) { _soundManager->playbegin(question); }

    Vec3 scaleEnd = Vec3::all(1.6F); ///< How far a card swells.

private:
    void showEnd(int question) override;
    void showEndTryAgain(int question) override;
    void popCard(int question, float swellSeconds);
};

} // namespace lessons
