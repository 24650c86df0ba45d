/*
 * Deals two cards for each answer, lets two be turned, and compares their pictures. A tap goes
 * through `turnUp`, whose finished turn runs `CheckTrueFalse`; that either counts the pair or
 * sends both cards through `turnBack`. `countClick`, `blockInteractive` and `listItemSelect`
 * describe the attempt in progress and have to be reset before the next one. The last pair leads
 * through `CheckWave` to the next round or the end of the game.
 */
#include "minigames/quiz/games/pairs/GameMemory.h"

#include "engine/animation/Particles.h"
#include "engine/ui/layout/Layout.h"
#include "engine/widgets/Button.h"

#include <algorithm>

namespace lessons {
namespace {

constexpr Vec3 kFaceUp{0, -180, 0};
constexpr float kTurnSeconds = 0.45F;
constexpr float kMismatchSeconds = 0.5F;
constexpr float kBeforeTransitionSeconds = 0.65F;
constexpr float kBeforeEndSeconds = 1;

} // namespace

ENGINE_COMPONENT(ItemMemoryController, "ItemMemoryController");
ENGINE_COMPONENT(GameMemory, "GameMemory");

void ItemMemoryController::setTappable(bool tappable) const {
    face().get<Image>()->catchesPointer = tappable;
}

void ItemMemoryController::showPicture(bool shown) const {
    // The face turns against the card, or the picture would be seen mirrored.
    face().setLocalRotation(shown ? kFaceUp : Vec3());
    face().child(0).child(0).setShown(!shown);
}

void ItemMemoryController::sparkle() const {
    node().child(1).child(0).get<Particles>()->play();
}

void GameMemory::describe(Schema& schema) {
    QuizGame::describe(schema);
    schema.required("Item", &GameMemory::Item);
    schema.required("PoolItem", &GameMemory::PoolItem);
    schema.optional("AudioLatBai", &GameMemory::AudioLatBai);
    schema.optional("AudioDung", &GameMemory::AudioDung);
    schema.optional("AudioSai", &GameMemory::AudioSai);
}

Routine GameMemory::SetSateItemInPool() {
    co_await endOfFrame();
    listItem.clear();
    countTrue = 0;
    totalTrue = media().Answers.count();
    Utility::DeleteAllChilds(PoolItem);
    for (int i = 0; i < 2 * totalTrue; ++i) {
        addCard();
    }
    layOutGrid();

    co_await endOfFrame();
    for (int i = 0; i < listItem.count(); ++i) {
        // Cards one full run of answers apart share an answer: with 3 answers, cards 0 and 3 both
        // get answer 0. Only the shuffle below breaks up that order.
        const GameManager::Answer& answer = media().Answers[i % totalTrue];
        const Card card = listItem[i]->get<ItemMemoryController>();
        card->picture() = answer.ImageAns;
        card->AudioClip = answer.AudioAns;
    }
    Utility::shuffleSiblings(listItem);
}

void GameMemory::addCard() {
    const Card card = Item.instantiate(PoolItem).get<ItemMemoryController>();
    card->face().get<Button>()->tapped.connect(this, [this, card] { turnUp(card); });
    listItem.push_back(card->node());
}

void GameMemory::layOutGrid() {
    // The count is held between 1 and the number of cards: with 6 cards, 0 becomes 1 and 9 becomes
    // 6.
    GridLayout& grid = *PoolItem->get<GridLayout>();
    (grid.rows > 0 ? grid.rows : grid.columns) = std::clamp(questionCount(), 1, listItem.count());

    // A card beyond the edge of the screen could never be turned.
    Utility::shrinkToFit(PoolItem, grid.contentSize());
}

void GameMemory::turnUp(Card card) {
    if (blockInteractive) {
        return;
    }
    if (++countClick == 2) {
        // Blocking at the second tap, before its turn has ended, keeps a third card out of the
        // attempt.
        blockInteractive = true;
        blockTaps();
        spriteSecond = card->picture();
    } else {
        spriteFist = card->picture();
    }
    playOnce(AudioLatBai);
    playOnce(card->AudioClip);
    // Otherwise a second tap on the same card would pair it with itself. Only `turnBack` makes a
    // card tappable again, so a matched one stays out of play.
    card->setTappable(false);
    listItemSelect.push_back(card);
    tween::rotate(card->node(), kFaceUp, kTurnSeconds).then(this, [this, card] {
        card->showPicture(true);
        run(CheckTrueFalse());
    });
}

void GameMemory::turnBack(Card card) {
    tween::rotate(card->node(), {}, kTurnSeconds).ease(Ease::OutQuad).then(this, [this, card] {
        endAttempt();
        card->showPicture(false);
        card->setTappable(true);
    });
}

Routine GameMemory::CheckTrueFalse() {
    // A lone card has nothing to be compared with, so it stays up and waits for the second.
    if (countClick < 2) {
        co_return;
    }
    if (spriteFist == spriteSecond) {
        logDebug("True");
        playOnce(AudioDung);
        // The list is emptied as it is read; a matched pair left in it would be turned back at the
        // next mismatch.
        for (const Card& card : std::exchange(listItemSelect, {})) {
            card->sparkle();
        }
        endAttempt();
        CountTrue();
    } else {
        logDebug("False");
        playOnce(AudioSai);
        co_await waitSeconds(kMismatchSeconds);
        for (const Card& card : std::exchange(listItemSelect, {})) {
            turnBack(card);
        }
    }
}

void GameMemory::endAttempt() {
    unblockTaps();
    blockInteractive = false;
    countClick = 0;
}

void GameMemory::CountTrue() {
    if (++countTrue == totalTrue) {
        run(CheckWave());
    }
}

Routine GameMemory::CheckWave() {
    if (advanceRound()) {
        co_await waitSeconds(kBeforeTransitionSeconds);
        CanvasManager::Push(GlobalInfo::TransitionPopup);
    } else {
        co_await waitSeconds(kBeforeEndSeconds);
        endGame();
    }
}

} // namespace lessons
