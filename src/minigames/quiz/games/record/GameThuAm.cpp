/*
 * Runs a round in two passes over its right answers. `ShowItem`, `recordChild` and
 * `CheckCountItem` loop until each has a recording; then `InstanItemSelect`, `pickRight` and
 * `CheckSelectItem` loop over the same answers in the same order, and the round ends.
 * `listSpriteShow`, `listIndexSpriteShow` and `listAudioRecord` share one index, `countItem` in
 * the first pass and `countItemSelect` in the second, so they have to stay in step.
 */
#include "minigames/quiz/games/record/GameThuAm.h"

#include "engine/ui/layout/Layout.h"
#include "engine/widgets/Button.h"

namespace lessons {
namespace {

constexpr int kSampleRate = 44100;
constexpr float kFadeSeconds = 0.5F;
constexpr float kBeforePictureSeconds = 1;
constexpr float kBeforeWordSeconds = 0.5F;
constexpr int kRestingAnimation = 0;
constexpr int kPresentingAnimation = 1;

} // namespace

ENGINE_COMPONENT(GameThuAm, "GameThuAm");

void GameThuAm::describe(Schema& schema) {
    QuizGame::describe(schema);
    schema.required("ImageShowItem", &GameThuAm::ImageShowItem);
    schema.required("Khi", &GameThuAm::Khi);
    schema.required("TimeRecord", &GameThuAm::TimeRecord);
    schema.required("ItemRecordPrefab", &GameThuAm::ItemRecordPrefab);
    schema.required("SelectItemPopup", &GameThuAm::SelectItemPopup);
    schema.required("PanelSelectItem", &GameThuAm::PanelSelectItem);
}

std::string GameThuAm::InputDevice() {
    const std::vector<std::string> devices = microphone::devices();
    return devices.empty() ? std::string() : devices.front();
}

void GameThuAm::setUp() {
    ImageShowItem->setAlpha(0);
    recorder_ = node().add<Recorder>();
}

Routine GameThuAm::LoadWave() {
    co_await endOfFrame();
    listAudioRecord.clear();
    LoadSpriteInWave();
    SelectItemPopup->hide();
    countItem = 0;
    ImageShowItem->node().show();
    run(ShowItem());
}

void GameThuAm::LoadSpriteInWave() {
    listSpriteShow.clear();
    listIndexSpriteShow.clear();
    listSpriteRD.clear();
    for (int i = 0; i < question().Answers.count(); ++i) {
        const Picture& picture = media().Answers[i].ImageAns;
        if (question().Answers[i].Value) {
            listSpriteShow.push_back(picture);
            // Maps an item back to its answer: if answers 0 and 2 are right and 1 is wrong, the
            // list is {0, 2} and `wordOf(1)` reads answer 2.
            listIndexSpriteShow.push_back(i);
        } else {
            listSpriteRD.push_back(picture);
        }
    }
}

Routine GameThuAm::ShowItem() {
    co_await endOfFrame();
    // The fade runs from 1 to 1.5 seconds after this point, while the word is due after about 0.5,
    // so the word starts before the picture appears.
    const Tween fade =
        tween::fade(ImageShowItem->node(), 1, kFadeSeconds).after(kBeforePictureSeconds).ease(Ease::OutQuad);
    run(PlayAnimationCallback(Khi, Khi->names()[kPresentingAnimation],
                              [this] { Khi->play(Khi->names()[kRestingAnimation]); }));
    Utility::showAtOwnSize(*ImageShowItem, listSpriteShow[countItem]);
    co_await waitSeconds(kBeforeWordSeconds);

    co_await PlaySoundCallback(wordOf(countItem));
    co_await recordChild();
    // If the word and the recording together end before the fade does, a live tween would raise
    // the alpha again after it is set to 0.
    fade.cancel();
    ImageShowItem->setAlpha(0);
    CheckCountItem();
}

Routine GameThuAm::recordChild() {
    const auto seconds = static_cast<float>(TimeRecord);
    const Ref<AudioChannel> music = SoundController::I->MusicSoundBg;
    recorder_->start(InputDevice(), seconds, kSampleRate);
    music->pause();
    CanvasManager::Push(GlobalInfo::RecordingPopup);
    co_await waitSeconds(seconds);

    // One clip is added for each item, even when `InputDevice()` is empty, which keeps the clips
    // in step with the pictures.
    listAudioRecord.push_back(recorder_->stop());
    music->resume();
    CanvasManager::Pop(GlobalInfo::RecordingPopup);
}

// The arguments are held by value because the wait outlasts the call and refers to them. `then`
// also runs when another animation has taken over, not just when this one ends.
Routine GameThuAm::PlayAnimationCallback(Ref<Skeleton> armature, std::string name, std::function<void()> then) {
    armature->play(name, 1);
    co_await waitUntil([&] { return !armature->isPlaying() || armature->animation() != name; });
    then();
}

void GameThuAm::CheckCountItem() {
    if (++countItem < listSpriteShow.count()) {
        run(ShowItem());
    } else {
        ImageShowItem->node().hide();
        SelectItem();
    }
}

void GameThuAm::SelectItem() {
    SelectItemPopup->show();
    countItemSelect = 0;
    InstanItemSelect();
}

void GameThuAm::InstanItemSelect() {
    // Lifts the block that `pickRight` set for the previous recording.
    unblockTaps();
    SoundController::I->FxSound->playClip(listAudioRecord[countItemSelect]);
    Utility::DeleteAllChilds(PanelSelectItem);

    List<Picture> others = listSpriteShow;
    others.removeAt(countItemSelect);
    others.insert(others.end(), listSpriteRD.begin(), listSpriteRD.end());
    Utility::ShuffleList(others);

    List<Ref<Node>> choices;
    // The right picture goes in first so that the limit cannot cut it off. With a count of 4, one
    // other right picture and five wrong ones, three of those six join it.
    choices.push_back(addChoice(listSpriteShow[countItemSelect], &GameThuAm::pickRight));
    for (int i = 0; i < others.count() && choices.count() < questionCount(); ++i) {
        choices.push_back(addChoice(others[i], &GameThuAm::pickWrong));
    }
    Utility::shuffleSiblings(choices);
    Utility::shrinkToFit(PanelSelectItem, PanelSelectItem->get<Layout>()->contentSize());
}

Node& GameThuAm::addChoice(const Picture& picture, void (GameThuAm::*pick)(Image&)) {
    Node& choice = ItemRecordPrefab.instantiate(PanelSelectItem);
    const Ref<Image> image = choice.child(0).get<Image>();
    image->picture = picture;
    image->sizeToPicture();
    choice.get<Button>()->tapped.connect(this, [this, image, pick] {
        // A choice answers one tap only, so a wrong one cannot be picked again while it fades.
        image->catchesPointer = false;
        (this->*pick)(*image);
    });
    return choice;
}

void GameThuAm::pickRight(Image& /*picture*/) {
    // The recording may still be playing and would talk over the answer's word.
    SoundController::I->FxSound->stop();
    SoundExt::PlaySound(SoundController::I->True);
    blockTaps();
    run(PlaySoundCallback(wordOf(countItemSelect), [this] { CheckSelectItem(); }));
}

void GameThuAm::pickWrong(Image& picture) {
    logDebug("False");
    SoundExt::PlaySound(SoundController::I->False);
    // The choice fades as a whole: a card left standing without its picture would look like one more choice.
    tween::fade(picture.node(), 0, kFadeSeconds).ease(Ease::OutQuad);
    tween::fade(picture.node().parent(), 0, kFadeSeconds).ease(Ease::OutQuad);
}

void GameThuAm::CheckSelectItem() {
    if (++countItemSelect < listSpriteShow.count()) {
        InstanItemSelect();
    } else {
        logDebug("Next Wave");
        CheckWave();
    }
}

} // namespace lessons
