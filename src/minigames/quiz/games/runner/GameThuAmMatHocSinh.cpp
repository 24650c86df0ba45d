/*
 * Drives a round from the first obstacle to the spoken word. `LoadWave` lays out the slots, and
 * the mascot's events then move the run along: each egg reaches `HitTrung`, which sends off a
 * letter and asks for the next obstacle until `countCharWord` equals the number of characters.
 * `ShowPanelThuAm` then stops the run and opens the panel, where the microphone button starts
 * `recordAndScore` and, after the stars, the next round. `isRunning` separates the two phases, so
 * handlers of late events check it.
 */
#include "minigames/quiz/games/runner/GameThuAmMatHocSinh.h"

#include "engine/ui/Canvas.h"
#include "minigames/quiz/games/runner/speechScore.h"

#include <algorithm>

namespace lessons {
namespace {

constexpr std::string_view kLanguage = "en-US";
constexpr std::string_view kMicrophonePermission = "android.permission.RECORD_AUDIO";
constexpr float kLetterFlightSeconds = 1;
constexpr float kFrameGrowthSeconds = 0.75F;
constexpr float kRecordingSeconds = 4;
constexpr float kStarsSeconds = 2;

} // namespace

ENGINE_COMPONENT(GameThuAmMatHocSinh, "GameThuAmMatHocSinh");

void GameThuAmMatHocSinh::describe(Schema& schema) {
    using Game = GameThuAmMatHocSinh;
    schema.rank(Rank::Controller);
    describeIn<Game>(schema);
    schema.required("BG", &Game::BG);
    schema.required("SpeedLoopBg", &Game::SpeedLoopBg);
    schema.required("FaceUser", &Game::FaceUser);
    schema.required("Pimzo", &Game::Pimzo);
    schema.required("CanvasSpaceCamera", &Game::CanvasSpaceCamera);
    schema.required("ParentWord", &Game::ParentWord);
    schema.required("CharWordPrefab", &Game::CharWordPrefab);
    schema.required("WordFly", &Game::WordFly);
    schema.required("GameThuAmMatHocSinhOutCanvas", &Game::GameThuAmMatHocSinhOutCanvas);
    schema.optional("AudioClipTing", &Game::AudioClipTing);
    schema.optional("AudioClipHit", &Game::AudioClipHit);
    schema.optional("AudioClipDoneWord", &Game::AudioClipDoneWord);

    schema.required("PanelSpeechPopup", &Game::PanelSpeechPopup);
    schema.required("Khung", &Game::Khung);
    schema.required("Eff", &Game::Eff);
    schema.required("ImageItem", &Game::ImageItem);
    schema.required("FillRobot", &Game::FillRobot);
    schema.required("btnSpeaker", &Game::btnSpeaker);
    schema.required("btnMic", &Game::btnMic);
    schema.required("deafNotice", &Game::deafNotice);
    schema.optional("OneStarAudio", &Game::OneStarAudio);
    schema.optional("TwoStarAudio", &Game::TwoStarAudio);
    schema.optional("ThreeStarAudio", &Game::ThreeStarAudio);
    schema.required("_starFxController", &Game::_starFxController);
}

void GameThuAmMatHocSinh::SetDefautComponent() {
    run(startMusicNextFrame());
    scroll_ = tween::value(this, 0, 1, SpeedLoopBg, [this](float widths) { BG->offset.x = widths; });
    // One loop moves the picture by its width in `SpeedLoopBg` seconds. Linear easing keeps the
    // speed even; a curved one would make each loop speed up or slow down.
    scroll_.ease(Ease::Linear).incremental().forever();
    if (GameManager::I->TextureBg) {
        BG->picture = GameManager::I->TextureBg;
    }
}

Routine GameThuAmMatHocSinh::startMusicNextFrame() {
    co_await nextFrame();
    startMusic();
}

void GameThuAmMatHocSinh::setUp() {
    on(GameEvent::HitChuongNgaiVat, &GameThuAmMatHocSinh::HitChuongNgaiVat);
    on(GameEvent::HitTrung, &GameThuAmMatHocSinh::HitTrung);
    on(GameEvent::OnGround, &GameThuAmMatHocSinh::OnGround);
    // A missed egg leaves `countCharWord` as it is, so the next obstacle offers the same letter
    // again.
    on(ChuongNgaiVatGameThuAmMatHocSinh::eggMissed, &GameThuAmMatHocSinh::sendObstacle);
    on(btnSpeaker->tapped, &GameThuAmMatHocSinh::sayQuestion);
    btnMic->tapped.connect(this, [this] { run(recordAndScore()); });
    FaceUser->startFrontCamera(kScreenSize);
    prepareRecogniser();
}

void GameThuAmMatHocSinh::prepareRecogniser() {
    listener_ = scenes().find<SpeechListener>();
    listener_->language = kLanguage;
    if (!microphone::isPermitted(kMicrophonePermission)) {
        microphone::requestPermission(kMicrophonePermission);
    }
    const bool canHear = listener_->isAvailable();
    deafNotice->setShown(!canHear);
    // Without recognition neither handler is connected, so `stringFinal` stays empty and the stars
    // are worked out from that.
    if (canHear) {
        on(listener_->finalResult, &GameThuAmMatHocSinh::OnFinalResult);
        on(listener_->partialResult, &GameThuAmMatHocSinh::onPartialResults);
        listener_->requestAccess();
    } else {
        logInfo("Sorry, but this device doesn't support speech recognition");
    }
}

Routine GameThuAmMatHocSinh::LoadWave() {
    countCharWord = 0;
    PanelSpeechPopup->hide();
    Pimzo->node().show();
    GameThuAmMatHocSinhOutCanvas->InstanceChuongNgaiVat();
    scroll_.resume();

    listCharCurrent = characters(question().TextQues);
    listCharWord.clear();
    Utility::DeleteAllChilds(ParentWord);
    Utility::setArranging(ParentWord, true);
    for (int i = 0; i < listCharCurrent.count(); ++i) {
        listCharWord.push_back(CharWordPrefab.instantiate(ParentWord));
    }
    // The markers and letters of the last round hang under `CanvasSpaceCamera`, where clearing
    // `ParentWord` does not reach them.
    Utility::destroyAll(listPosOutCanvas);
    Utility::destroyAll(_listWordFly);

    co_await endOfFrame();
    Utility::setArranging(ParentWord, false);
    // A row 1200 wide in a parent 900 wide is scaled to 0.75, and one of 600 keeps its size. This
    // comes before the markers are taken out, so that they leave from their places in the shrunken
    // row.
    ParentWord->setLocalScale(std::min(1.0F, ParentWord->parent()->rect().size().x / ParentWord->rect().size().x));
    for (const Ref<Node>& slot : listCharWord) {
        listPosOutCanvas.push_back(slot->child(0));
        listPosOutCanvas.back()->setParent(CanvasSpaceCamera);
    }
}

void GameThuAmMatHocSinh::onFrame() {
    // One jump per landing: `isJump` stays set until `OnGround` clears it.
    if (input::wasPointerPressed() && !isJump) {
        isJump = true;
        Pimzo->jump();
    }
}

void GameThuAmMatHocSinh::HitChuongNgaiVat(bool stumbling) {
    if (stumbling) {
        playOnce(AudioClipHit);
        scroll_.pause();
    } else if (isRunning()) {
        // The last egg may have been broken during the stumble; the scroll then has to stay paused
        // behind the panel.
        scroll_.resume();
    }
}

void GameThuAmMatHocSinh::HitTrung(Ref<Node> egg) {
    // With the word complete, `countCharWord` would index past the last marker.
    if (!isRunning()) {
        return;
    }
    playOnce(AudioClipTing);
    const Node& target = *listPosOutCanvas[countCharWord];
    Node& letter = WordFly.instantiate(CanvasSpaceCamera);
    _listWordFly.push_back(letter);
    letter.get<Label>()->setText(upperCase(listCharCurrent[countCharWord]));
    // Goes through screen coordinates so that the letter starts where the egg is seen.
    letter.setPosition(screenToWorld(letter, worldToScreen(*egg, egg->position())));
    letter.setLocalScale(target.localScale());
    tween::moveLocal(letter, target.localPosition(), kLetterFlightSeconds);

    ++countCharWord;
    // For a word of three letters, the third egg uses index 2 and raises the count to 3, which
    // ends the run.
    if (isRunning()) {
        sendObstacle();
    } else {
        ShowPanelThuAm();
    }
}

void GameThuAmMatHocSinh::sendObstacle() {
    if (isRunning()) {
        obstacleStep_ = run(obstacleStep());
    }
}

void GameThuAmMatHocSinh::ShowPanelThuAm() {
    // An obstacle still waiting to be sent would otherwise appear after the pool has been emptied
    // below.
    obstacleStep_.stop();
    _starFxController->node().hide();
    sayQuestion();
    playOnce(AudioClipDoneWord);

    PanelSpeechPopup->show();
    Eff->hide();
    Pimzo->node().hide();
    scroll_.pause();
    PoolChuongNgaiVat->destroyChildren();

    Khung->setLocalScale(0);
    Khung->setLocalRotation({});
    tween::scale(Khung, 1, kFrameGrowthSeconds).ease(Ease::OutQuad).then(this, [this] { Eff->show(); });
    Utility::showAtOwnSize(*ImageItem, media().ImageQues);
}

void GameThuAmMatHocSinh::sayQuestion() {
    const Sound& voice = media().AudioQues;
    // A second press restarts the voice, and a drain left over from the first would fight the new
    // one over `fillAmount`.
    tween::cancel(FillRobot->node());
    FillRobot->fillAmount = 1;
    tween::fill(FillRobot->node(), 0, voice.seconds());
    SoundController::I->FxSound->playClip(voice);
}

Routine GameThuAmMatHocSinh::recordAndScore() {
    CanvasManager::Push(GlobalInfo::RecordingPopup);
    blockTaps();
    // Otherwise a silent attempt would be scored on the words of the round before.
    stringFinal.clear();
    listener_->startRecording(true, question().TextQues);
    co_await waitSeconds(kRecordingSeconds);

    listener_->stopRecording();
    CanvasManager::Pop(GlobalInfo::RecordingPopup);
    // Scoring does not wait for a final result: `onPartialResults` writes the same string, so the
    // latest partial text counts until a final one replaces it.
    PlayStarSound(TinhSao());
    co_await waitSeconds(kStarsSeconds);

    unblockTaps();
    CheckWave();
}

void GameThuAmMatHocSinh::OnFinalResult(const std::string& text) {
    stringFinal = text;
    logDebug("stringFinal has ", characters(text).count(), " characters");
}

int GameThuAmMatHocSinh::TinhSao() const {
    return speechScore::starsFor(stringFinal, question());
}

void GameThuAmMatHocSinh::PlayStarSound(int stars) const {
    _starFxController->show(stars);
    playForStars(stars, OneStarAudio, TwoStarAudio, ThreeStarAudio);
}

} // namespace lessons
