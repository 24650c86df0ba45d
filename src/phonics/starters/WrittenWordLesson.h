#pragma once

#include "phonics/starters/PickLesson.h"

namespace lessons {

/// A pick lesson whose pictures play as their written words: each picture's first child is, or holds, a text, shown
/// while the picture's own graphic is off. A right word shows its picture again as it lands, so that its copies are
/// pictures. The lesson hides `ItemGame[3]` as a turn begins and puts it on the card of a word that lands; the scene
/// decides what it shows.
class WrittenWordLesson : public PickLesson {
protected:
    static constexpr int kCardMark = kParkPoint + 1;

    using PickLesson::PickLesson;

    /// Also writes each picture's word on it.
    void beginSetup() override;
    /// Also turns every picture back into its written word.
    void restoreActive() override;
    void PlayGame() override;
    /// Restarts the speaker, so that each tick is seen from its start.
    void sayWord() override;
    /// The picture, not its word, is copied into the card and onto the board; then `landed`.
    void arrive(Node& item) override;
    /// What a member does with the copy in the card once the word has landed.
    virtual void landed(Node& /*copy*/) {}

private:
    /// Shows the word, or else the picture, of that word's picture. Logs a picture that has no text.
    void showWritten(int word, bool written);
    /// The extra item, or nothing, logged, when the scene lacks it.
    Node* cardMark() const;
};

} // namespace lessons
