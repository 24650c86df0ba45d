#pragma once

#include "templates/sentenceboard/SentenceBoard.h"

namespace lessons::flyers01_20 {

/// What the two-word version changes.
struct Flyers01_20Variant {
    float secondWordSeconds = config::MOVE; ///< The glide of a word of the second row.
    bool readsTwice = true;                 ///< Each question is read in two parts, and so is a right answer's reply.
    float replyAfterReading = 7;
};

/// A sentence board on which both rows of tiles hold the same words. The answer is a word of the second row followed
/// by a choice from the panel; the arrow beside each picture turns with the way that the run has drawn.
class Flyers01_20 : public SentenceBoard {
public:
    explicit Flyers01_20(Flyers01_20Variant variant = {});

protected:
    /// The entries of `ItemGame` that mean something else here.
    enum OwnItem { kReplyText = kSentenceFrame + 1 };

    TapTable taps() override;
    std::string secondRowWord(int tile) const override { return content().btnWords[tile]; }
    void showQuestion(int asked) override;
    void promptQuestion(int asked) override;
    void landSecondWord(const std::string& word) override;
    std::string givenAnswer() const override;
    void showSentence(int asked) override;
    void readSentence(int asked) override;
    void showResults(const List<int>& ListEnds) override;

    virtual void chooseEnding(const Node& choice);

private:
    Flyers01_20Variant variant_;
};

} // namespace lessons::flyers01_20
