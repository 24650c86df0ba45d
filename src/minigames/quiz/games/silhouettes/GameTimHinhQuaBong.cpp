/*
 * Builds a round of black pictures and asks for the right ones by voice, one at a time. The sound
 * clip on a silhouette is also its identity: the voice to play is found by it, and a tap is judged
 * by comparing it with the target's. A right tap leads to the next question, or to the next round
 * once countTarget reports that the targets are done. Taps are blocked while a word is said or a
 * tap is answered.
 */
#include "minigames/quiz/games/silhouettes/GameTimHinhQuaBong.h"

namespace lessons {
namespace {

constexpr Color kShadow{0, 0, 0};
constexpr Color kOwnColours{1, 1, 1};
constexpr float kColouringSeconds = 1;
constexpr float kRestAfterWordSeconds = 0.5F;
constexpr Vec3 kShakeDegrees = Vec3::all(25);
constexpr float kShakeSeconds = 1;
constexpr int kShakeSwings = 20;

} // namespace

ENGINE_COMPONENT(GameTimHinhQuaBong, "GameTimHinhQuaBong");

void GameTimHinhQuaBong::describe(Schema& schema) {
    QuizGame::describe(schema);
    schema.required("Item", &GameTimHinhQuaBong::Item);
    schema.required("btnHelp", &GameTimHinhQuaBong::btnHelp);
    schema.required("PoolItem", &GameTimHinhQuaBong::PoolItem);
}

std::string GameTimHinhQuaBong::ownObstacle() const {
    for (int i = 0; i < media().Answers.count(); ++i) {
        const GameManager::Answer& files = media().Answers[i];
        // Both lists are read with one index, so they must hold the answers in the same order. A
        // wrong answer may lack its files.
        if (question().Answers[i].Value && !(files.ImageAns && files.AudioAns)) {
            return "a right answer lacks its picture or its voice";
        }
    }
    return {};
}

Routine GameTimHinhQuaBong::LoadWave() {
    co_await endOfFrame();
    Utility::DeleteAllChilds(PoolItem);
    for (int i = 0; i < media().Answers.count(); ++i) {
        addSilhouette(question().Answers[i], media().Answers[i]);
    }
    collectRightItems();
    Utility::ShuffleList(listItemTrue);
    run(ShowItemByItem());
}

void GameTimHinhQuaBong::addSilhouette(const Answer& answer, const GameManager::Answer& files) {
    const Ref<Node> silhouette = Item.instantiate(PoolItem);
    AudioChannel& voice = silhouette->add<AudioChannel>();
    // A wrong answer still gets a channel but no clip, so it cannot match a target, which needs a
    // voice.
    if (answer.Value) {
        voice.clip = files.AudioAns;
    }

    Image& image = *silhouette->get<Image>();
    image.color = kShadow;
    Utility::showAtOwnSize(image, files.ImageAns);
    // The document gives the top left corner, with y running down.
    const Vec2 middle = answer.LocalPos.xy() + files.ImageAns.size() / 2;
    // A picture of 60 by 20 with its corner at (100, 40) has its middle at (130, 50) and is placed
    // at (130, -50).
    silhouette->setAnchoredPosition({middle.x, -middle.y});
    silhouette->get<Button>()->tapped.connect(this, [this, silhouette] { judge(silhouette); });
}

Routine GameTimHinhQuaBong::ShowItemByItem() {
    blockTaps();
    sayTarget();
    co_await waitSeconds(target().AudioItem.seconds());
    unblockTaps();
}

void GameTimHinhQuaBong::sayTarget() {
    for (const Ref<AudioChannel>& voice : PoolItem->findAllBelow<AudioChannel>()) {
        if (voice->clip == target().AudioItem) {
            voice->play();
            // Stopping at the first match says the word once, even if two silhouettes share a
            // sound.
            return;
        }
    }
}

void GameTimHinhQuaBong::judge(Ref<Node> silhouette) {
    const Sound word = silhouette->get<AudioChannel>()->clip;
    // Both outcomes must lift this block again: a wrong tap when the shake ends, a right one after
    // its word.
    blockTaps();
    if (word != target().AudioItem) {
        logDebug("False");
        SoundExt::PlaySound(SoundController::I->False);
        tween::shakeRotation(silhouette, kShakeDegrees, kShakeSeconds, kShakeSwings).then(this, unblockTaps);
        return;
    }
    logDebug("True");
    SoundExt::PlaySound(SoundController::I->True);
    tween::tint(silhouette, kOwnColours, kColouringSeconds).ease(Ease::OutQuad);
    // A coloured picture stays on the stage but can't be tapped and counted again.
    silhouette->get<Image>()->catchesPointer = false;
    run(PlaySoundCallback(word, [this] {
        // Taps are freed before the check, because the next question blocks them for its own word
        // and a later release would undo that.
        unblockTaps();
        CheckDoneAllItemInWave();
    }));
}

Routine GameTimHinhQuaBong::PlaySoundCallback(Sound clip, std::function<void()> then) {
    playOnce(clip);
    co_await waitSeconds(clip.seconds() + kRestAfterWordSeconds);
    then();
}

void GameTimHinhQuaBong::CheckDoneAllItemInWave() {
    if (countTarget()) {
        CheckDoneWave();
    } else {
        run(ShowItemByItem());
    }
}

} // namespace lessons
