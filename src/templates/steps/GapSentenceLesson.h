#pragma once

#include "templates/steps/WordButtonLesson.h"

namespace lessons {

/// Word buttons under a picture and a sentence with a gap. Every right word flies into the same gap, and the review
/// brings each whole sentence back with its picture.
///
/// `contentEnds` holds what is read when a word lands, and after those the same number of clips for the review.
class GapSentenceLesson : public WordButtonLesson {
public:
    static void describe(Schema& schema);

    /// Shows that question's picture and no other.
    void playGame(int stt);

    List<std::string> content;    ///< Each sentence, without its word.
    List<std::string> contentTwo; ///< A second text for each, which every lesson uses in its own way.
    Ref<Label> textPopUp;         ///< The sentence.
    Ref<Label> txtResult;         ///< The gap: dots, and then the word.
    Ref<Node> mainPopup;          ///< What holds the two.
    Ref<Node> Pos;                ///< Where the word lands.
    List<Ref<Node>> actions;      ///< Each question's picture.
    Ref<Node> effect;             ///< Sparkles for a word that the child found.

protected:
    using WordButtonLesson::WordButtonLesson;

    int questionCount() const override { return content.count(); }
    Ref<Node> placeOf(int /*question*/) const override { return Pos; }
    void setStaticBegin() override;
    void askQuestion(int question) override;
    void leaveQuestion(int /*question*/) override { hideSparkle(); }
    void showEnd(int question) override;

    /// The sentence that a question asks: by default its `content`.
    virtual std::string askedSentence(int question) { return content[question]; }
    /// What follows the word in the gap.
    virtual std::string_view gapEnding(bool /*isRevealed*/) const { return "."; }

    /// Writes the word in lower case.
    void fillGap(int question, bool isRevealed = false);
    /// The review's card of a sentence, without hiding the cards before it.
    void bringBackSentence(int question);
    void sparkle();
    void blinkGap();
    void fadeSentence();

    std::string viewContent; ///< The sentence that is asked.

private:
    void showOpen(const std::string& sentence);
    void hideSparkle();
};

} // namespace lessons
