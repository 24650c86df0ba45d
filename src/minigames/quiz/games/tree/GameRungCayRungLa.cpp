/*
 * Runs the rounds of the tree game. `LoadWave` clears the last round, then sends a picture for
 * each answer along a random path. A round ends when the right pictures are all counted, or when
 * the drift of a right one runs out; both ways meet in `CheckDoneGame`, where `roundOver_` lets
 * only the first through. Taps are blocked while an answer plays out, and each block needs its own
 * unblock.
 */
#include "minigames/quiz/games/tree/GameRungCayRungLa.h"

#include "engine/animation/Particles.h"
#include "engine/widgets/Button.h"

namespace lessons {
namespace {

constexpr float kPictureScale = 0.5F;
constexpr float kQuickestDriftSeconds = 24;
constexpr float kSlowestDriftSeconds = 48;
constexpr float kAfterDriftSeconds = 0.5F;
constexpr float kDissolveSeconds = 0.3F;
constexpr Vec3 kShakeStrength = Vec3::all(0.2F);
constexpr float kShakeSeconds = 0.8F;
constexpr Vec3 kFall{0, -1000};
constexpr float kFallSeconds = 2;

} // namespace

ENGINE_COMPONENT(GameRungCayRungLa, "GameRungCayRungLa");

void GameRungCayRungLa::describe(Schema& schema) {
    QuizGame::describe(schema);
    schema.required("Item", &GameRungCayRungLa::Item);
    schema.required("PoolItem", &GameRungCayRungLa::PoolItem);
    schema.required("Lulo", &GameRungCayRungLa::Lulo);
    schema.required("Tree", &GameRungCayRungLa::Tree);
    schema.required("ListLocalPathUI", &GameRungCayRungLa::ListLocalPathUI);
    schema.required("EffBuomBuom", &GameRungCayRungLa::EffBuomBuom);
    schema.required("EffFalse", &GameRungCayRungLa::EffFalse);
    schema.optional("PointAddPos", &GameRungCayRungLa::PointAddPos);
    schema.operation("AddLocalPathUI", &GameRungCayRungLa::AddLocalPathUI);
    schema.operation("CheckDoneGame", &GameRungCayRungLa::CheckDoneGame);
}

// The path must already exist in the list, and `PointAddPos`, which is optional, must be set.
void GameRungCayRungLa::AddLocalPathUI(int indexInList) {
    ListLocalPathUI[indexInList].listLocalPathUI.push_back(PointAddPos->localPosition());
}

void GameRungCayRungLa::setUp() {
    luloMove_ = Lulo->animation();
    treeMove_ = Tree->animation();
}

Routine GameRungCayRungLa::LoadWave() {
    co_await endOfFrame();
    clearRound();
    Tree->play(treeMove_, 1);
    Lulo->play(luloMove_, 1);
    // Answers and their media are matched by index, so both lists must be in the same order.
    for (int i = 0; i < question().Answers.count(); ++i) {
        addPicture(question().Answers[i].Value, media().Answers[i]);
    }
    playOnce(_audioClipInWave);
}

void GameRungCayRungLa::clearRound() {
    // A round can end in the middle of a word or a fall, or have a second ending on its way.
    rightWord_.stop();
    // Without this, an ending scheduled by `driftedAway` could fire in the new round and cut it
    // short.
    cancelPerform("CheckDoneGame");
    // Several blocks can be left over, for example when two right pictures drift out within half a
    // second, so it goes on until none is shown.
    while (CanvasManager::IsSpecificUIShown(GlobalInfo::BlockUIPoup)) {
        unblockTaps();
    }
    EffFalse->hide();

    Utility::DeleteAllChilds(PoolItem);
    totalTrue = 0;
    countTrue = 0;
    roundOver_ = false;
}

void GameRungCayRungLa::addPicture(bool isRight, const GameManager::Answer& files) {
    const Ref<Node> picture = Item.instantiate(PoolItem);
    picture->setLocalScale(kPictureScale);
    Image& image = *picture->get<Image>();
    image.picture = files.ImageAns;
    image.sizeToPicture();

    const List<Vec3>& path = randomOf(ListLocalPathUI).listLocalPathUI;
    const float seconds = randomFloat(kQuickestDriftSeconds, kSlowestDriftSeconds);
    const Tween drift = tween::path(picture, path, seconds, {.local = true}).ease(Ease::Linear);

    Signal<>& tapped = picture->get<Button>()->tapped;
    if (isRight) {
        ++totalTrue;
        // With several right answers the last one stays, and `LoadWave` plays it once the pictures
        // are out.
        _audioClipInWave = files.AudioAns;
        // The word is copied into the handler, since `_audioClipInWave` may be overwritten by a
        // later right answer.
        tapped.connect(this, [this, picture, word = files.AudioAns] { tapRight(picture, word); });
        // Only right pictures get this, so a wrong one may reach the end of its path without
        // ending the round.
        drift.then(this, [this] { driftedAway(); });
    } else {
        tapped.connect(this, [this, picture, word = files.AudioAns] { tapWrong(picture, word); });
    }
}

void GameRungCayRungLa::tapRight(Ref<Node> picture, Sound word) {
    blockTaps();
    EffBuomBuom->setLocalPosition(picture->localPosition());
    EffBuomBuom->child(0).get<Particles>()->play();
    // The picture is still there while it fades, and a second tap would count it twice.
    picture->get<Image>()->catchesPointer = false;
    tween::fade(picture, 0, kDissolveSeconds).ease(Ease::OutQuad);

    // Unblocks before counting, because the count may end the round.
    const auto count = [this] {
        unblockTaps();
        CheckTrueFalse();
    };
    if (word) {
        // Kept so that `clearRound` can stop it. Otherwise its callback could count a find in the
        // next round.
        rightWord_ = run(PlaySoundCallback(word, count));
    } else {
        count();
    }
}

void GameRungCayRungLa::tapWrong(Ref<Node> picture, Sound word) {
    blockTaps();
    // The drift has to stop first, since it and the fall both set the picture's position.
    tween::cancel(picture);
    picture->get<Image>()->catchesPointer = false;
    const Vec3 top = picture->localPosition();
    EffFalse->setLocalPosition(top.xy());
    EffFalse->show();
    tween::shakeScale(picture, kShakeStrength, kShakeSeconds);

    // `share` runs from 0 to 1, so at 0.5 the picture hangs 500 below where it was tapped. The
    // effect is moved along with it.
    const auto fall = [picture, effect = EffFalse, top](float share) {
        picture->setLocalPosition(top + kFall * share);
        effect->setLocalPosition(picture->localPosition().xy());
    };
    // The fall waits 0.8 seconds for the shake and then takes 2, so taps stay blocked for 2.8
    // seconds. That also keeps the one shared `EffFalse` to a single fall at a time.
    tween::value(picture, 0, 1, kFallSeconds, fall).ease(Ease::OutQuad).after(kShakeSeconds).then(this, [this] {
        unblockTaps();
        EffFalse->hide();
    });
    if (word) {
        SoundController::I->FxSound->playClip(word);
    }
}

// Nothing here lifts the block: it holds through the half second before the ending, and
// `clearRound` removes it.
void GameRungCayRungLa::driftedAway() {
    if (!roundOver_) {
        blockTaps();
        performAfter("CheckDoneGame", kAfterDriftSeconds);
    }
}

void GameRungCayRungLa::CheckTrueFalse() {
    if (++countTrue == totalTrue) {
        CheckDoneGame();
    }
}

// The second ending does nothing, for example when a right word finishes during the half second
// after a drift ran out. Without the latch a round would be skipped.
void GameRungCayRungLa::CheckDoneGame() {
    if (!std::exchange(roundOver_, true)) {
        nextRound();
    }
}

} // namespace lessons
