#pragma once

#include "core/sound/SoundMain.h"
#include "effects/boards/ResultBoard.h"

namespace lessons {

/// A board with an authored card for each item. The cards of the right answers pop up in turn.
class CardBoard : public ResultBoard {
public:
    static void describe(Schema& schema);

    /// Called once, by the lesson. The two lists of texts go by item.
    void PlayEnd(const List<int>& ListEnds, const List<std::string>& contents, const List<std::string>& contentAnswer);

    List<Ref<Node>> ItemEnds; ///< The cards, by item.
    Ref<SoundMain> soundEnd;
    Ref<Label> txtReplay;

protected:
    using ResultBoard::ResultBoard;

    /// Readies the cards when the board starts: by default they shrink to nothing.
    virtual void prepareCards();
    virtual void setCaption() { txtReplay->setText(captionFor(ItemEnds.count())); }
    /// Pops the item's card; its step runs when the card has swollen.
    void scheduleStep(int item, float seconds) override;

    /// "Play Again" only when there were more right answers than there are cards.
    const char* captionOfSurplus() const {
        return _ListEnds.count() > ItemEnds.count() ? config::PlAYAGAIN : config::REPlAY;
    }
    /// Hides the cards of all right answers, then shows this one.
    void showCard(int item);
    /// A second label, if there is one, shows the item's answer now, and its closing narration comes after that share
    /// of `TIMEWAIT`. Advances.
    void answerAfter(float share, int item);

    static constexpr float kEarlyAnswer = 0.4F;
    static constexpr float kLateAnswer = config::Delay;

    List<std::string> _contents;
    List<std::string> _contentAnswers;

private:
    void onStart() final;
};

} // namespace lessons
