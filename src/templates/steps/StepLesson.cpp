/*
 * Takes a lesson through its questions as a chain of delayed operations and events, with one phase
 * deciding which of them may act. The phase goes from Intro to BetweenSteps to Asking, then to
 * Decided on a right answer or to Missed on a wrong one; Missed leads back to Asking, or to
 * Decided once the fail limit is reached. `changeScene` leaves Decided for the next question or
 * for the ending. `checkYes` and `whenFailMax` don't schedule it, so the overrides of
 * `rewardAnswer` and `revealAnswer` have to lead there.
 */
#include "templates/steps/StepLesson.h"

#include "core/ShuffleArray.h"
#include "core/events/EventCheck.h"
#include "core/events/EventClick.h"
#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"
#include "core/nodeLists.h"
#include "core/sound/PlayMp3.h"

namespace lessons {

namespace {

constexpr float kSweepEndX = 50;
constexpr float kPulseScale = 0.9F;
constexpr int kPulses = 3;

} // namespace

void StepLesson::describe(Schema& schema) {
    schema.rank(Rank::Controller);
    schema.required("scenesGames", &StepLesson::scenesGames);
    schema.required("check", &StepLesson::check);
    schema.optional("sound", &StepLesson::sound);
    schema.optional("_soundManager", &StepLesson::_soundManager);
    schema.required("effectMask", &StepLesson::effectMask);
    schema.required("btnReplay", &StepLesson::btnReplay);
    schema.optional("txtReplay", &StepLesson::txtReplay);
    schema.operation("stepGamescene", &StepLesson::stepGamescene);
    schema.operation("noneBack", &StepLesson::noneBack);
    schema.operation("whenFailMax", &StepLesson::whenFailMax);
    schema.operation("changeScene", &StepLesson::changeScene);
    schema.operation("finishscene", &StepLesson::finishscene);
}

void StepLesson::onCreate() {
    // Settings come first: they fetch the sound manager and set `ITEMMAX` and the question order,
    // which later steps and overrides read.
    callSettings();
    setZQKEvent();
    setStaticBegin();
    checkScene(kIntroPage);
    clearMark();
}

void StepLesson::onStart() {
    // A replayed lesson starts at once, without waiting for the STARTGAME event.
    if (isReplay()) {
        start();
    }
}

void StepLesson::callSettings() {
    // Noted before the first sweep moves the mask, so that `effectScene` can start each sweep from
    // the same place.
    _PosEffect = effectMask->position();
    if (sound) {
        _soundManager = sound->get<SoundMain>();
    }
    ITEMMAX = questionCount();
    _randoms = ShuffleArray::choinRD(isShuffled(), ITEMMAX);
    btnReplay->hide();
}

void StepLesson::setZQKEvent() {
    // Despite its name, a true `Gamelock` means that answers are accepted: `judge` turns taps away
    // while it is false.
    ZQKEvent::Gamelock = false;
    EventManager::StartListening(this, ZQKEvent::YES, &StepLesson::checkYes);
    EventManager::StartListening(this, ZQKEvent::NO, &StepLesson::checkNo);
    EventManager::StartListening(this, ZQKEvent::STARTGAME, &StepLesson::start);
    EventManager::StartListening(this, ZQKEvent::REPLAYGAME, &StepLesson::replayGame);
}

void StepLesson::checkScene(int stt) {
    showOnly(scenesGames, stt);
}

void StepLesson::start() {
    // A second start finds the phase past Intro and does nothing, so the first step isn't
    // scheduled twice.
    if (advance(Phase::Intro, Phase::BetweenSteps)) {
        startBegin();
    }
}

void StepLesson::startBegin() {
    checkScene(kPlayPage);
    startMusic();
    performAfter("stepGamescene", habits.firstStep);
}

void StepLesson::startMusic() {
    PlayMp3::beginOn(*scenesGames[kPlayPage]);
}

void StepLesson::effectScene() {
    effectMask->setPosition(_PosEffect);
    effectMask->show();
    _soundManager->SoundEffect(SoundMain::kFlash);
    tween::move(effectMask, {kSweepEndX, _PosEffect.y, 0}, habits.sweep).ease(habits.sweepEase);
}

void StepLesson::clearMark() {
    check->get<Animator>()->restart("none");
}

void StepLesson::stepGamescene() {
    if (!advance(Phase::BetweenSteps, Phase::Asking)) {
        return;
    }
    effectScene();
    clearMark();
    currentName = answerTo(question());
    // Without buttons of its own, the lesson is judged through the shared `EventCheck`, which must
    // know the expected name before a tap comes.
    if (habits.ownButtons == nullptr) {
        EventCheck::CurrentName = currentName;
    }
    // Without a limit the count runs on across questions, which is harmless because `checkNo` then
    // doesn't compare it.
    if (hasFailLimit()) {
        countFail = 0;
    }
    askQuestion(question());
}

bool StepLesson::judge(Node& answer) {
    if (!ZQKEvent::Gamelock) {
        return false;
    }
    // Stored before the event goes out, because `takeAnswer` doesn't set `clickGame` for a lesson
    // with its own buttons.
    clickGame = answer;
    const bool isRight = answer.name() == currentName;
    EventManager::TriggerEvent(isRight ? ZQKEvent::YES : ZQKEvent::NO);
    return isRight;
}

// The first verdict of a try moves the phase out of Asking, so a second YES or NO before the retry
// is refused and neither counts nor sounds.
bool StepLesson::takeAnswer(Phase verdict, std::string_view mark) {
    if (!advance(Phase::Asking, verdict)) {
        return false;
    }
    if (habits.ownButtons == nullptr) {
        clickGame = *EventCheck::currentGame;
    }
    check->get<Animator>()->restart(mark);
    return true;
}

void StepLesson::checkYes() {
    if (takeAnswer(Phase::Decided, "yes")) {
        _checkResult.push_back(true);
        soundRightAnswer();
        rewardAnswer(question());
    }
}

void StepLesson::checkNo() {
    if (!takeAnswer(Phase::Missed, "No")) {
        return;
    }
    _soundManager->SoundEffect(SoundMain::kWrong);
    ++countFail;
    // With a limit of 3, the first two misses schedule a retry and the third schedules the reveal.
    // The phase stays Missed during the wait, so further taps aren't judged.
    if (hasFailLimit() && countFail >= failLimit) {
        performAfter("whenFailMax", habits.reveal);
    } else {
        performAfter("noneBack", habits.retry);
    }
    noteMiss(question());
}

void StepLesson::noneBack() {
    if (advance(Phase::Missed, Phase::Asking)) {
        clearMark();
        askAgain(question());
    }
}

void StepLesson::whenFailMax() {
    if (!advance(Phase::Missed, Phase::Decided)) {
        return;
    }
    if (habits.cheersReveal) {
        _soundManager->SoundEffect(SoundMain::kRight);
    }
    clearMark();
    // One result is stored per question, here or in `checkYes`, and none for a miss that is
    // retried. This keeps `_checkResult` in step with `_randoms`, as `foundQuestions` needs.
    _checkResult.push_back(false);
    revealAnswer(question());
}

void StepLesson::changeScene() {
    if (!advance(Phase::Decided, Phase::BetweenSteps)) {
        return;
    }
    // The question is left before `_count` moves on, so that the cleanup belongs to the question
    // just finished.
    leaveQuestion(question());
    if (++_count < ITEMMAX) {
        performAfter("stepGamescene", habits.nextStep);
    } else {
        performAfter("finishscene", habits.finish);
    }
}

void StepLesson::finishscene() {
    if (advance(Phase::BetweenSteps, Phase::Ended)) {
        effectScene();
        clearMark();
        showEnding();
    }
}

// Turns steps back into questions: results true, false, true with the order 2, 0, 1 give 2 and 1.
List<int> StepLesson::foundQuestions() const {
    List<int> found;
    for (int step = 0; step < _checkResult.count(); ++step) {
        if (_checkResult[step]) {
            found.push_back(_randoms[step]);
        }
    }
    return found;
}

// Schedules all the cards at once, at fixed distances. With `firstAfter` 1, `interval` 3 and two
// questions, the cards come at 1 and 4 seconds, and the replay button at 6 plus `closesAfter`.
// `_count` is reused to count the cards shown. With no questions, only `closesAfter` is waited.
// Each callback holds its own copy of `show`, since it runs after this call has returned.
Steps StepLesson::review(const StepReview& plan, const std::function<void(int question)>& show) {
    _count = 0;
    float elapsed = 0;
    for (const int reviewed : plan.questions) {
        after(elapsed + plan.firstAfter, [this, show, reviewed] {
            show(reviewed);
            ++_count;
        });
        elapsed += plan.interval;
    }
    return steps().wait(elapsed + plan.closesAfter).then([this] { btnReplay->show(); });
}

void StepLesson::replayGame() {
    node().destroy();
    config::replayGame();
}

// The pulses are handed over paused, in the order of the figures, and the caller has to set them
// going.
List<Tween> StepLesson::pausedPulses(const List<Ref<Node>>& figures) {
    List<Tween> pulses;
    for (const Ref<Node>& figure : figures) {
        pulses.push_back(tween::scale(figure, kPulseScale, config::MOVE).ease(Ease::OutBack).repeat(kPulses));
        pulses.back().pause();
    }
    return pulses;
}

void StepLesson::pressReplay() {
    EventManager::TriggerEvent(ZQKEvent::REPLAYGAME);
    rememberReplay();
}

void StepLesson::rememberReplay() {
    if (habits.ownButtons == nullptr) {
        Event::EventClick::isReplay = true;
    } else if (!isReplay()) {
        // Added only when it is missing, so repeated replays leave a single entry for these
        // buttons.
        ownReplayFlags_->emplace_back(habits.ownButtons);
    }
}

bool StepLesson::isReplay() const {
    return habits.ownButtons == nullptr ? *Event::EventClick::isReplay : ownReplayFlags_->contains(habits.ownButtons);
}

// The one gate for phase changes. A late timer or a repeated event finds another phase than
// `from`, gets false and changes nothing, `Gamelock` included. On success the lock follows the
// phase, so answers are open in Asking and closed in the others.
bool StepLesson::advance(Phase from, Phase to) {
    if (phase_ != from) {
        return false;
    }
    phase_ = to;
    ZQKEvent::Gamelock = to == Phase::Asking;
    return true;
}

} // namespace lessons
