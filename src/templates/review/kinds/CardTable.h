#pragma once

#include "templates/review/items.h"

namespace lessons {
class Card;
}

namespace lessons::review {

/// Cards that lie face down, among which the child looks for the two that belong to the answer.
class CardTable {
public:
    /// Which cards may lie beside the pair. Either way they are those whose `stt` is 0.
    enum class Decoys { AnyOther, OtherIds };

    explicit CardTable(ReviewGame& game) : game_(game) {}

    /// Deals the cards, and waits for the answer from now on.
    void Choin(int firstSlot, Decoys decoys);
    void open(Node& item);

private:
    List<Ref<Node>> pairAndDecoys(Decoys decoys) const;
    void judgePair(Ref<Node> item);
    void closeCards() const;
    void resetCards();
    /// Brings the pair together and shows what it stands for.
    Routine cardAction(Ref<Node> item);

    ReviewGame& game_;
    List<Ref<Card>> _cards;  ///< Opened since the last judgement.
    bool takesMore_ = false; ///< A pair is being looked at. A further card opens, and shares its fate.
};

} // namespace lessons::review
