/*
 * Runs a memory game on a grid of cards. A tap pulses a card and then shows its face, and showFace
 * either remembers it as the first or judges it against the first. A mismatch turns both back; a
 * match fades them and pops up the full picture. Three pieces of shared state hold off extra taps:
 * the count of cards still turning, the flag for an open first card, and isPlaying while a pair is
 * judged.
 */
#include "minigames/scenegames/flipcards/GameLatBai.h"

#include "core/ShuffleArray.h"
#include "engine/ui/layout/Layout.h"

#include <cmath>

namespace lessons::com::zqk::GameLatBai {

using namespace scenegames;

namespace {

constexpr int kPairs = 6;
constexpr Vec3 kHalfTurn{0, 180, 0};
constexpr Vec2 kFullCell{191, 271};
constexpr float kFullCellShape = 1.7786666F; ///< The screen that those cells are for.
constexpr float kDealSpinSeconds = 1;
constexpr float kPulseScale = 0.9F;
constexpr float kPulseSeconds = 0.25F;
constexpr float kMismatchSeconds = 0.35F;
constexpr float kTurnBackSeconds = 0.35F;
constexpr float kVanishSeconds = 0.35F;
constexpr float kPopUpSeconds = 0.65F;
constexpr float kSilentPictureSeconds = 1;
constexpr float kShrinkSeconds = 0.45F;

} // namespace

ENGINE_COMPONENT(GameLatBai, "com.zqk.GameLatBai.GameLatBai");

void GameLatBai::describe(Schema& schema) {
    SceneGame::describe(schema);
    schema.required("DataGame", &GameLatBai::DataGame);
    schema.required("Item", &GameLatBai::Item);
    schema.required("spriteFull", &GameLatBai::spriteFull);
    schema.optional("easeLatBai", &GameLatBai::easeLatBai).choices(kEaseNames);
    schema.required("BlurrObj", &GameLatBai::BlurrObj);
}

void GameLatBai::onStart() {
    wireMuteButton();
    // Set before the loop, because spin reads it as its target.
    quater = kHalfTurn;
    for (int index = 0; index < 2 * kPairs; ++index) {
        showBack(*Item[index]);
        // Index modulo 6 gives cards 0 and 6 the same face, 1 and 7 the next, and so on. The
        // shuffle below reorders the faces alone; the tap handlers look them up by card index
        // later.
        arrItem.push_back(DataGame[0].item[index % kPairs]);
        spin(*Item[index], kDealSpinSeconds);
        whenTapped(*Item[index], *this, [this, index] { onClickItem(index); });
    }
    ShuffleArray::ShuffleArrayItem(arrItem);
    changeSizeLaBai();
}

// Scales the cells by the screen's shape. For 1024 by 768, if that counts as narrow, the factor is
// 1.3333 / 1.7787, about 0.7496, and the cell of 191 by 271 becomes 143 by 203. A wider screen
// keeps the authored size.
void GameLatBai::changeSizeLaBai(Vec2 screen) const {
    const float shape = screen.x / screen.y;
    if (shape < kWideScreen) {
        const Vec2 cell = kFullCell * (shape / kFullCellShape);
        Item[0]->findAbove<GridLayout>()->cellSize = {std::trunc(cell.x), std::trunc(cell.y)};
    }
}

void GameLatBai::showBack(Node& card) const {
    card.get<Image>()->picture = DataGame[0].ques.sprite;
    enableButton(card, true);
}

Tween GameLatBai::spin(Node& card, float halfSeconds) const {
    return tween::rotate(card, quater, halfSeconds).ease(easeLatBai).pingPong().repeat(2);
}

void GameLatBai::onClickItem(int index) {
    // Covers the time before isPlaying is set. One open card and one turning make two, and so do
    // two turning at once, so a third tap is refused in both cases.
    const bool twoAreTurned = cardsTurning_ + (clickFist ? 1 : 0) >= 2;
    if (isPlaying || twoAreTurned) {
        return;
    }
    ++cardsTurning_;
    play(Effect::Tap);
    Node& card = *Item[index];
    // Keeps a card from being tapped twice and matched with itself. showBack enables it again
    // after a mismatch.
    enableButton(card, false);
    // The opening spin may still be under way, and a later spin would return the card to wherever that had got to.
    tween::cancel(card);
    card.setLocalRotation({});
    tween::scale(card, kPulseScale, kPulseSeconds).ease(easeLatBai).pingPong().repeat(2).then(this, [this, index] {
        showFace(index);
    });
}

void GameLatBai::showFace(int index) {
    // The count hands over without a gap: for a first card clickFist takes its place, and for a
    // second isPlaying does.
    --cardsTurning_;
    Item[index]->get<Image>()->picture = arrItem[index].sprite;
    clickFist = !clickFist;
    if (clickFist) {
        fistIdNumber = arrItem[index].id;
        indexFist = index;
        return;
    }
    isPlaying = true;
    if (arrItem[index].id == fistIdNumber) {
        takePair(indexFist, index);
    } else {
        play(Effect::Wrong);
        run(RepeatLaBai(indexFist, index));
    }
}

Routine GameLatBai::RepeatLaBai(int first, int second) {
    co_await waitSeconds(kMismatchSeconds);
    showBack(*Item[first]);
    showBack(*Item[second]);
    // Taps return when this spin ends, after two plays of 0.35 seconds. The other card's spin is
    // just as long, so one callback serves both.
    spin(*Item[first], kTurnBackSeconds).then(this, [this] { isPlaying = false; });
    spin(*Item[second], kTurnBackSeconds);
}

void GameLatBai::takePair(int first, int second) {
    play(Effect::Right);
    ++pairsFound_;
    for (const int index : {first, second}) {
        tween::fade(Item[index], 0, kVanishSeconds).ease(easeLatBai);
    }
    // spriteFull needs one entry for each pair's id: the match is what advances the bar and starts
    // presentPair, which gives the taps back.
    for (const common::Item& full : spriteFull) {
        if (full.id == fistIdNumber) {
            ChangeProgress();
            run(presentPair(full));
        }
    }
}

Routine GameLatBai::presentPair(common::Item full) {
    popUp(*BlurrObj, full.sprite, kPopUpSeconds);
    const bool speaks = static_cast<bool>(full.audioclip);
    // A silent picture lets play go on at once, while a clip holds taps until the overlay is away.
    isPlaying = speaks;
    say(full.audioclip);
    co_await waitSeconds(speaks ? full.audioclip.seconds() : kSilentPictureSeconds);
    co_await putAway(BlurrObj, kShrinkSeconds);
    // In the silent case isPlaying may by now belong to another pair that is being judged, and
    // clearing it would let taps in too early.
    if (speaks) {
        isPlaying = false;
    }
    if (pairsFound_ == kPairs) {
        showWellDone();
    }
}

} // namespace lessons::com::zqk::GameLatBai
