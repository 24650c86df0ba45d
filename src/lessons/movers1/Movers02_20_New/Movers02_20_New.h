#pragma once

#include "templates/itemevent/BoardLesson.h"

namespace lessons {
class FlipFlopCard;
}

namespace lessons::movers02_20_new {

/// Memory pairs. Two rows of cards lie face down: the upper faces carry the content's words and the lower ones their
/// partners. The child turns two cards, each read out as it shows; a pair flies away and its picture is shown, and
/// the next deal moves the upper cards to one another's places. Two cards that do not belong together turn back.
class Movers02_20_New final : public BoardLesson {
public:
    Movers02_20_New();
    static void describe(Schema& schema);

    /// Writes the faces, and from the second deal on moves the upper cards to one another's places.
    void setcontents();
    /// Reads an upper card's word, or a lower card's.
    void readSound(bool upper, int i);

    Vec3 posBegin;      ///< Where a found pair flies, in the cards' parent.
    int _countCard = 0; ///< Cards turned in this try.
    List<Ref<Node>> _tranGame;
    List<Ref<Node>> _gameCurrent; ///< The first and the second card of this try.

    static constexpr float kVerdictSeconds = config::CHANGE; ///< From the second card to the verdict.

private:
    void PlayGame() override;
    void CheckOnItemGame(Node& item) override;
    void showResults(const List<int>& ListEnds) override;

    void judge();
    void turnBack();
    void takePair(int pair);

    int pairCount() const { return content().contents.count(); }
    FlipFlopCard& card(int index) const;
    static Label& faceOf(const Node& card) { return labelOf(card.child(1).child(0)); }
};

} // namespace lessons::movers02_20_new
