/*
 * Deals cards face down on the game's slots, opens those that are tapped and judges them two at a
 * time. Choin starts a round, open collects the tapped cards in _cards, and the second one leads
 * to judgePair. A right pair runs cardAction, which ends in the game's judgement; a wrong one is
 * judged, closed and laid face down again. These timed steps read _cards as they go, so the list
 * must stay filled until they are through.
 */
#include "templates/review/kinds/CardTable.h"

#include "effects/cards/flipCards.h"
#include "engine/animation/Particles.h"
#include "templates/review/ReviewGame.h"

#include <algorithm>

namespace lessons::review {
namespace {

constexpr int kPair = 2;
constexpr float kLookSeconds = config::CHANGE - config::MOVE;

/// A turn that is still under way would leave the card showing the wrong face.
void layFaceDown(Card& card) {
    for (const Ref<Node>& face : card.cards) {
        tween::cancel(face);
    }
    card.Reset();
}

} // namespace

void CardTable::Choin(int firstSlot, Decoys decoys) {
    List<Ref<Node>> dealt = game_.data().images;
    if (game_.NumberView != 0) {
        parkEach(dealt);
        dealt = pairAndDecoys(decoys);
    }
    int slot = firstSlot;
    for (const Ref<Node>& card : ShuffleArray::shuffleGameObject(dealt)) {
        // Slots are filled upwards from firstSlot: with 2 and four cards, the places 2 to 5 must
        // exist in _oldPos.
        card->setPosition(game_._oldPos[slot++]);
        layFaceDown(*card->get<Card>());
    }
    // After a right pair the list is still full, and a card that is in it does not open.
    _cards.clear();
    parkEach(game_.data().scenes);
    game_.waitForAnswer();
}

List<Ref<Node>> CardTable::pairAndDecoys(Decoys decoys) const {
    List<Ref<Node>> pair;
    List<Ref<Node>> others;
    for (const Ref<Node>& card : game_.data().images) {
        const bool isAnswer = clickId(*card) == game_.answer();
        const bool mayBeDecoy = !isAnswer || (decoys == Decoys::AnyOther && !pair.empty());
        if (mayBeDecoy && card->get<Card>()->stt == 0) {
            others.push_back(card);
        }
        if (isAnswer) {
            pair.push_back(card);
        }
    }
    // Taken by index, so the data must yield two cards with the answer's id and two decoys.
    return {pair[0], pair[1], others[0], others[1]};
}

void CardTable::open(Node& item) {
    const Ref<Card> card = item.get<Card>();
    if (!(game_.waitsForAnswer() || takesMore_) || card->IsLock || _cards.contains(card)) {
        return;
    }
    game_.silenceLoop();
    card->Open();
    _cards.push_back(card);
    // A third card opened during the look makes the count 3, so the pair is not judged twice.
    if (_cards.count() == kPair && game_.takeAnswer()) {
        judgePair(item);
    }
}

void CardTable::judgePair(Ref<Node> item) {
    takesMore_ = true;
    // Decided as soon as the second card opens; a card that joins later does not change the
    // verdict.
    if (std::ranges::all_of(_cards,
                            [this](const Ref<Card>& card) { return clickId(card->node()) == game_.answer(); })) {
        game_.after(kLookSeconds, [this, item] { game_.run(cardAction(item)); });
        return;
    }
    game_.steps()
        .wait(kLookSeconds)
        .then([this, item] { game_.judge(item, false); })
        .wait(config::Delay)
        .then([this] { closeCards(); })
        .wait(config::Delay)
        .then([this] { resetCards(); });
}

void CardTable::closeCards() const {
    for (const Ref<Card>& card : _cards) {
        card->Close();
    }
}

void CardTable::resetCards() {
    for (const Ref<Card>& card : _cards) {
        layFaceDown(*card);
    }
    _cards.clear();
    takesMore_ = false;
}

Routine CardTable::cardAction(Ref<Node> item) {
    takesMore_ = false;
    co_await waitSeconds(config::Delay);
    List<Ref<Node>> others = game_.data().images;
    others.remove(Ref(_cards[0]->node()));
    others.remove(Ref(_cards[1]->node()));
    parkEach(others);

    co_await waitSeconds(config::Delay);
    for (const Ref<Card>& card : _cards) {
        tween::move(card->node(), game_.Pos[ReviewGame::kPairPlace], config::Delay)
            .ease(game_.style.leaving)
            .then(card, [card] { park(card->node()); });
    }

    co_await waitSeconds(config::Delay);
    game_.effect->get<Particles>()->play();
    game_.data().scenes[game_.question()]->setPosition(game_.Pos[ReviewGame::kAnswerPlace]);

    co_await waitSeconds(config::Delay);
    game_.judge(item, true);
}

} // namespace lessons::review
