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

    List<std::string> _contents;
    List<std::string> _contentAnswers;

private:
    void onStart() final;
};

} // namespace lessons
