/*
 * Runs the lesson as a chain of timed steps: the title, the lines one by one, a replay of them
 * all, and the end page. Spoken lines go from `stepGame` to `changeGo` directly; balloon lines
 * first pass through `makeBall`, `CreateBall` and one `YesBallBoom` for each word. `phase_`
 * decides which events and pending steps still count, and `_count` is the line that the steps
 * share. `awaitsPop_` and `offersPause_` remember what the lesson wants, while `paused_` masks it.
 */
#include "templates/dialogue/DialogueLesson.h"

#include "core/Brige.h"
#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"
#include "core/nodeLists.h"
#include "core/sound/PlayMp3.h"
#include "templates/dialogue/wordBalloons.h"

namespace lessons {
namespace {
constexpr Vec3 kCurtainAside{-1200, 0, 0};
constexpr Vec3 kWindUp{0, 60, 0};
constexpr Vec3 kWindDown{0, -300, 0};
constexpr float kWindSeconds = 1.5F;
constexpr float kFirstDriftSeconds = 1;
constexpr Vec3 kButtonAtFinish{-60, -100, 0};
constexpr Vec3 kButtonAtGameOver{-60, 0, 0};
} // namespace

void DialogueLesson::describe(Schema& schema) {
    using Self = DialogueLesson;
    schema.rank(Rank::Controller);
    schema.required("sceneGames", &Self::sceneGames);
    schema.required("sound", &Self::sound);
    schema.required("showIntroView", &Self::showIntroView);
    schema.required("windBall", &Self::windBall);
    schema.required("popupControl", &Self::popupControl);
    schema.required("faceCheck", &Self::faceCheck);
    schema.required("gameOver", &Self::gameOver);
    schema.required("theEnd", &Self::theEnd);
    schema.required("txtFirst", &Self::txtFirst);
    schema.required("txtPopupLeft", &Self::txtPopupLeft);
    schema.required("txtPopupRight", &Self::txtPopupRight);
    schema.required("contents", &Self::contents);
    schema.required("checkSpeaks", &Self::checkSpeaks);
    schema.required("checkGames", &Self::checkGames);
    schema.required("ball", &Self::ball);
    schema.required("textFontBall", &Self::textFontBall);
    schema.required("ballFly", &Self::ballFly);
    schema.required("ObBazu", &Self::ObBazu);
    schema.required("ObTolmo", &Self::ObTolmo);
    schema.required("OBclockCount", &Self::OBclockCount);
    schema.required("btnStart", &Self::btnStart);
    schema.required("gamePause", &Self::gamePause);
    schema.required("gameCountinue", &Self::gameCountinue);
    schema.required("changScene", &Self::changScene);
    schema.operation("runBall", &Self::runBall);
}

void DialogueLesson::onCreate() {
    // `Gamelock` lives in `ZQKEvent` and not in this lesson, so it is set here rather than taken
    // as it was left.
    awaitPop(false);
}

void DialogueLesson::onStart() {
    showOnly(sceneGames, kTitlePage);
    subscribe();

    _SManager = sound->get<SoundManager>();
    clockControl = OBclockCount->get<ClockControl>();
    _checkAnim = faceCheck->get<Animator>();
    _popupAnim = popupControl->get<Animator>();
    _bazuAnim = ObBazu->get<Animator>();
    _TolmoAnim = ObTolmo->get<Animator>();
    _checkAnim->play("Normal");
    if (settings_.hidesBubbles) {
        _popupAnim->play("none");
    }

    showIntroView->setLocalScale(0);
    // The title must be saved before the label is cleared, because `read` builds it up again from
    // `_word`.
    _word = txtFirst->text();
    txtFirst->setText("");
    // The closed place has to be read before the curtain is moved aside, since `endDialogue`
    // slides it back there.
    PosVector = changScene->localPosition();
    changScene->show();
    changScene->setLocalPosition(kCurtainAside);
}

void DialogueLesson::subscribe() {
    EventManager::StartListening(this, ZQKEvent::STARTGAME, &DialogueLesson::startBegin);
    EventManager::StartListening(this, ZQKEvent::OPENINTRO, &DialogueLesson::openIntro);
    EventManager::StartListening(this, ZQKEvent::CLOCKCOMPLETE, &DialogueLesson::clockComplete);
    EventManager::StartListening(this, ZQKEvent::REPLAYGAME, &DialogueLesson::onReplayGame);
    EventManager::StartListening(this, ZQKEvent::PAUSE, &DialogueLesson::onPause);
    EventManager::StartListening(this, ZQKEvent::COUNTINUE, &DialogueLesson::onCountinue);
    // `awaitsPop_` is tested when the event arrives. `react` clears it, so a second pop during a
    // verdict is ignored. The call through the member pointer still reaches a member's override of
    // `YesBallBoom`.
    for (const auto& [name, verdict] : {std::pair(ZQKEvent::YES, &DialogueLesson::YesBallBoom),
                                        std::pair(ZQKEvent::NO, &DialogueLesson::NoBallBoom)}) {
        EventManager::StartListening(this, name, [this, verdict] {
            if (awaitsPop_) {
                (this->*verdict)();
            }
        });
    }
}

Tween DialogueLesson::later(float seconds, std::function<void()> step) {
    return after(seconds, [this, step = std::move(step)] {
        if (phase_ != Phase::Ended) {
            step();
        }
    });
}

void DialogueLesson::startBegin() {
    // Only the first start counts. A second one would spell the title twice over.
    if (phase_ == Phase::Waiting) {
        phase_ = Phase::Title;
        tween::scale(showIntroView, 1, config::MOVE);
        later(settings_.beforeTitle, [this] { readOneWord(); });
    }
}

void DialogueLesson::readOneWord() {
    _ListWords = split(_word, ' ');
    _countWord = 0;
    // All the words are scheduled at once: with one second between them, a title of four words
    // appears at 0, 1, 2 and 3 seconds. Each `read` finds its word through `_countWord`.
    for (int word = 0; word < _ListWords.count(); ++word) {
        later(settings_.betweenTitleWords * static_cast<float>(word), [this] { read(); });
    }
}

void DialogueLesson::read() {
    txtFirst->setText(txtFirst->text() + _ListWords[_countWord] + " ");
    // The last word starts both the narration and the wait for the play page.
    if (++_countWord == _ListWords.count()) {
        later(settings_.afterTitle, [this] { goToGame(); });
        _SManager->SoundMain(settings_.titleClip);
    }
}

void DialogueLesson::goToGame() {
    // From here on, pausing and running out of time have an effect; both are ignored in the
    // earlier phases.
    phase_ = Phase::Dialogue;
    showOnly(sceneGames, kPlayPage);
    PlayMp3::beginOn(*sceneGames[kPlayPage]);
    tween::scale(showIntroView, 0, config::MOVE);
    clockControl->BeginCount();
    clockControl->PauseTime();
    later(config::CHANGE, [this] { stepGame(); });
}

void DialogueLesson::stepGame() {
    offerPause(false);
    if (checkGames[_count]) {
        makeBall();
        // Dots stand in for the words, so that the bubbles do not give the sentence away. The
        // first right pop replaces them.
        txtPopupRight->setText(".......");
        txtPopupLeft->setText("........");
    } else {
        writeInBubbles(contents[_count]);
        _SManager->SoundMain(_count);
        actSpokenLine();
        later(config::CHANGE, [this] { changeGo(); });
        clockControl->PauseTime();
    }
    showSpeakersBubble();
}

void DialogueLesson::actSpokenLine() {
    later(config::MOVE, [this] { speakWhenGameNone(); });
}

void DialogueLesson::staticAminal(bool checkSpeak) {
    poseSpeaking(checkSpeak);
    later(config::CHANGE, [this] { backToNormal(); });
}

void DialogueLesson::pose(std::string_view bazu, std::string_view tolmo) {
    _bazuAnim->restart(bazu);
    _TolmoAnim->restart(tolmo);
}

void DialogueLesson::makeBall() {
    tween::moveLocal(windBall, kWindUp, kWindSeconds);
    later(config::CHANGE, [this] { backToBallFly(); });
}

void DialogueLesson::backToBallFly() {
    tween::moveLocal(windBall, kWindDown, kWindSeconds);
    CreateBall(contents[_count]);
    // If the child pauses before this is due, `clockContinue` does nothing, and `onCountinue`
    // starts the clock instead.
    later(config::CHANGE, [this] { clockContinue(); });
    offerPause(true);
}

void DialogueLesson::CreateBall(const std::string& ballContent) {
    awaitPop(true);
    _countYes = 0;
    wordBalls = split(ballContent, ' ');
    _AllBalls = launchWordBalloons(wordBalls, {.ball = ball, .label = textFontBall}, ballFly);
    ZQKEvent::wordCurrent = wordBalls[0];
    bringAskedToFront(_AllBalls, wordBalls[_countYes]);
    later(kFirstDriftSeconds, [this] { runBall(); });
}

void DialogueLesson::runBall() {
    if (phase_ == Phase::Ended) {
        return;
    }
    drift();
    // The cycle renews itself until the phase is `Ended`, so it also runs on through the replay.
    later(settings_.betweenDrifts, [this] { runBall(); });
}

void DialogueLesson::drift() {
    driftWordBalloons(_AllBalls);
}

void DialogueLesson::react(std::string_view mood, Effect effect) {
    awaitPop(false);
    _checkAnim->play(mood);
    _SManager->SoundSub(effect);
    clockControl->PauseTime();
}

void DialogueLesson::YesBallBoom() {
    react("smile", kRightPop);
    later(config::Delay, [this] {
        showTextPopup();
        soundYes();
    });
}

void DialogueLesson::showTextPopup() {
    const std::string soFar = _countYes == 0 ? " " : txtPopupLeft->text();
    writeInBubbles(soFar + wordBalls[_countYes] + " ");
    // With three words this is true after the first and second pop, and false after the third.
    const bool hasWordLeft = ++_countYes < wordBalls.count();
    later(config::Delay, [this, hasWordLeft] { hasWordLeft ? showNextBall() : showWhenCompleteBall(); });
}

void DialogueLesson::showNextBall() {
    awaitPop(true);
    ZQKEvent::wordCurrent = wordBalls[_countYes];
    bringAskedToFront(_AllBalls, wordBalls[_countYes]);
    _checkAnim->play("Normal");
    resumeAfterPop();
}

void DialogueLesson::resumeAfterPop() {
    clockContinue();
    // `CreateBall` began one cycle and each right pop but the last adds another, so the third word
    // of a line is asked for with three cycles running.
    later(config::Delay, [this] { runBall(); });
}

void DialogueLesson::NoBallBoom() {
    react("sad", kWrongPop);
    // `_countYes` stays as it is, so the same word is asked for again.
    later(settings_.afterWrongPop, [this] { backToGame(); });
}

void DialogueLesson::backToGame() {
    awaitPop(true);
    _checkAnim->play("Normal");
    clockContinue();
}

void DialogueLesson::showWhenCompleteBall() {
    _SManager->SoundMain(_count);
    // `react` has stopped the clock already, but a continue that came since may have started it
    // again.
    clockControl->PauseTime();
    _checkAnim->play("Normal");
    showSpeakersBubble();
    endBalloonLine();
}

void DialogueLesson::endBalloonLine() {
    speakWhenGameNone();
    later(config::CHANGE, [this] { changeGo(); });
}

void DialogueLesson::changeGo() {
    // After the last line `_count` equals the number of lines and is no valid index. `endDialogue`
    // sets it back to 0 before a line is read with it.
    if (++_count < contents.count()) {
        later(config::CHANGE, [this] { stepGame(); });
    } else {
        endDialogue();
    }
}

void DialogueLesson::endDialogue() {
    phase_ = Phase::Replay;
    _count = 0;
    // The dialogue goes on during a pause, so its last line can end in one. The flag must be
    // cleared before `offerPause`, which would otherwise leave the continue button showing.
    paused_ = false;
    offerPause(false);
    OBclockCount->setLocalScale(0);
    clockControl->PauseTime();
    tween::moveLocal(changScene, PosVector, config::MOVE);
    later(config::CHANGE, [this] {
        closeEffect();
        showSceneAgain();
    });
}

// Slides the curtain aside again, to where `onStart` had put it.
void DialogueLesson::closeEffect() {
    tween::moveLocal(changScene, kCurtainAside, settings_.curtainOpening);
}

void DialogueLesson::showSceneAgain() {
    showSpeakersBubble();
    writeInBubbles(contents[_count]);
    _SManager->SoundMain(_count);
    actReplayedLine();
}

void DialogueLesson::NextAction() {
    // The counter moves when the wait is over, so whatever runs during the wait still sees the
    // line just played.
    later(config::CHANGE, [this] { ++_count < contents.count() ? showSceneAgain() : finishGameComplete(); });
}

void DialogueLesson::finishGameComplete() {
    // `end` must not be followed by a `later` step, which would be dropped in the `Ended` phase.
    end(true);
    tellHost(*this, config::Delay);
}

void DialogueLesson::clockComplete() {
    // Time running out during the replay cannot turn a finished dialogue into a game over.
    if (phase_ == Phase::Dialogue) {
        end(false);
    }
}

void DialogueLesson::end(bool isComplete) {
    phase_ = Phase::Ended;
    awaitPop(false);
    showOnly(sceneGames, kEndPage);
    theEnd->setShown(isComplete);
    gameOver->setShown(!isComplete);
    _SManager->SoundSub(isComplete ? kFinish : kGameOver);
    btnStart->setLocalPosition(isComplete ? kButtonAtFinish : kButtonAtGameOver);
}

void DialogueLesson::onPause() {
    if (phase_ == Phase::Dialogue) {
        paused_ = true;
        // Passing the stored wishes back in applies them again under the new `paused_`. The wishes
        // themselves do not change.
        offerPause(offersPause_);
        awaitPop(awaitsPop_);
        clockControl->PauseTime();
    }
}

void DialogueLesson::onCountinue() {
    paused_ = false;
    offerPause(offersPause_);
    // A step such as `showNextBall` may have asked for a pop during the pause. Its wish was stored
    // with the input still closed, and takes effect here.
    awaitPop(awaitsPop_);
    clockContinue();
}

void DialogueLesson::onReplayGame() {
    node().destroy();
    config::replayGame();
}

void DialogueLesson::clockContinue() {
    if (phase_ == Phase::Dialogue && !paused_) {
        clockControl->ContinueTime();
    }
}

void DialogueLesson::awaitPop(bool awaits) {
    awaitsPop_ = awaits;
    ZQKEvent::Gamelock = awaits && !paused_;
}

void DialogueLesson::offerPause(bool offers) {
    offersPause_ = offers;
    gamePause->setShown(offers && !paused_);
    // The continue button depends on the pause alone, so it stays up even when a step withdraws
    // the offer to pause.
    gameCountinue->setShown(paused_);
}

void DialogueLesson::showSpeakersBubble() {
    // With `bazuSpeaksOnLeft` true, Bazu's lines (true) give "left" and Tolmo's (false) give
    // "right". With it false the sides swap.
    _popupAnim->play(checkSpeaks[_count] == settings_.bazuSpeaksOnLeft ? "left" : "right");
}

void DialogueLesson::writeInBubbles(const std::string& text) {
    txtPopupLeft->setText(text);
    txtPopupRight->setText(text);
}

} // namespace lessons
