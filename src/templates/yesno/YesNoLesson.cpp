/*
 * Runs a lesson as delayed calls guarded by a phase: Intro, BetweenTurns, Asking, then Missed or
 * Decided, and BetweenTurns again. Verdicts arrive as events and count only in Asking. A miss
 * leads back to Asking or, at the limit, to Decided, which only `changeScene` leaves, so a member
 * that fails to call it halts the lesson. `_count` is the turn, and `_randoms` turns it into the
 * index of a question.
 */
#include "templates/yesno/YesNoLesson.h"

#include "core/ShuffleArray.h"
#include "core/events/EventCheck.h"
#include "core/events/EventClick.h"
#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"
#include "core/sound/PlayMp3.h"
#include "core/sound/WaitingClip.h"
#include "core/widgets/pictureViews.h"
#include "core/widgets/placement.h"
#include "core/widgets/sweeps.h"
#include "effects/glows/lines.h"
#include "effects/marks/marks.h"
#include "effects/views/contentViews.h"

namespace lessons {
namespace {
constexpr const char* kPromptLoop = "readSoundLoop";
} // namespace

void YesNoLesson::describe(Schema& schema) {
    schema.rank(Rank::Controller);
    schema.required("scenesGames", &YesNoLesson::scenesGames);
    schema.required("_soundManager", &YesNoLesson::_soundManager);
    schema.optional("control", &YesNoLesson::control);
    schema.optional("wordLists", &YesNoLesson::wordLists);
    schema.optional("contents", &YesNoLesson::contents);
    schema.optional("btnWords", &YesNoLesson::btnWords);
    schema.optional("contentAnswer", &YesNoLesson::contentAnswer);
    schema.optional("checkRandom", &YesNoLesson::checkRandom);
    schema.optional("TIMEDELAY", &YesNoLesson::TIMEDELAY);
    schema.optional("TIMEPlay", &YesNoLesson::TIMEPlay);
    schema.optional("FAILMAX", &YesNoLesson::FAILMAX);
    schema.optional("loopSound", &YesNoLesson::loopSound);
    schema.optional("NextWhenFail", &YesNoLesson::NextWhenFail);
    schema.operation("callSettings", &YesNoLesson::callSettings);
    schema.operation(kPromptLoop, &YesNoLesson::readSoundLoop);
}

void YesNoLesson::describeWithPopup(Schema& schema) {
    describe(schema);
    schema.required("control", &YesNoLesson::control);
}

void YesNoLesson::onCreate() {
    if (!contents.empty()) {
        wordLists = {contents, btnWords, contentAnswer, contentAnswer};
    }
    setZQKEvent();
    checkScene(kIntroPage);
}

// Without a replay nothing starts here: the intro stays until STARTGAME is heard.
void YesNoLesson::onStart() {
    if (!Event::EventClick::isReplay) {
        return;
    }
    if (const float seconds = secondsOf(settings_.beforeReplayStart); seconds > 0) {
        after(seconds, [this] { start(); });
    } else {
        start();
    }
}

void YesNoLesson::setZQKEvent() {
    ZQKEvent::Gamelock = false;
    hear(ZQKEvent::YES, [this] { CheckYes(); });
    hear(ZQKEvent::NO, [this] { CheckNo(); });
    hear(ZQKEvent::STARTGAME, [this] { start(); });
    hear(ZQKEvent::REPLAYGAME, [this] { replayGame(); });
    hear(ZQKEvent::EFFECTSTAR, [this] { onEffectStar(); });
}

void YesNoLesson::hear(std::string_view eventName, std::function<void()> listener) {
    EventManager::StopListening(this, eventName);
    EventManager::StartListening(this, eventName, std::move(listener));
}

void YesNoLesson::checkScene(int stt) {
    for (const int page : {kIntroPage, kPlayPage, kEndPage}) {
        scenesGames[page]->hide();
    }
    scenesGames[stt]->show();
}

void YesNoLesson::start() {
    if (phase_ == Phase::Intro) {
        phase_ = Phase::BetweenTurns;
        startBegin();
    }
}

void YesNoLesson::startBegin() {
    // The flag is negated because a set `checkRandom` keeps the content's order.
    _randoms = ShuffleArray::choinRD(!checkRandom, questionCount());
    checkScene(kPlayPage);
    after(secondsOf(settings_.beforeFirstQuestion), [this] { PlayGame(); });
    if (control) {
        control->PlayBegin();
    }
    PlayMp3::beginOn(*scenesGames[kPlayPage]);
}

bool YesNoLesson::sweeps() const {
    const auto sweep = get<EffectChange>();
    return sweep && sweep->isEnabled();
}

void YesNoLesson::PlayGame() {
    if (sweeps()) {
        get<EffectChange>()->effectScene();
        // Timed to half of `TIMEDELAY`: 1.5 seconds with the default of 3.
        after(TIMEDELAY / 2, [this] { _soundManager->SoundEffect(SoundMain::kFlash); });
    }
    EventCheck::CurrentName = wordLists.btnWords[question()];
    countFail = 0;
    phase_ = Phase::Asking;
    openInputAfter(secondsOf(settings_.beforeInput));
    tell(&AutoChangePos::LoopOne);
    showQuestion(question());
    repeatPromptAfter(secondsOf(settings_.beforeFirstRepeat));
}

// Despite its name, a true `Gamelock` means that input is open. The delayed opening is kept in
// `inputOpening_` so that `takeVerdict` can cancel it; otherwise it could reopen the input after a
// verdict.
void YesNoLesson::openInputAfter(float seconds) {
    if (seconds > 0) {
        inputOpening_ = after(seconds, [] { ZQKEvent::Gamelock = true; });
    } else {
        ZQKEvent::Gamelock = true;
    }
}

// With `seconds` at 3 and two characters, the question sounds after 3 seconds and the reply after
// 6. The reply keeps its time even when `saysQuestion` is off. Without a popup nothing is spoken
// here either.
void YesNoLesson::ask(const List<std::string>& texts, int clip, float seconds, bool saysQuestion) {
    if (!control) {
        return;
    }
    control->PlayGame(texts);
    if (saysQuestion) {
        after(seconds, [this, clip] { _soundManager->playbegin(clip); });
    }
    if (control->kids.count() > 1) {
        after(2 * seconds, [this, clip] { _soundManager->SoundContentEnd(clip); });
    }
}

void YesNoLesson::repeatPromptAfter(float seconds) {
    if (loopSound) {
        performAfter(kPromptLoop, seconds);
    }
}

void YesNoLesson::readSoundLoop() {
    // The prompt itself, still sounding from the question or the round before, starts over. Of the rounds that fall
    // while the narration says something else, one waits: those after it would only say the prompt again as it ends.
    if (!saysOtherThan(promptClip(question()).name())) {
        sayPromptNow();
    } else if (!waitingRound_.isActive()) {
        waitingRound_ = run(sayPromptWhenIdle(question()));
    }
    // Arranged whichever branch was taken, so the loop keeps its beat until `takeVerdict` cancels
    // it by name.
    repeatPromptAfter(secondsOf(settings_.betweenRepeats));
}

// False in silence as well as during the clip itself, so in both cases the prompt may sound at
// once.
bool YesNoLesson::saysOtherThan(std::string_view clip) const {
    const AudioChannel& narration = *_soundManager->audioContent;
    return narration.isPlaying() && narration.playingName() != clip;
}

void YesNoLesson::sayPromptNow() {
    sayPromptAgain(question());
    if (control) {
        control->LoopSound();
    }
}

Routine YesNoLesson::sayPromptWhenIdle(int q) {
    // A round that falls while the narration still speaks, as the reply of a second character may, waits for it rather
    // than cut it off. It has nothing left to ask once the child answers meanwhile, even if the question comes back for
    // a retry (it looks in every frame, and a retry opens later), nor once the prompt sounds anyway.
    const std::string prompt = promptClip(q).name();
    WaitingClip waiting(prompt, _soundManager->audioContent->node().name());
    const auto isAsked = [this, q] { return phase_ == Phase::Asking && question() == q; };
    // The lambda may capture by reference because `prompt` and `isAsked` live in the coroutine's
    // frame, which lasts through the wait.
    co_await waitUntil([&] { return !isAsked() || !saysOtherThan(prompt); });
    waiting.settle();
    // The wait also ends when the prompt itself has begun to sound, and saying it then would start
    // it over.
    if (isAsked() && !_soundManager->audioContent->isPlaying()) {
        sayPromptNow();
    }
}

// Leaves the phase as it is, so the caller must move it on at once, or a second verdict would pass
// too. A round already waiting in `sayPromptWhenIdle` is not cancelled here; it ends by itself
// when it sees the phase change.
bool YesNoLesson::takeVerdict() {
    if (phase_ != Phase::Asking) {
        return false;
    }
    ZQKEvent::Gamelock = false;
    inputOpening_.cancel();
    cancelPerform(kPromptLoop);
    return true;
}

void YesNoLesson::decideTurn(bool isRight) {
    phase_ = Phase::Decided;
    // Exactly one entry for each turn, since `finishGame` pairs it by position with `_randoms`.
    _checkResult.push_back(isRight);
    closeQuestion();
}

void YesNoLesson::CheckYes() {
    if (!takeVerdict()) {
        onLateVerdict();
        return;
    }
    // Comes before the member's steps, because `changeScene` does nothing until the phase is
    // Decided.
    decideTurn(true);
    markRight(question());
    _soundManager->SoundEffect(SoundMain::kRight);
    if (control) {
        control->YesPlayEvent();
    }
    playRightAnswer(question());
}

void YesNoLesson::CheckNo() {
    if (!takeVerdict()) {
        onLateVerdict();
        return;
    }
    // During the pause below, the Missed phase turns further verdicts away, so one question cannot
    // collect two misses at once.
    phase_ = Phase::Missed;
    markWrong();
    _soundManager->SoundEffect(SoundMain::kWrong);
    ++countFail;
    if (control) {
        control->NoPlayEvent();
    }
    // The limit is checked after the pause. With `FAILMAX` at 2, the first miss gives a count of 1
    // and a retry, the second gives 2 and the giving up.
    after(secondsOf(settings_.afterWrongAnswer), [this] { mayRetry() ? noneBack() : whenFailMax(); });
}

void YesNoLesson::markWrong() {
    // With no tapped node noted, the mark stays where it is.
    if (const Ref<Node> tapped = *EventCheck::currentGame) {
        moveMark(SoundMain::readSound(tapped->name(), wordLists.btnWords));
    }
}

void YesNoLesson::moveMark(int slot) {
    tell(&CheckPos::PlayToPos, slot);
}

// `countFail` is kept, so misses add up over the retries. The prompt loop has to be arranged anew
// because the verdict cancelled it. Input opens at once here, without the `beforeInput` wait.
void YesNoLesson::noneBack() {
    if (control) {
        control->comeBack();
    }
    repeatPromptAfter(TIMEDELAY);
    phase_ = Phase::Asking;
    ZQKEvent::Gamelock = true;
}

void YesNoLesson::whenFailMax() {
    // Records the turn as not right, which keeps it off the result boards, and allows the
    // `changeScene` that follows.
    decideTurn(false);
    if (NextWhenFail) {
        after(secondsOf(settings_.afterSilentGiveUp), [this] { changeScene(); });
    } else {
        revealAnswer(question());
    }
}

void YesNoLesson::flyAnswer(int index) {
    _soundManager->SoundEffect(SoundMain::kFlash);
    if (control) {
        control->plaPlayMove(index);
    }
}

void YesNoLesson::showPicturesOf(int q) {
    if (const auto pictures = get<sceneView>()) {
        pictures->begin();
        if (pictures->ViewBegin) {
            pictures->Play(q);
        }
    }
    tell(&ViewContents::clear);
    tell(&ControlLineEffect::Play, q);
}

void YesNoLesson::showResult(const List<std::string>& texts) {
    if (control) {
        control->PlayGameResult(texts);
    }
}

void YesNoLesson::onEffectStar() {
    _soundManager->SoundEffect(SoundMain::kStar);
    // `landed` is read as the star arrives, so a change of `CountSound` during the pause does not
    // alter which narration is said.
    after(secondsOf(settings_.afterStar),
          [this, landed = *ZQKEvent::CountSound] { _soundManager->SoundContentEnd(landed); });
}

void YesNoLesson::changeScene() {
    if (phase_ != Phase::Decided) {
        return;
    }
    // Set before the count goes up, so a second call in the same turn returns above and cannot
    // skip a question.
    phase_ = Phase::BetweenTurns;
    // With three questions, the count goes to 1 and 2 for the next ones, and 3 finishes.
    // `question()` already means the next turn from here on, and has no entry after the last, so
    // late steps must use the `q` they were given.
    if (++_count < questionCount()) {
        after(secondsOf(settings_.beforeNextQuestion), [this] { PlayGame(); });
    } else {
        after(secondsOf(settings_.beforeFinish), [this] { finishGame(); });
    }
}

void YesNoLesson::finishGame() {
    checkScene(kEndPage);
    if (control) {
        control->PlayEnd();
    }
    // Turns are translated into content indices, in the order asked: `_randoms` of 2, 0, 1 with
    // results right, given up, right hands over 2 and 1.
    List<int> rightAnswers;
    for (int turn = 0; turn < _checkResult.count(); ++turn) {
        if (_checkResult[turn]) {
            rightAnswers.push_back(_randoms[turn]);
        }
    }
    showResults(rightAnswers);
}

void YesNoLesson::replayGame() {
    node().destroy();
    config::replayGame();
}

} // namespace lessons
